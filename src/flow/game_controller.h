#pragma once

#include "core/config/level_data.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/singleton.h"
#include "engine/runtime/state_machine.h"
#include "simulation/level_host.h"

namespace corvessa {

/// Runs one level: its start, its play phases, the failure overlay with the offer of a second chance, and its end
/// with the result. It owns the counters that the hotel raises, and judges the level by them.
class GameController : public Singleton<GameController>, public LevelCounters, public LevelHost {
public:
    const AudioClip *timeOutClip = nullptr, *objectiveGainClip = nullptr, *endGameClip = nullptr;
    Ref<StateMachine> mainStateMachine, subStateMachine;
    int violatedId = 0;
    int retryCount = 0;
    int bonusCustomer = 0;
    int bonusTime = 0;
    double startTimeStamp = 0;
    bool waitForSecondChance = false;
    const LevelData* currentLevel = nullptr;
    /// Where the objective props land: the play screen's objective icon.
    Ref<Object> targetIcon;

    float TotalTime() const;
    int TotalCustomers() const;
    int TotalConditions() const;
    float RemainTime() const;

    void StartGameLoop();
    int GetObjectiveGain() const;
    bool LimitReach() const;
    bool IsConditionViolate();
    void SecondChance();
    void AddCustomerAndTime(int totalCustomer, int totalTime);
    void OnPlayerCloseSecondChancePanel() { waitForSecondChance = false; }

    LevelCounters& Counters() override { return *this; }
    bool HasEnded() const override { return ended; }
    Object* ObjectiveIcon() const override { return targetIcon.get(); }

    void OnRegistered() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine GameLoop();
    Routine GameStart();
    Routine GamePlay();
    Routine GameEnd();

    bool started = false;
    bool ended = false;
};

}  // namespace corvessa
