/*
 * Drives a level as a chain of coroutines: `StartGameLoop` starts `GameLoop`, which awaits the
 * start, then alternates play phases with second-chance offers, and finally awaits the end. While
 * an offer is open the loop polls `waitForSecondChance`, and the methods that answer the offer
 * clear it. The clock and the customer total are computed from the level plus the bonuses, so a
 * bonus takes effect at the next check. Counters raised during play decide both when a phase ends
 * and whether the level is won.
 */
#include "flow/game_controller.h"

#include <string>

#include "core/audio/audio_controller.h"
#include "core/config/level_data_controller.h"
#include "core/lookup.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/base/saturate.h"
#include "engine/runtime/runtime.h"
#include "engine/services/analytics.h"
#include "flow/level/second_chance_state.h"
#include "online/adjust_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/nuvex_controller.h"
#include "simulation/customers/customer_factory.h"

namespace corvessa {
namespace {

void Play(const AudioClip* clip) {
    if (const auto audio = AudioController::Find(); audio && clip) audio->PlaySfx(clip);
}

}  // namespace

void GameController::OnRegistered() {
    level::Register(*this);
}

void GameController::OnEnable() {
    const auto levels = LevelDataController::Find();
    // Null without a level controller. The totals then consist of the bonuses alone, no condition
    // can break, and `GameEnd` counts the level as lost.
    currentLevel = levels ? levels->currentLevel : nullptr;
}

void GameController::OnDisable() {
    Announce(YarroMessageType::OnChangeScene);
}

float GameController::TotalTime() const {
    return float((currentLevel ? currentLevel->limitTime : 0) + bonusTime);
}

int GameController::TotalCustomers() const {
    return (currentLevel ? int(currentLevel->customers.size()) : 0) + bonusCustomer;
}

int GameController::TotalConditions() const {
    return currentLevel ? int(currentLevel->conditions.size()) : 0;
}

// Falls below zero once time is up. With a start at 100, a limit of 60 and a bonus of 15, the time
// 130 leaves 45, and 180 leaves -5.
float GameController::RemainTime() const {
    return float(startTimeStamp + TotalTime() - Time::Now());
}

void GameController::StartGameLoop() {
    if (started) return;
    started = true;
    Start(GameLoop());
}

// The level's `objectiveId` picks the counter that is measured against its `objective`. No level
// becomes -1, which, like an unknown id, yields 0.
int GameController::GetObjectiveGain() const {
    switch (currentLevel ? currentLevel->objectiveId : -1) {
        case 0: return coinGain;
        case 1: return likeGain;
        case 2: return happyGain;
        case 3: return servedGain;
        default: return 0;
    }
}

bool GameController::LimitReach() const {
    const auto factory = CustomerFactory::Find();
    return RemainTime() <= 0 || (factory && factory->totalCompletedCustomer >= TotalCustomers());
}

// Goes through all conditions without stopping at the first broken one, so `violatedId` ends as
// the last broken in the level's order: for {0, 2} with both broken it is 2. When none is broken
// it keeps its earlier value.
bool GameController::IsConditionViolate() {
    if (!currentLevel) return false;
    bool broken = false;
    for (const int condition : currentLevel->conditions) {
        const bool isBroken = (condition == 0 && guestOut > 0) || (condition == 1 && throwCount > 0) ||
                              (condition == 2 && noServeCount > 0);
        if (isBroken) {
            violatedId = condition;
            broken = true;
        }
    }
    return broken;
}

// Clears exactly the three counters that conditions test, so a broken condition holds again. Time
// and customers are not extended: if the limit was reached as well, `GameLoop` still ends the
// level.
void GameController::SecondChance() {
    noServeCount = guestOut = throwCount = 0;
    waitForSecondChance = false;
}

// Extends the limits but leaves the condition counters alone. With 10 customers in the level and 3
// added, `LimitReach` waits for 13 completed ones. The waiting loop resumes only after this method
// has returned, so it finds the bonuses in place although the flag is cleared before them.
void GameController::AddCustomerAndTime(int totalCustomer, int totalTime) {
    const auto factory = CustomerFactory::Find();
    if (factory) factory->StopSpawn();
    waitForSecondChance = false;
    bonusCustomer += totalCustomer;
    bonusTime += totalTime;
    if (factory) factory->SpawnCustomers(totalCustomer);
}

Routine GameController::GameStart() {
    const auto levels = LevelDataController::Find();
    const auto data = DataController::Find();
    if (levels && data) {
        for (const BoostType boost : levels->boosts) {
            // Picked boosts leave the stock here, as the level starts; until then a toggle can
            // still drop them at no cost.
            data->UseBoost(int(boost));
            Service<Analytics>().LogEvent("booster_use", {{"name", std::to_string(int(boost))}});
        }
    }
    startTimeStamp = Time::Now();
    co_await NextFrame{};
    if (const auto factory = CustomerFactory::Find()) factory->StartSpawn();
    Announce(YarroMessageType::OnGameStart, {currentLevel ? currentLevel->conditions : std::vector<int>{}});
    if (!FirebaseServiceController::IsTestDevice() && currentLevel) {
        Service<Analytics>().LogEvent("level_start", {{"level_name", currentLevel->Name()}});
    }
    NuvexController::TrackLevel(LevelTrackingStatus::start);
    FirebaseServiceController::Tracklevel("start");
    AdjustController::StartLevel();
}

// One phase, which ends on a reached limit or a broken condition, not on a met objective: that
// only plays its sound, and play goes on. The two flags are local, so each sound can play once per
// phase.
Routine GameController::GamePlay() {
    bool timeOutPlayed = false, objectivePlayed = false;
    Announce(YarroMessageType::OnGamePlay);
    bool first = true;
    while (true) {
        if (!first) {
            if (RemainTime() < 2 && !timeOutPlayed) {
                Play(timeOutClip);
                timeOutPlayed = true;
            }
            if (!objectivePlayed && currentLevel && GetObjectiveGain() >= currentLevel->objective) {
                Play(objectiveGainClip);
                objectivePlayed = true;
            }
        }
        // The first pass skips the sounds but not the end check, so a phase that begins past its
        // limit returns without waiting a frame.
        first = false;
        if (LimitReach() || IsConditionViolate()) {
            Announce(YarroMessageType::OnGamePause);
            co_return;
        }
        co_await NextFrame{};
    }
}

Routine GameController::GameLoop() {
    co_await GameStart();
    const int objective = currentLevel ? currentLevel->objective : 0;
    // Failures 1 to 5 each lead to an offer. The sixth raises `retryCount` to 6, which shows the
    // failure overlay and then leaves the loop.
    while (retryCount < 6) {
        co_await GamePlay();
        // Meeting the objective is not enough: a broken condition still leads to the overlay.
        if (GetObjectiveGain() >= objective && !IsConditionViolate()) break;
        if (LimitReach() || IsConditionViolate()) ++retryCount;
        Time::SetScale(0);
        if (subStateMachine) subStateMachine->ChangeState("ViolateState");
        // The time scale is 0 from here until the offer is answered, hence waits in real seconds.
        co_await RealSeconds{3};
        if (retryCount >= 6) {
            // No continue could be played after this one: the level ends without an offer.
            if (subStateMachine) subStateMachine->ChangeState(0);
            Time::SetScale(1);
            break;
        }
        const bool withVideo = SecondChanceState::ShouldShowSecondChanceWithVideo();
        if (subStateMachine) subStateMachine->ChangeState(withVideo ? "AdsSecondChanceState" : "SecondChanceState");
        waitForSecondChance = true;
        while (waitForSecondChance) co_await RealSeconds{0.1};
        Time::SetScale(1);
        // Shows whether the offer changed anything. Closing the panel only clears the flag, so the
        // limit or the broken condition still stands and the level ends; otherwise another phase
        // begins.
        if (LimitReach() || IsConditionViolate()) break;
    }
    co_await GameEnd();
}

Routine GameController::GameEnd() {
    if (const auto factory = CustomerFactory::Find()) factory->StopSpawn();
    // Set before the announcements, so that their handlers already see `HasEnded()` as true.
    ended = true;
    Announce(YarroMessageType::OnGameEnd);
    // A missing level counts as lost, which is why the winning part below may use `currentLevel`
    // without a check.
    const bool lost = !currentLevel || GetObjectiveGain() < currentLevel->objective || IsConditionViolate();
    const auto data = DataController::Find();
    if (lost) {
        Announce(YarroMessageType::OnLoseGame, {currentLevel});
        if (data) {
            data->gameData.lostCount = SaturatingAdd(data->gameData.lostCount, 1);
            data->SaveData();
        }
        co_await Seconds{2};
        if (mainStateMachine) mainStateMachine->ChangeState("LoseState");
        co_return;
    }
    Announce(YarroMessageType::OnWinGame, {currentLevel});
    Play(endGameClip);
    FirebaseServiceController::FirstWin();
    if (data) {
        // A level won before has its record updated, so replaying it adds no second entry.
        if (LevelState* saved = data->GetLevelById(currentLevel->chapter, currentLevel->id)) {
            saved->level = 1;
        } else {
            data->gameData.levels.push_back({.chapterId = currentLevel->chapter, .id = currentLevel->id, .level = 1});
        }
        data->gameData.lostCount = 0;
    }
    if (const auto levels = LevelDataController::Find()) levels->latestPassLevel = currentLevel;
    if (data) data->SaveData();
    if (!FirebaseServiceController::IsTestDevice()) {
        Service<Analytics>().LogEvent("level_end", {{"level_name", currentLevel->Name()}});
    }
    co_await Seconds{2};
    if (mainStateMachine) mainStateMachine->ChangeState("WinState");
}

}  // namespace corvessa
