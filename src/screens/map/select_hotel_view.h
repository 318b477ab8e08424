#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class SelectHotelState;

/// How many hotels the map lists.
inline constexpr int MAP_HOTELS = 6;

/// The hotel map, as the state "SelectHotelState" of the lobby's panel machine.
SelectHotelState& BuildSelectHotelState(Object& machine);

}  // namespace corvessa
