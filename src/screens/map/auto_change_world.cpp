/*
 * Asks the lobby, on its first frame, for the hotel of the current level, then destroys its own
 * object after two real-time seconds, even if no lobby or level was found.
 */
#include "screens/map/auto_change_world.h"

#include "core/config/level_data_controller.h"
#include "screens/map/hotel_map_lobby.h"

namespace corvessa {

Async AutoChangeWorld::Change() {
    const auto levels = LevelDataController::Find();
    const LevelData* current = levels ? levels->currentLevel : nullptr;
    if (IHotelMapLobby* lobby = FindHotelMapLobby(); lobby && current) lobby->ChangeWorldWithDelay(current->chapter);
    co_await RealSeconds{LIFE_SECONDS};
    Destroy(object());
}

Object& BuildAutoChangeWorld(Object& parent) {
    return parent.AddChild("AutoChangeWorld").Add<AutoChangeWorld>();
}

}  // namespace corvessa
