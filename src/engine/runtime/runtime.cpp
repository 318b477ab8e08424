/*
 * Owns the world, the scheduler and the clocks, and drives them through one frame at a time. Each
 * frame advances the clocks first, then runs input, scenes, fixed steps, updates, routines, tweens
 * and late updates, and only then destroys, lays out and saves. One runtime at a time is current,
 * and the Time functions read their clocks from it.
 */
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/type_name.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/scheduler.h"
#include "engine/runtime/world.h"
#include "engine/services/audio_device.h"
#include "engine/services/clock.h"
#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/world/triggers.h"

namespace corvessa {

Runtime::Runtime(RuntimeSetup setup)
    : setup_(std::move(setup)),
      random_(setup_.seed),
      assets_(std::make_unique<Assets>(setup_.assetFolder)),
      preferences_(std::make_unique<Preferences>(*setup_.dataFolder)),
      world_(std::make_unique<World>()),
      scheduler_(std::make_unique<Scheduler>()) {
    if (current) throw std::logic_error("another runtime is still alive");
    const Clock* clock = services().Find<Clock>();
    if (!clock) ThrowNoService(typeid(Clock));
    startedAt_ = clock->Seconds();
    // Set only once a clock is found, and before the scenes are made, since adding objects to the
    // tree goes through the current runtime.
    current = this;
    scenes_ = std::make_unique<Scenes>(*world_);
}

Runtime::~Runtime() {
    world_->Broadcast([](Component& component) { component.OnAppQuit(); });
    // The persistent objects are the first scene, and go last: the others rely on them to the end.
    while (world_->root().ChildCount() > 0) {
        Destroy(*world_->root().children().back());
        // Clearing at once takes the doomed object out of the root, without which the loop would
        // not end.
        ClearAway();
    }
    scheduler_->StopAll();
    classWide_.Clear();
    preferences_->Save();
    current = nullptr;
}

void Runtime::Frame() {
    services().Poll();
    // Services are polled even while paused, but clocks, hooks and routines stand still.
    if (paused_) return;

    AdvanceClocks();
    Input::Instance().Dispatch();
    scenes_->Update();
    RunFirstFrames();
    RunFixedSteps();
    world_->RunUpdates();
    scheduler_->ResumeDue();
    ClassWide<Tweens>().Update();
    // Updates, routines and tweens may have enabled new components, which get their first frame
    // before the late updates.
    RunFirstFrames();
    world_->RunLateUpdates();
    scheduler_->ResumeEndOfFrame();
    RunFirstFrames();
    ClearAway();
    Canvas::LayOutAll();
    preferences_->SaveChanges();
}

void Runtime::AdvanceClocks() {
    const double now = Service<Clock>().Seconds() - startedAt_;
    const double elapsed = now - std::exchange(clocks_.real, now);
    // The cap comes before the scale: after a long gap at scale 0.5, game time gains half of
    // LONGEST_STEP, while real time gains the whole gap.
    const double gameElapsed = std::min<double>(elapsed, Time::LONGEST_STEP) * clocks_.scale;
    clocks_.game += gameElapsed;
    clocks_.realDelta = float(elapsed);
    clocks_.gameDelta = float(gameElapsed);
    ++clocks_.frame;
    unsteppedTime_ += gameElapsed;
}

void Runtime::RunFirstFrames() {
    // A first-frame hook may bring in further components, so this repeats until none is waiting,
    // with a fresh layout before each round.
    while (world_->AwaitsFirstFrames()) {
        Canvas::LayOutAll();
        world_->RunFirstFrames();
    }
}

void Runtime::RunFixedSteps() {
    // What is left over carries into the next frame: with steps of 0.02, 0.05 seconds give two
    // steps and leave 0.01. The tolerance lets a sum that rounding left just short still count as
    // a step.
    while (unsteppedTime_ >= Time::FIXED_STEP - Time::TOLERANCE) {
        unsteppedTime_ -= Time::FIXED_STEP;
        world_->RunFixedUpdates();
        Collider::DetectAll();
    }
}

void Runtime::ClearAway() {
    world_->DestroyDoomed();
    scheduler_->Sweep();
    world_->Bury();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    if (paused) Input::Instance().Cancel();
    Service<AudioDevice>().SetPaused(paused);
    world_->Broadcast([paused](Component& component) { component.OnAppPause(paused); });
    preferences_->Save();
}

void Runtime::ThrowNoRuntime() {
    throw std::logic_error("there is no runtime");
}

void ThrowNoService(const std::type_info& interface) {
    throw std::logic_error("this run was given no " + TypeName(interface));
}

double Time::Now(TimeBase base) {
    const Runtime::Clocks& clocks = Runtime::Current().clocks();
    return base == TimeBase::Game ? clocks.game : clocks.real;
}

float Time::Delta(TimeBase base) {
    const Runtime::Clocks& clocks = Runtime::Current().clocks();
    return base == TimeBase::Game ? clocks.gameDelta : clocks.realDelta;
}

float Time::Scale() {
    return Runtime::Current().clocks().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes zero, so game time can stand still but not run backwards. The
    // current frame's delta stays as it is.
    Runtime::Current().clocks().scale = std::max(0.f, scale);
}

DateTime Time::Local() {
    return Service<Clock>().Local();
}

std::uint64_t Time::FrameCount() {
    return Runtime::Current().clocks().frame;
}

}  // namespace corvessa
