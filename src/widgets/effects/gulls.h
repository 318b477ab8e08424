#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

/// Sends the gulls of a seaside picture across its sky, for ever: the parts "Gull1" to "Gull3" of the rig on `picture`
/// get a `BirdController` each. The first two fly to the right together, the third to the left while they are away.
/// Their wings beat by the rig's own clip.
void FlyGulls(Object& picture);

}  // namespace corvessa
