#pragma once

#include <string_view>

#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"

/// A flag of the preference store. The game itself goes by `DataController::HaveUnlockInstantUpgrade`.
namespace corvessa::UserData {

inline constexpr std::string_view INSTANT_UPGRADE_KEY = "HaveUnlockInstandUpgrade";

inline bool HaveUnlockInstandUpgrade() {
    return Prefs().GetInt(INSTANT_UPGRADE_KEY) == 1;
}

inline void SetHaveUnlockInstandUpgrade(bool unlocked) {
    Prefs().SetInt(INSTANT_UPGRADE_KEY, unlocked ? 1 : 0);
}

}  // namespace corvessa::UserData
