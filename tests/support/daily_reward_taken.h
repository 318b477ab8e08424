#pragma once

#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "liveops/daily_reward/daily_reward_controller.h"

namespace corvessa {

/// Today's daily reward marked as taken, for a test of the lobby that is about something else: past the tenth level
/// the reward's popup would otherwise cover the lobby.
inline void TakeTodaysDailyReward() {
    Prefs().SetInt(DailyRewardController::LAST_REWARD_DAY, Time::Local().DayOfYear());
}

/// Today's daily missions marked as shown, for the same reason past the twenty-second level.
inline void SeeTodaysMissions() {
    Prefs().SetInt("LastLogIn", Time::Local().DayOfYear());
}

}  // namespace corvessa
