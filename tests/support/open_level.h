#pragma once

#include <gtest/gtest.h>

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "lab/driver.h"

namespace corvessa {

/// Opens a hotel's level as the lobby does, with no boost picked, and starts it from its goal panel.
inline void OpenLevel(Driver& driver, int hotel, int id) {
    const auto levels = LevelDataController::Instance();
    levels->currentLevel = levels->GetLevelData(hotel, id);
    ASSERT_TRUE(levels->currentLevel) << "level " << id << " of hotel " << hotel;
    levels->boosts.clear();
    const HotelData* data = HotelDataController::Instance()->GetHotelDataById(hotel);
    ASSERT_TRUE(data);
    SceneController::Instance()->LoadScene(data->sceneName + levels->currentLevel->suffix, false);
    driver.Until("TargetState");
    driver.Tap("Start");
}

}  // namespace corvessa
