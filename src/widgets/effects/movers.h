#pragma once

#include "engine/motion/spline.h"
#include "engine/runtime/object.h"

// Decorations that move their object, in game time.

namespace corvessa {

enum class MoveType { Spin };

/// Turns its object for ever: clockwise at a positive speed.
class MoveObject : public Component {
public:
    explicit MoveObject(float degreesPerSecond) : speed(degreesPerSecond) {}

    MoveType movementType = MoveType::Spin;
    float speed;

    void OnFirstFrame() override { isFlip = -1; }
    void OnUpdate() override;

private:
    float isFlip = 1;
};

/// Flies its object along a path again and again, with its x axis ahead. A bird that flies to the left is drawn
/// upside down (a negative scale on y), so that the turn of half a circle sets it upright.
class BirdController : public Component {
public:
    explicit BirdController(Spline way) : path(std::move(way)) {}

    /// Through values of its object's `position`, so that it keeps to its sky when the sky is scaled to the screen.
    Spline path;
    float flyTime = 13;
    /// Before the first flight only.
    float delay = 0;

    void OnFirstFrame() override;
};

/// Parallax: slides its object by a share of how far a scrolled island has moved.
class IslandFollow : public Component {
public:
    Ref<Object> island;
    float followRatio = 0.5f;

    /// For a scroll view's `onValueChanged`.
    void OnScrollValueChanged(Vec2 value);
};

/// Keeps its object at a fixed distance from another in the world, for as long as that one lives.
class FollowObject : public Component {
public:
    /// For a target that is known only later.
    FollowObject() = default;
    FollowObject(Object& target, Vec2 worldOffset) : objectToFollow(target), offset(worldOffset) {}

    Ref<Object> objectToFollow;
    Vec2 offset{0};

    /// Late, so that it does not trail a tweened target by a frame.
    void OnLateUpdate() override;
};

}  // namespace corvessa
