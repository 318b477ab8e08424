#include "widgets/effects/movers.h"

#include "engine/motion/tween.h"

namespace corvessa {

void MoveObject::OnUpdate() {
    if (movementType != MoveType::Spin) return;
    // Kept within one turn, where a float is still fine enough for a small step.
    object().rotation = std::fmod(object().rotation + speed * isFlip * Time::Delta(), 360.f);
}

void BirdController::OnFirstFrame() {
    tween::AlongLocal(object(), path, {.seconds = flyTime, .delay = delay, .ease = Ease::InOut, .loop = Loop::Restart},
                      true);
}

void IslandFollow::OnScrollValueChanged(Vec2 /*value*/) {
    constexpr float REACH = 100;
    object().position = {std::clamp(island->position.x, -REACH, REACH) * followRatio, 0};
}

void FollowObject::OnLateUpdate() {
    if (objectToFollow) object().SetWorldPosition(objectToFollow->WorldPosition() + offset);
}

}  // namespace corvessa
