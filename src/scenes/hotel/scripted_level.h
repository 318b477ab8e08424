#pragma once

#include "scenes/hotel/hotel_parts.h"

namespace corvessa {

/// What the document "scenes/<scene name>" adds to a hotel's scene, if there is one: the level's own tutorial with
/// its trigger, and the prepared situation of its start, with the guests that it places.
void BuildScriptedLevel(Object& scene, const HotelPlan& plan, Markers& markers);

}  // namespace corvessa
