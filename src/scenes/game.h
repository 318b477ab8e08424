#pragma once

namespace corvessa {

/// Defines every scene of the game in the current runtime and loads the first.
void StartGame();

}  // namespace corvessa
