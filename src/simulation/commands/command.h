#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/runtime/object.h"

namespace corvessa {

class CommandIndexTag;
class CustomerController;
class IQueueMachine;
class MachineBase;
class NavAgent;
class RestRoom;

/// A station's or room's test, run when a guarded walk sets out rather than when it is queued.
using PrecheckDelegate = std::function<bool(int id)>;

/// One step of a character's plan. It is queued in the character's ring, run once when its turn comes, and then polled
/// every frame until it reports completion. Every `IsCompleted` may be polled again and again.
class Command {
public:
    /// Names the kind, for the log; nothing decides by it.
    std::string name;
    /// The step-number label of the station the step walks to; only the clerk's walks to stations carry one.
    Ref<CommandIndexTag> tag;

    explicit Command(std::string kind = {}) : name(std::move(kind)) {}
    virtual ~Command() = default;

    virtual void Execute(Object& actor) = 0;
    virtual bool IsCompleted() = 0;
};

/// Walks to a point, snapped to the floor. Arrives within 0.2 of where the way ends.
class MoveCommand : public Command {
public:
    Vec2 target;
    Ref<Object> actor;
    std::function<void(Object& actor)> onStartMoving;
    Ref<NavAgent> navAgent;
    /// Once, on arrival.
    std::function<void()> onComplete;

    MoveCommand(Vec2 point, Ref<CommandIndexTag> label);
    MoveCommand(Vec2 point, std::function<void(Object& actor)> startMoving);
    MoveCommand(Vec2 point, std::function<void()> complete);

    void Execute(Object& actor) override;
    bool IsCompleted() override;
};

/// Walks only when the precheck passes as the walk sets out; otherwise it ends at once, without moving.
class ConditionMoveCommand : public Command {
public:
    Vec2 target;
    Ref<Object> actor;
    PrecheckDelegate precheckDelegate;
    int payLoad = 0;
    bool canProcess = false;
    Ref<NavAgent> navAgent;

    ConditionMoveCommand(Vec2 point, PrecheckDelegate precheck, int payload, Ref<CommandIndexTag> label);

    void Execute(Object& actor) override;
    bool IsCompleted() override;
};

/// Walks towards a reception line and joins it; the line then leads the walker to its slot.
class MoveToQueueCommand : public Command {
public:
    Vec2 target;
    Ref<Object> actor;

    explicit MoveToQueueCommand(Vec2 point);

    void Execute(Object& actor) override;
    bool IsCompleted() override;
};

/// A guest's patience clock, facing something, for three phases.
class WaitCommand : public Command {
public:
    std::array<float, 3> waitTimes;
    Ref<Object> actor;
    Vec2 target;

    WaitCommand(Vec2 face, std::array<float, 3> phases);

    void Execute(Object& actor) override;
    bool IsCompleted() override;
};

/// Waits until someone raises the guest's `conditionWait` flag, which its making lowers.
class WaitConditionCommand : public Command {
public:
    Ref<CustomerController> customerController;

    explicit WaitConditionCommand(CustomerController& customer);

    void Execute(Object& /*actor*/) override {}
    bool IsCompleted() override;
};

/// Works a station or a room; done when the station says so.
class WorkCommand : public Command {
public:
    Ref<MachineBase> machine;
    Ref<Object> actor;

    explicit WorkCommand(MachineBase& station);
    WorkCommand(MachineBase& station, Object& clerk);

    void Execute(Object& actor) override;
    bool IsCompleted() override;
};

/// Starts a guest's stay in its room.
class OrderCommand : public Command {
public:
    Ref<RestRoom> restRoom;
    Ref<Object> actor;

    explicit OrderCommand(RestRoom& room);

    void Execute(Object& actor) override;
    bool IsCompleted() override { return true; }
};

/// Joins a station's line.
class AddToQueueCommand : public Command {
public:
    Ref<IQueueMachine> queueMachine;
    bool isCompleted = false;

    explicit AddToQueueCommand(IQueueMachine& station);

    void Execute(Object& actor) override;
    bool IsCompleted() override { return isCompleted; }
};

/// Plays one of the actor's animations, mirrored or not, and ends with it.
class AnimateCommand : public Command {
public:
    std::string anim;
    bool isFlip;
    Ref<Object> actor;

    AnimateCommand(std::string animation, bool flip);

    void Execute(Object& actor) override;
    bool IsCompleted() override { return true; }
};

/// The last step of every guest's plan: the guest leaves the scene.
class DisposeCommand : public Command {
public:
    DisposeCommand() : Command("Dispose") {}

    void Execute(Object& actor) override { Destroy(actor); }
    bool IsCompleted() override { return true; }
};

/// Does nothing, for one frame.
class NullCommand : public Command {
public:
    void Execute(Object& /*actor*/) override { name = "Null"; }
    bool IsCompleted() override { return true; }
};

}  // namespace corvessa
