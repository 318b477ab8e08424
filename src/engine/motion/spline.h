#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace corvessa {

/// A smooth path through points of the world, travelled at an even speed.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<Vec2> anchors);

    const std::vector<Vec2>& anchors() const { return anchors_; }
    void MoveLastAnchor(Vec2 to);

    /// The point at a fraction of the path's length.
    Vec2 At(float fraction) const;
    /// The direction of travel there, of length 1.
    Vec2 Heading(float fraction) const;

private:
    void Sample();

    std::vector<Vec2> anchors_, points_;
    std::vector<float> distances_;
};

}  // namespace corvessa
