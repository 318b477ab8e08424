/*
 * Finds the lobby by its interface, sparing callers its concrete type.
 */
#include "screens/map/hotel_map_lobby.h"

#include "engine/runtime/scenes.h"

namespace corvessa {

IHotelMapLobby* FindHotelMapLobby() {
    return FindOfType<IHotelMapLobby>();
}

}  // namespace corvessa
