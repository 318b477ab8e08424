#pragma once

namespace corvessa {

/// The engine's benchmark against other engines: `count` sprites, each an object that moves and turns itself, every
/// tenth with a routine. Measures `frames` frames in a real window and prints one line of figures.
void RunSwarm(int count, int frames);

}  // namespace corvessa
