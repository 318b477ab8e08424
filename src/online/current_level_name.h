#pragma once

#include <string>

#include "core/config/level_data_controller.h"

namespace corvessa {

/// The current level as outside services know it, such as "2_7". Empty until the save record has loaded.
inline std::string CurrentLevelName() {
    const auto levels = LevelDataController::Find();
    return levels && levels->currentLevel ? levels->currentLevel->Name() : "";
}

}  // namespace corvessa
