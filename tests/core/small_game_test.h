#pragma once

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "support/game_test.h"

namespace corvessa {

/// The game on a configuration small enough to reason about: three hotels of four levels, of which three open the next.
/// Hotel h has room h001, machine h100 and ingredient h200, each with three levels.
class SmallGameTest : public GameTest {
protected:
    static constexpr int HOTELS = 3, LEVELS_EACH = 4;

    SmallGameTest();

    static HotelData Hotel(int id);
    static LevelData Level(int chapter, int id);

    static HotelDataController& hotels() { return *HotelDataController::Instance(); }
    static LevelDataController& levels() { return *LevelDataController::Instance(); }
};

}  // namespace corvessa
