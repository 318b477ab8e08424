#pragma once

#include <vector>

#include "engine/graphics/pen.h"
#include "engine/runtime/object.h"

namespace corvessa {

/// An active object and its place on the screen.
struct Placed {
    Object* object;
    Placement placement;
};

/// Every active object of every scene, from the back to the front. Drawing and touch share this one order.
std::vector<Placed> ObjectsInDrawOrder();

/// Fills `list` with the current frame.
void DrawFrame(DrawList& list);

}  // namespace corvessa
