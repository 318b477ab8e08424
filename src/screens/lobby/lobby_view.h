#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class LobbyState;

/// The lobby screen with its buttons, its two panel machines, the cover that blocks the finger, and the currency
/// bar. The worlds, the fog and the panels are the scene's to add.
LobbyState& BuildLobby(Object& scene);

}  // namespace corvessa
