#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

/// How many hotels have a world.
inline constexpr int WORLDS = 6;

/// The lobby's world of a hotel: its island with its hotel and landmark on the open sea, in the hotel's own colours,
/// with moving water, drifting clouds and birds. It fills `parent` and carries the world's `WorldMapController`.
Object& BuildWorld(Object& parent, int hotelId);

/// The fog that covers the whole screen while the lobby changes a world or a panel. It starts hidden; each time it is
/// shown it rolls in, holds, and thins out as its time comes to an end.
Object& BuildFog(Object& parent);

}  // namespace corvessa
