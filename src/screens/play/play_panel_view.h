#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class PlayPanelState;

/// The play panel, as the state "PlayPanelState" of the lobby's panel machine.
PlayPanelState& BuildPlayPanelState(Object& machine);

}  // namespace corvessa
