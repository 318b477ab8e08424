#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class UpgradePanelState;

/// The upgrade screen, as the state "UpgradePanelState" of the lobby's panel machine, with a list for every
/// configured hotel, its coin-shortfall panel and its tutorial.
UpgradePanelState& BuildUpgradePanelState(Object& machine);

}  // namespace corvessa
