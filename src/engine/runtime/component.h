#pragma once

#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "engine/runtime/routine.h"

namespace corvessa {

class Object;

/// One behaviour of a scene object. Add it with `Object::Add`; it lives as long as its object. The order and the
/// guarantees of the hooks are laid down in docs/engine.md.
class Component : public Tracked {
public:
    /// Not yet available in the constructor.
    Object& object() const { return *object_; }
    /// A component stands for its object wherever one is wanted.
    operator Object&() const { return *object_; }

    /// A disabled component gets no per-frame hooks and is not drawn. Its routines go on.
    void SetEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    /// Enabled, on an object that is active all the way up: between `OnEnable` and `OnDisable`.
    bool running() const { return running_; }

    /// Runs a routine up to its first wait, and from then on with the frames, until the object is switched off.
    /// On an object that is already off, the routine does not begin.
    RoutineHandle Start(Routine routine);
    /// Asynchronous methods go on.
    void StopAllRoutines() { ++routineEpoch_; }

    /// Its type and its object's path, for the log.
    std::string Describe() const;

    /// Once, when the template that it is part of is complete; also on an object that is switched off.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after it is first enabled and before its first update.
    virtual void OnFirstFrame() {}
    /// Fifty times in a second of game time.
    virtual void OnFixedUpdate() {}
    /// Every frame, also while game time stands still.
    virtual void OnUpdate() {}
    /// Every frame, after updates, routines and tweens.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    /// Before anything is taken down.
    virtual void OnAppQuit() {}

protected:
    /// At once when it is added, while the template is still being built: for making itself known to its object.
    virtual void OnAttach() {}

private:
    friend class Object;
    friend class Task;
    friend class World;

    Object* object_ = nullptr;
    std::uint64_t creationOrder_ = 0;
    /// A routine runs only while this is what it was when the routine began.
    std::uint32_t routineEpoch_ = 0;
    bool enabled_ = true, created_ = false, running_ = false, started_ = false, destroyed_ = false;
};

}  // namespace corvessa
