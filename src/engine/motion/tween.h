#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/motion/easing.h"
#include "engine/motion/spline.h"
#include "engine/runtime/time.h"

namespace corvessa {

class Object;

enum class Loop { None, Restart, PingPong };

/// When and how a tween runs: `{.seconds = 0.15f, .ease = Ease::Out}`.
struct Timing {
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    TimeBase clock = TimeBase::Game;
    Loop loop = Loop::None;
};

/// One change over time. It ends with its owner, without calling back, but goes on while the owner is switched off.
class Tween final : public Tracked {
public:
    /// What is changed. When a tween begins (after its delay), it takes that over from any other of the same owner.
    enum class Channel { None, Position, Rotation, Scale, Opacity, Volume };
    /// Takes the eased progress.
    using Step = std::function<void(float)>;

    /// `begin` runs when the delay is over, so that the change sets out from the value of that moment.
    Tween(const Tracked& owner, Channel channel, const Timing& timing, std::function<Step()> begin);

private:
    friend class Tweens;
    friend class TweenHandle;

    bool Running() const { return !stopped_ && owner_.Alive(); }

    Tracked::Id owner_;
    Channel channel_;
    Timing timing_;
    double beginsAt_;
    std::function<Step()> begin_;
    Step step_;
    std::function<void()> then_;
    bool stopped_ = false;
};

/// A tween that has been started. Tests false once it has ended or been stopped.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween& tween) : tween_(tween) {}

    explicit operator bool() const { return tween_ && tween_->Running(); }
    /// Leaves the value where it is.
    void Stop() const;
    /// Runs after the last step, unless the tween is stopped or its owner goes first.
    TweenHandle Then(std::function<void()> callback) const;

private:
    Ref<Tween> tween_;
};

/// Steps every tween once a frame, in the order in which they were started.
class Tweens {
public:
    TweenHandle Add(const Tracked& owner, Tween::Channel channel, const Timing& timing,
                    std::function<Tween::Step()> begin);
    void StopAllOf(const Tracked& owner);
    void Update();

private:
    void Advance(Tween& tween);

    std::vector<std::unique_ptr<Tween>> tweens_;
};

namespace tween {

/// To a position in the world.
TweenHandle Move(Object& object, Vec2 to, const Timing& timing);
/// To a value of `Object::position`.
TweenHandle MoveLocal(Object& object, Vec2 to, const Timing& timing);
/// From the start of a path in the world to its end; with `faceAhead`, the object's x axis points along it.
TweenHandle Along(Object& object, Spline path, const Timing& timing, bool faceAhead = false);
/// The same along a path of `Object::position` values, which keeps to its parent as that is moved or scaled.
TweenHandle AlongLocal(Object& object, Spline path, const Timing& timing, bool faceAhead = false);
TweenHandle Rotate(Object& object, float toDegrees, const Timing& timing);
TweenHandle Scale(Object& object, Vec2 to, const Timing& timing);
TweenHandle Fade(Object& object, float toOpacity, const Timing& timing);
/// Hands a number to `apply` in every frame; the last is exactly `to`.
TweenHandle Value(const Tracked& owner, double from, double to, const Timing& timing,
                  std::function<void(double)> apply);

void StopAll(const Tracked& owner);

}  // namespace tween
}  // namespace corvessa
