#pragma once

#include "engine/runtime/object.h"

/// The builders of the level's screens. Each adds its state, named as the level loop switches to it, as the next child
/// of a state machine's object.
namespace corvessa {

/// "ViolateState" of the overlay machine: why play stopped.
void BuildViolateState(Object& machine);
/// "WinState" of the main machine: the reward, its doubling for a video, and the way back to the lobby.
void BuildWinState(Object& machine);
/// "LoseState" of the main machine: the objective's shortfall or the broken condition.
void BuildLoseState(Object& machine);

}  // namespace corvessa
