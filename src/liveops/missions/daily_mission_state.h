#pragma once

#include <string>
#include <vector>

#include "core/config/pack.h"
#include "core/messages/message_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "liveops/missions/mission_controller.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

class DailyMissionState;

/// The time from now to the next local midnight as "hh:mm:ss", hours not wrapped; empty once it is not above 0.
std::string MissionCountDown();

/// One row of the mission popup: what the mission asks, how far it is, and Go, Claim or its tick.
class DailyMissionElement : public Component {
public:
    Ref<Label> title, description, progressText;
    Ref<Image> icon, progressMask;
    Ref<Object> goBtn, claimBtn, completedPanel, finishBtn;
    /// The flying gem, and the point it flies from.
    Template gemProp;
    Ref<Object> gemIcon;
    const AudioClip* rewardClip = nullptr;
    Ref<DailyMissionState> panel;

    int id = 0;
    MissionDefinition mission;
    MissionProgress* missionProgress = nullptr;

    void InitElement(int missionId);
    void OnClickClaim();
    void OnClickFinish();
    void OnClickGo();
    /// `amount` gems fly up from the row and fade.
    void SpawnEffect(int amount);
};

/// The daily missions popup: five rows, the count of claimed missions on a bar, and the time left of the day. Claiming
/// the last unclaimed mission brings the day's bonus in the reward panel.
class DailyMissionState : public State {
public:
    static constexpr double ENTER_MS = 67, CLOSE_MS = 250;
    static constexpr double BONUS_DELAY_SECONDS = 1;

    Ref<Label> timeText, progressTextMain;
    Ref<Image> progressMask;
    Ref<Object> tickCompleted, completedMask, gemCompletedText;
    std::vector<Ref<DailyMissionElement>> missionPanels;
    Ref<ScrollView> scrollRect;
    /// The reward panel that the bonus copies.
    Template rewardPanel;
    /// The queue's holder when the popup came through the popup queue; destroyed by Close.
    Ref<Object> popupHolder;

    /// More than 22 passed levels.
    static bool IsUnlock();
    /// The bonus pack: 10 gems as "daily_mission".
    static Pack BonusPack();

    void InitPanel(bool justClaim);
    void OnClickClose();
    /// Leaves for the panel named by a mission.
    void GoTo(std::string state);

    void OnEnable() override;
    void OnDisable() override;
    void OnAppQuit() override;

private:
    Routine Enter();
    Routine CountDown();
    Routine DelayReward();
    Routine Leave(std::string state, bool closing);
    void SpawnBonus() const;

    BarMode barMode;
    RoutineHandle countDown;
    bool isLeaving = false;
    /// The bonus is due and has not reached the reward panel yet.
    bool bonusDue = false;
};

}  // namespace corvessa
