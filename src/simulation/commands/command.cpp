/*
 * Carries out the steps of a character's plan: walking, queueing, waiting, working, ordering and
 * animating. `Execute` starts a step and remembers what it needs, and `IsCompleted` then only
 * looks at the agent, guest or station to see whether it has ended. The steps hold their actors
 * and stations as `Ref`s and test them before use, and a step whose subject is gone reports itself
 * complete, so the plan does not stall on it.
 */
#include "simulation/commands/command.h"

#include <glm/geometric.hpp>

#include "engine/world/nav_agent.h"
#include "engine/world/nav_mesh.h"
#include "simulation/characters/character_base.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/machine_base.h"
#include "simulation/stations/rest_room.h"

namespace corvessa {
namespace {

constexpr float ARRIVED = 0.2f;
constexpr float SNAP_DISTANCE = 4;

float DistanceToDestination(const Object& actor, const NavAgent& agent) {
    return glm::distance(actor.WorldPosition(), agent.Destination());
}

/// Sets out for the floor's point nearest to `target`, which becomes that point; beyond 4 units of the floor the
/// agent keeps its earlier way.
void WalkTo(Object& actor, Vec2& target, Ref<NavAgent>& agent) {
    // Kept in the caller's command, because `Arrived` polls the same agent later.
    agent = actor.Get<NavAgent>();
    if (!agent) return;
    if (const NavMesh* mesh = NavMesh::Current()) {
        if (const auto snapped = mesh->Nearest(target, SNAP_DISTANCE)) {
            target = *snapped;
            agent->SetDestination(target);
        }
    }
    // An actor already within 0.2 of its destination does not start the run animation.
    if (DistanceToDestination(actor, *agent) > ARRIVED) {
        if (auto* character = actor.Get<CharacterBase>()) character->PlayAnimation(CharacterBase::RUN, false);
    }
}

// A missing actor or agent counts as arrived, since nothing is left that could finish the walk.
bool Arrived(const Ref<Object>& actor, const Ref<NavAgent>& agent) {
    return !agent || !actor || DistanceToDestination(*actor, *agent) < ARRIVED;
}

}  // namespace

MoveCommand::MoveCommand(Vec2 point, Ref<CommandIndexTag> label) : Command("Move"), target(point) {
    tag = label;
}

// A callback taking an `Object&` selects this overload and runs at the start; one without
// parameters selects the next and runs on arrival.
MoveCommand::MoveCommand(Vec2 point, std::function<void(Object& actor)> startMoving)
    : Command("Move"), target(point), onStartMoving(std::move(startMoving)) {}

MoveCommand::MoveCommand(Vec2 point, std::function<void()> complete)
    : Command("Move"), target(point), onComplete(std::move(complete)) {}

void MoveCommand::Execute(Object& who) {
    actor = who;
    if (onStartMoving) onStartMoving(who);
    WalkTo(who, target, navAgent);
}

bool MoveCommand::IsCompleted() {
    if (!Arrived(actor, navAgent)) return false;
    // The callback is emptied before it is called, so further polls after arrival return true
    // without running it again.
    if (auto complete = std::exchange(onComplete, nullptr)) complete();
    return true;
}

ConditionMoveCommand::ConditionMoveCommand(Vec2 point, PrecheckDelegate precheck, int payload,
                                           Ref<CommandIndexTag> label)
    : Command("ConditionMove"), target(point), precheckDelegate(std::move(precheck)), payLoad(payload) {
    tag = label;
}

void ConditionMoveCommand::Execute(Object& who) {
    actor = who;
    // An empty precheck counts as a refusal. The answer is stored, so a change of conditions
    // during the walk does not stop it.
    canProcess = precheckDelegate && precheckDelegate(payLoad);
    if (canProcess) WalkTo(who, target, navAgent);
}

bool ConditionMoveCommand::IsCompleted() {
    return !canProcess || Arrived(actor, navAgent);
}

MoveToQueueCommand::MoveToQueueCommand(Vec2 point) : Command("MoveToQueue"), target(point) {}

void MoveToQueueCommand::Execute(Object& who) {
    actor = who;
    if (auto* agent = who.Get<NavAgent>()) agent->SetDestination(target);
    if (auto* character = who.Get<CharacterBase>()) character->PlayAnimation(CharacterBase::RUN, false);
    // The factory picks the line by the guest's state, so that state must be set before this
    // step's turn comes.
    if (const auto factory = CustomerFactory::Find()) factory->AddCustomerToQueue(who);
}

bool MoveToQueueCommand::IsCompleted() {
    if (!actor) return true;
    const auto* agent = actor->Get<NavAgent>();
    // Measured against the agent's current destination, not `target`: the factory's `PlaceLine`
    // keeps moving it to the guest's slot, so the step ends at the slot held at that moment.
    return !agent || glm::distance(actor->WorldPosition(), agent->Destination()) < 0.1f;
}

WaitCommand::WaitCommand(Vec2 face, std::array<float, 3> phases) : Command("Wait"), waitTimes(phases), target(face) {}

void WaitCommand::Execute(Object& who) {
    actor = who;
    // An actor that is no guest starts no wait, and the first poll then ends the step.
    if (auto* guest = who.Get<CustomerController>()) {
        guest->target = target;
        guest->DoWait(waitTimes);
        guest->PlayAnimation(CharacterBase::IDLE, false);
    }
}

bool WaitCommand::IsCompleted() {
    const auto* guest = actor ? actor->Get<CustomerController>() : nullptr;
    return !guest || guest->IsWaitDone();
}

WaitConditionCommand::WaitConditionCommand(CustomerController& customer)
    : Command("WaitCondition"), customerController(customer) {
    // Lowered when the step is made, not when its turn comes, so a flag raised while the step is
    // still queued counts and the wait ends at its first poll.
    customer.conditionWait = false;
}

bool WaitConditionCommand::IsCompleted() {
    return !customerController || customerController->conditionWait;
}

WorkCommand::WorkCommand(MachineBase& station) : Command("Work"), machine(station) {}

WorkCommand::WorkCommand(MachineBase& station, Object& clerk) : Command("Work"), machine(station), actor(clerk) {}

// The actor is not used here; the station does the work and its `isWorkDone` ends the step.
void WorkCommand::Execute(Object& /*actor*/) {
    if (machine) machine->Work();
}

bool WorkCommand::IsCompleted() {
    return !machine || machine->isWorkDone;
}

OrderCommand::OrderCommand(RestRoom& room) : Command("Order"), restRoom(room) {}

void OrderCommand::Execute(Object& who) {
    actor = who;
    if (!restRoom) return;
    // The room gets its guest before `DoOrders` starts the stay; an actor without a
    // `CustomerController` leaves it null.
    restRoom->currentCustomer = who.Get<CustomerController>();
    restRoom->DoOrders();
}

AddToQueueCommand::AddToQueueCommand(IQueueMachine& station) : queueMachine(station) {}

void AddToQueueCommand::Execute(Object& who) {
    if (queueMachine) queueMachine->QueueCustomers().push_back(who);
    // Set even when the station is gone, so the step cannot hold up the plan.
    isCompleted = true;
}

AnimateCommand::AnimateCommand(std::string animation, bool flip)
    : Command("Animate"), anim(std::move(animation)), isFlip(flip) {}

void AnimateCommand::Execute(Object& who) {
    actor = who;
    // Only starts the animation; the step reports completion at its first poll, without waiting
    // for the end.
    if (auto* character = who.Get<CharacterBase>()) character->PlayAnimation(anim, isFlip);
}

}  // namespace corvessa
