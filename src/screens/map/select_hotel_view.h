#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class SelectHotelState;

/// How many hotels the map lists.
inline constexpr int MAP_HOTELS = 6;

/// The hotel map, as the state "SelectHotelState" of the lobby's panel machine.
SelectHotelState& BuildSelectHotelState(Object& machine);

/// A hotel's island with its building and landmark, `width` pixels across, for a slot or a panel.
Object& BuildHotelPicture(Object& parent, std::string name, int hotelId, float width);

}  // namespace corvessa
