/*
 * Changes values over time through step functions that take the eased progress. The functions in
 * `tween` wrap each change in a closure and hand it to the shared `Tweens`, whose `Update`
 * advances the tweens and then removes those no longer running. A tween gets its step function
 * from `begin_` once its delay is over. Stopping one merely sets a flag, so it can be done from
 * inside a callback while the list is being walked.
 */
#include "engine/motion/tween.h"

#include "engine/base/log.h"
#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"

namespace corvessa {

using Channel = Tween::Channel;

Tween::Tween(const Tracked& owner, Channel channel, const Timing& timing, std::function<Step()> begin)
    : owner_(owner.trackingId()),
      channel_(channel),
      timing_(timing),
      beginsAt_(Time::Now(timing.clock) + timing.delay),
      begin_(std::move(begin)) {}

void TweenHandle::Stop() const {
    if (tween_) tween_->stopped_ = true;
}

// There is room for one callback, so a second call replaces the first. It runs when the tween
// reaches its end, not when it is stopped.
TweenHandle TweenHandle::Then(std::function<void()> callback) const {
    if (tween_) tween_->then_ = std::move(callback);
    return *this;
}

TweenHandle Tweens::Add(const Tracked& owner, Channel channel, const Timing& timing,
                        std::function<Tween::Step()> begin) {
    // Each tween has an allocation of its own, so references to it hold while the list grows.
    return TweenHandle(*tweens_.emplace_back(std::make_unique<Tween>(owner, channel, timing, std::move(begin))));
}

void Tweens::StopAllOf(const Tracked& owner) {
    for (const auto& tween : tweens_) tween->stopped_ |= tween->owner_ == owner.trackingId();
}

void Tweens::Update() {
    // By index, since a callback may start another.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        try {
            if (tween.Running()) Advance(tween);
        } catch (...) {
            Log::CurrentException("a tween");
            // One that throws is stopped, and the others go on.
            tween.stopped_ = true;
        }
    }
    // Removal waits until the loop is over, since it would shift the indices.
    std::erase_if(tweens_, [](const auto& tween) { return !tween->Running(); });
}

void Tweens::Advance(Tween& tween) {
    const Timing& timing = tween.timing_;
    const double elapsed = Time::Now(timing.clock) - tween.beginsAt_;
    if (elapsed < -Time::TOLERANCE) return;

    if (!tween.step_) {
        // The newcomer takes over its channel from tweens of the same owner that have begun. It
        // has no step yet, so it does not stop itself, and one still in its delay is spared until
        // it takes over in its turn.
        for (const auto& other : tweens_) {
            other->stopped_ |= other->step_ && other->owner_ == tween.owner_ && other->channel_ == tween.channel_ &&
                               tween.channel_ != Channel::None;
        }
        // The start value is read here rather than in `Add`, so a delayed tween sets out from
        // wherever the object has got to.
        tween.step_ = tween.begin_();
    }

    // A loop of no length counts as a single run, which also keeps the division below from one by
    // zero.
    const bool loops = timing.loop != Loop::None && timing.seconds > 0;
    if (!loops && elapsed >= timing.seconds - Time::TOLERANCE) {
        // Ends on exactly 1, however far the frame overshot.
        tween.step_(1);
        // The step itself may have stopped the tween, in which case the callback is not called.
        if (!std::exchange(tween.stopped_, true) && tween.then_) tween.then_();
        return;
    }
    const double laps = std::max(0.0, elapsed) / timing.seconds;
    // For 2 seconds, an elapsed 2.5 is 1.25 laps: there and back gives 1 - |1.25 - 1| = 0.75,
    // already returning, and a plain loop gives 0.25.
    const double progress = timing.loop == Loop::PingPong ? 1 - std::abs(std::fmod(laps, 2) - 1) : std::fmod(laps, 1);
    tween.step_(Eased(timing.ease, float(progress)));
}

namespace tween {
namespace {

// The outer closure runs once, at the start, and notes the present value; the inner one that it
// returns runs at each step.
template <class T>
TweenHandle Field(Object& object, T Object::* field, Channel channel, T to, const Timing& timing) {
    return ClassWide<Tweens>().Add(object, channel, timing, [&object, field, to] {
        return [&object, field, from = object.*field, to](float t) { object.*field = Lerp(from, to, t); };
    });
}

TweenHandle FollowPath(Object& object, Spline path, const Timing& timing, bool faceAhead,
                       std::function<void(Vec2)> place) {
    // The path fixes the start, so the object jumps to its first anchor rather than setting out
    // from where it is.
    Tween::Step step = [&object, path = std::move(path), faceAhead, place = std::move(place)](float t) {
        place(path.At(t));
        if (!faceAhead) return;
        const Vec2 heading = path.Heading(t);
        // The angle is counted from the x axis, so a heading of (0, 1) is 90 degrees.
        object.rotation = Degrees(std::atan2(heading.y, heading.x));
    };
    return ClassWide<Tweens>().Add(object, Channel::Position, timing, [step = std::move(step)] { return step; });
}

}  // namespace

TweenHandle Move(Object& object, Vec2 to, const Timing& timing) {
    return ClassWide<Tweens>().Add(object, Channel::Position, timing, [&object, to] {
        // Both ends are in world space and are set anew at each step, so a parent that moves
        // meanwhile does not carry the object off its line.
        return [&object, from = object.WorldPosition(), to](float t) { object.SetWorldPosition(Lerp(from, to, t)); };
    });
}

TweenHandle MoveLocal(Object& object, Vec2 to, const Timing& timing) {
    return Field(object, &Object::position, Channel::Position, to, timing);
}

TweenHandle Along(Object& object, Spline path, const Timing& timing, bool faceAhead) {
    return FollowPath(object, std::move(path), timing, faceAhead, [&object](Vec2 at) { object.SetWorldPosition(at); });
}

TweenHandle AlongLocal(Object& object, Spline path, const Timing& timing, bool faceAhead) {
    return FollowPath(object, std::move(path), timing, faceAhead, [&object](Vec2 at) { object.position = at; });
}

TweenHandle Rotate(Object& object, float toDegrees, const Timing& timing) {
    return Field(object, &Object::rotation, Channel::Rotation, toDegrees, timing);
}

TweenHandle Scale(Object& object, Vec2 to, const Timing& timing) {
    return Field(object, &Object::scale, Channel::Scale, to, timing);
}

TweenHandle Fade(Object& object, float toOpacity, const Timing& timing) {
    return Field(object, &Object::opacity, Channel::Opacity, toOpacity, timing);
}

TweenHandle Value(const Tracked& owner, double from, double to, const Timing& timing,
                  std::function<void(double)> apply) {
    Tween::Step step = [from, to, apply = std::move(apply)](float t) { apply(std::lerp(from, to, double{t})); };
    // Without a channel, several values of one owner can run side by side.
    return ClassWide<Tweens>().Add(owner, Channel::None, timing, [step = std::move(step)] { return step; });
}

void StopAll(const Tracked& owner) {
    ClassWide<Tweens>().StopAllOf(owner);
}

}  // namespace tween
}  // namespace corvessa
