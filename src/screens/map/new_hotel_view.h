#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class ComingSoonState;
class NewHotelState;

/// The announcement of a newly reached hotel, as the state "NewHotelState" of the lobby's panel machine.
NewHotelState& BuildNewHotelState(Object& machine);
/// The notice that the newest hotel's levels are done, as the state "ComingSoonState" of the same machine.
ComingSoonState& BuildComingSoonState(Object& machine);

}  // namespace corvessa
