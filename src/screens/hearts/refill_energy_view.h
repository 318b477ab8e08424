#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class RefillEnergyState;

/// The hearts refill panel, as the state "RefillEnergyState" of the lobby's panel machine.
RefillEnergyState& BuildRefillEnergyState(Object& machine);

}  // namespace corvessa
