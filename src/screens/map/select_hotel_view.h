#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class SelectHotelState;

/// The hotel map, with a slot for each hotel that has a world, as the state "SelectHotelState" of the lobby's panel
/// machine.
SelectHotelState& BuildSelectHotelState(Object& machine);

}  // namespace corvessa
