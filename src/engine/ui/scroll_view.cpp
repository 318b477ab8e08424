/*
 * Moves the content under a dragging finger, a wheel or a setter, then glides on after a release
 * and springs back from beyond the ends. Range gives the allowed positions by which these clamp or
 * scale. A drag changes only the position; the late update compares it with the last one to find
 * the speed and to raise the event.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"

namespace corvessa {
namespace {

// Rates per second of the exponential changes of speed and position.
constexpr float FRICTION = 3, SPRING = 14, SPEED_TRACKING = 25;
constexpr float PULL_BEYOND_END = 0.35f;
constexpr float PIXELS_PER_NOTCH = 80;

}  // namespace

// A window 100 high on content 300 high, both with their lower edge at 0, gives -200 to 0 on y:
// -200 shows the top, 0 the bottom. An axis that is off or has no overflow gives 0 to 0.
Rect ScrollView::Range() const {
    const Rect window = object().box->rect(), area = content->rect();
    const Vec2 origin = content->object().layoutOrigin;
    const Rect range{window.max - area.max - origin, window.min - area.min - origin};
    // Content that is smaller than the window stays where its anchors put it.
    const Vec2 overflows = glm::step(Vec2{0}, range.Size()) * Axes();
    return {range.min * overflows, range.max * overflows};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    Vec2 normalized{0, 1};
    for (const int axis : {0, 1}) {
        if (range.Size()[axis] > 0)
            normalized[axis] = (range.max - content->object().position)[axis] / range.Size()[axis];
    }
    return normalized;
}

void ScrollView::SetNormalized(int axis, float normalized) {
    Canvas::LayOutAll();
    const Rect range = Range();
    content->object().position[axis] = Lerp(range.max[axis], range.min[axis], normalized);
    velocity_[axis] = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    dragging_ = true;
    const Rect range = Range();
    Vec2& position = content->object().position;
    // Beyond an end the content follows the finger only in part.
    const Vec2 held = glm::clamp(position, range.min, range.max);
    const Vec2 moved = ToLocal(pointer.world) - ToLocal(pointer.previousWorld);
    // The stored excess is already reduced, so it is first stretched back to the finger's travel:
    // 35 beyond the end stands for 100, 20 more make 120, and 42 is stored.
    const Vec2 wanted = held + (position - held) / PULL_BEYOND_END + moved * Axes();
    position = Lerp(glm::clamp(wanted, range.min, range.max), wanted, PULL_BEYOND_END);
}

void ScrollView::OnWheel(float notches) {
    const Rect range = Range();
    Vec2& position = content->object().position;
    position =
        glm::clamp(position + notches * PIXELS_PER_NOTCH * (vertical ? Vec2{0, -1} : Vec2{1, 0}), range.min, range.max);
    velocity_ = {};
}

void ScrollView::OnLateUpdate() {
    const float seconds = std::min(Time::RealDelta(), Time::LONGEST_STEP);
    if (seconds <= 0) return;
    // The factors of successive frames multiply to that of their total time, so the decay does not
    // depend on the frame rate.
    const auto remaining = [seconds](float rate) { return std::exp(-rate * seconds); };
    Vec2& position = content->object().position;

    if (dragging_) {
        velocity_ = Lerp((position - lastPosition_) / seconds, velocity_, remaining(SPEED_TRACKING));
    } else {
        const Rect range = Range();
        const Vec2 held = glm::clamp(position, range.min, range.max), beyond = position - held;
        velocity_ *= remaining(beyond == Vec2{0} ? FRICTION : 2 * SPRING);
        // Small remainders are cut to zero, here and below, so that the content comes to rest and
        // the events stop.
        if (glm::length(velocity_) < 1) velocity_ = {};
        position = held + (glm::length(beyond) < 0.1f ? Vec2{0} : beyond * remaining(SPRING)) + velocity_ * seconds;
    }
    if (std::exchange(lastPosition_, position) != position) onValueChanged(NormalizedPosition());
}

}  // namespace corvessa
