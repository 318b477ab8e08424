#pragma once

namespace corvessa {

class Object;

/// A demonstration that stands in for the lobby and the levels: the clerk walks to wherever the player taps.
void BuildCourtyardScene(Object& scene);

}  // namespace corvessa
