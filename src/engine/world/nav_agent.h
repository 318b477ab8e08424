#pragma once

#include <optional>
#include <vector>

#include "engine/runtime/object.h"

namespace corvessa {

/// Walks its object across the navigation mesh, in game time. It never turns the object, and walkers pass through one
/// another. Disabled, it forgets its way.
class NavAgent : public Component {
public:
    explicit NavAgent(float unitsPerSecond) : speed(unitsPerSecond) {}

    float speed;
    /// Stands still, but keeps its way.
    bool isStopped = false;

    /// Sets out for the nearest point to `point` that it can reach. False while it is disabled or there is no mesh.
    bool SetDestination(Vec2 point);
    /// Where its way ends; where it stands when it has none.
    Vec2 Destination() const { return corners_.empty() ? object().WorldPosition() : corners_.back(); }
    /// The next corner of its way; likewise.
    Vec2 SteeringTarget() const { return corners_.empty() ? object().WorldPosition() : corners_.front(); }
    bool HasPath() const { return !corners_.empty(); }
    /// In the last frame in which game time moved.
    Vec2 velocity() const { return velocity_; }

    void ResetPath();
    /// Puts it there at once, without a way.
    void Warp(Vec2 point);

    void OnUpdate() override;
    void OnDisable() override { ResetPath(); }

private:
    std::vector<Vec2> corners_;
    std::optional<Vec2> askedFor_;
    /// Where the way to `askedFor_` ends, which is short of it when it cannot be reached.
    Vec2 wayEnd_{0};
    Vec2 velocity_{0};
};

}  // namespace corvessa
