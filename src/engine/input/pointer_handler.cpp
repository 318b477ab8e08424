/*
 * Tests points against the object's box; without a box, nothing is covered.
 */
#include "engine/input/pointer_handler.h"

#include "engine/ui/box.h"

namespace corvessa {

bool PointerHandler::Covers(Vec2 point) const {
    return object().box && object().box->rect().Contains(point);
}

}  // namespace corvessa
