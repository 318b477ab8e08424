/*
 * Moves guests up a line, wakes the one at its head and lets the clerk's work serve it. Join lists
 * a guest as waiting and queues its walk, its entry into the line and its wait; UpdateQueue then
 * sends the guests in queueCustomers to their places. A tap leads through ProcessWork and
 * CompleteWork to the station's own Serve, which uses BeginService and Pay. A guest in served
 * stays in the line until RemoveCustomerFromQueue, but is neither woken nor served again. The
 * two-sided variant replaces the places and the loop.
 */
#include "simulation/stations/line_station.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/messages/message_manager.h"
#include "engine/world/nav_agent.h"
#include "engine/world/nav_mesh.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/hotel_rules.h"
#include "simulation/level_host.h"

namespace corvessa {
namespace {

constexpr float AT_HEAD_SLOT = 0.2f;
constexpr float AT_PLACE = 0.1f;
constexpr float SNAP_DISTANCE = 4;

// Also drops entries whose object is gone.
template <class T>
void Erase(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&item](const Ref<T>& entry) { return !entry || entry.get() == &item; });
}

CustomerController* GuestOf(const Ref<Object>& entry) {
    return entry ? entry->Get<CustomerController>() : nullptr;
}

}  // namespace

void LineStation::OnEnable() {
    StartListening(LEVEL_MESSAGES);
    InitMachine();
}

void LineStation::OnFirstFrame() {
    // Keeps a repeated call from starting a second loop over the same line.
    if (lineStarted) return;
    lineStarted = true;
    Start(UpdateQueue());
}

void LineStation::OnDisable() {
    StopListening();
}

void LineStation::InitMachine() {
    const MachineData* data = rules::Machine(id);
    if (!data) return;
    InitLock(*data);
    // A locked station stops here, with neither its work time nor its set-up done.
    if (!isMachineUnlocked) return;
    workDurationBase = EffectAt(data->workTimes, rules::ItemLevel(id));
    SetUpStation(*data);
}

void LineStation::Handle(const Message& message) {
    HandleCommon(message);
}

Vec2 LineStation::PointOf(const Ref<Object>& point, Vec2 otherwise) {
    return point ? point->WorldPosition() : otherwise;
}

// Index 0 is the head. With the target at x = 2 and an offset of 0.5, index 3 stands at x = 3.5.
Vec2 LineStation::LineSlot(int index) const {
    return PointOf(queueTarget, object().WorldPosition()) + offSet * float(index);
}

bool LineStation::HasWaitingCustomer(int /*id*/) const {
    return !waitingCustomers.empty();
}

bool LineStation::IsServed(const CustomerController& guest) const {
    return std::ranges::any_of(served, [&guest](const Ref<CustomerController>& one) { return one.get() == &guest; });
}

void LineStation::Forget(CustomerController& guest) {
    Erase(served, guest);
}

void LineStation::RemoveCustomerFromQueue(CustomerController& guest) {
    std::erase_if(queueCustomers,
                  [&guest](const Ref<Object>& entry) { return !entry || entry.get() == &guest.object(); });
    Erase(waitingCustomers, guest);
    Forget(guest);
    // Makes WantsWake true again, so that the next head is woken even if the line later regains
    // its old length.
    totalCustomer = 0;
}

void LineStation::RemoveCustomerFromWaiting(CustomerController& guest) {
    Erase(waitingCustomers, guest);
}

Vec2 LineStation::FirstWalkTarget(int n) {
    return LineSlot(n - 1);
}

Vec2 LineStation::FaceTarget() const {
    return PointOf(queueTarget, object().WorldPosition());
}

std::array<float, 3> LineStation::WaitPhases() const {
    return CustomerController::Phases(rules::WorkTime(receiptTableId), 7, 4);
}

void LineStation::Join(CustomerController& guest) {
    waitingCustomers.emplace_back(guest);
    // Counted after the guest was added, so the first guest gets n = 1 and LineSlot(n - 1) is the
    // head's place.
    const int n = int(waitingCustomers.size());
    guest.Add<MoveCommand>(FirstWalkTarget(n), Ref<CommandIndexTag>{});
    guest.Add<AddToQueueCommand>(*this);
    guest.Add<WaitCommand>(FaceTarget(), WaitPhases());
    // The callback may outlive the station, so it holds a Ref and checks it.
    const Ref<LineStation> self = this;
    OneShot::Callback release = [self](CustomerController& who) {
        if (self) self->RemoveCustomerFromQueue(who);
    };
    if (KeepsOtherCallbacks()) {
        guest.onCompletedAnimTimeOut.Add(std::move(release));
    } else {
        guest.onCompletedAnimTimeOut.Set(std::move(release));
    }
    AfterJoin(guest);
}

void LineStation::SendTo(Object& guest, Vec2 place) {
    const NavMesh* mesh = NavMesh::Current();
    auto* agent = guest.Get<NavAgent>();
    if (!mesh || !agent) return;
    // With no mesh point within SNAP_DISTANCE, the agent gets no new destination.
    if (const auto point = mesh->Nearest(place, SNAP_DISTANCE)) agent->SetDestination(*point);
}

void LineStation::TurnSkeleton(CustomerController& guest, bool turned) {
    if (Object* skeleton = guest.SkeletonTransform()) skeleton->scale.x = turned ? -1.f : 1.f;
}

// totalCustomer is the line's length at the last wake. After a wake with 3 guests this stays false
// until the length changes or a removal resets the count to 0.
bool LineStation::WantsWake() const {
    return totalCustomer == 0 || totalCustomer != int(queueCustomers.size());
}

Routine LineStation::WakeHead(Ref<CustomerController> head) {
    // Recorded before the pause, so that the same head isn't woken again while the length stays
    // the same.
    totalCustomer = int(queueCustomers.size());
    TurnHead(*head);
    head->ChangeClockType(true);
    if (const auto bus = MessageManager::Instance()) {
        bus->SendMessageWithDelay(Message{YarroMessageType::OnCustomerOrder, {std::vector<int>{itemId}}}, 0.5f);
    }
    co_await Seconds{0.15};
    // The guest may have left or stopped waiting during the pause, so both are checked before the
    // product is shown.
    if (head && head->IsWaiting()) head->SpawnProductById(itemId);
}

Routine LineStation::UpdateQueue() {
    while (true) {
        // SendTo gets dereferenced entries below, so the dead ones must go first.
        std::erase_if(queueCustomers, [](const Ref<Object>& entry) { return !entry; });
        for (int i = int(queueCustomers.size()) - 1; i >= 0; --i) SendTo(*queueCustomers[std::size_t(i)], LineSlot(i));
        CustomerController* head = queueCustomers.empty() ? nullptr : GuestOf(queueCustomers.front());
        // The head must be unserved, within 0.2 of the first slot and ready. While a served guest
        // still stands in front, no one behind it is woken.
        if (head && !IsServed(*head) && glm::distance(head->object().WorldPosition(), LineSlot(0)) < AT_HEAD_SLOT &&
            HeadReady(*head) && !PassHead(*head) && WantsWake()) {
            co_await WakeHead(head);
        }
        AfterLineRun();
        co_await NextFrame{};
    }
}

void LineStation::OnSelected() {
    if (!TapAllowed()) return;
    if (WalksUnguarded()) {
        character->Add<MoveCommand>(TargetPoint(), indexTag);
        character->Add<WorkCommand>(*this);
        return;
    }
    const Ref<LineStation> self = this;
    // The condition is passed along as a callback, with a Ref in case the station is gone when it
    // is asked.
    QueueGuardedWork([self](int /*id*/) { return self && self->CanWork(); });
}

void LineStation::Work() {
    Start(ProcessWork());
}

Routine LineStation::ProcessWork() {
    isWorkDone = false;
    // Checked again as the work starts, since things may have changed during the walk. The early
    // exit still marks the work as done.
    if (!CanWork()) {
        isWorkDone = true;
        co_return;
    }
    timeRemain = workDuration;
    if (WorkPoseOnce() && character) character->PlayAnimation(AssistantCharacter::WORK, false);
    while (true) {
        co_await NextFrame{};
        if (!WorkPoseOnce() && character) character->PlayAnimation(AssistantCharacter::WORK, false);
        timeRemain -= float(Time::Delta());
        // With 0.5 of 2 seconds left the clock shows 0.75. A duration of 0 shows a full clock
        // instead of dividing by zero, and the loop ends after one frame.
        if (workClock) workClock->SetFillAmount(workDuration > 0 ? 1 - timeRemain / workDuration : 1.f, true);
        if (timeRemain <= 0) break;
    }
    if (workClock) workClock->HideClock();
    CompleteWork();
    isWorkDone = true;
}

// ProcessWork arrives with no time left, so the idle pose is for a call made while time remains.
// If a head is needed and none is found, nothing changes.
void LineStation::CompleteWork() {
    if (NeedsHeadToServe() && !NextToServe()) return;
    if (timeRemain > 0 && character) character->PlayAnimation(CharacterBase::IDLE, false);
    timeRemain = 0;
    Serve();
}

// Skips served guests still in the line, so the one behind them can be served before they leave.
CustomerController* LineStation::NextToServe() const {
    for (const auto& entry : queueCustomers) {
        CustomerController* guest = GuestOf(entry);
        if (guest && !IsServed(*guest)) return guest;
    }
    return nullptr;
}

// Takes the guest off the waiting list but leaves it in queueCustomers, so it keeps its place
// until RemoveCustomerFromQueue.
void LineStation::BeginService(CustomerController& guest, int delay) {
    Erase(waitingCustomers, guest);
    std::erase_if(served, [](const Ref<CustomerController>& one) { return !one; });
    served.emplace_back(guest);
    guest.StopWaiting(delay);
}

// level::Add ignores the coins once the level has ended, while the coin effect is still spawned.
void LineStation::Pay(CustomerController& guest, int reward) {
    level::Add(&LevelCounters::coinGain, reward);
    guest.SpawnCoinEffect(reward);
    Start(guest.SpawnTargetProp(0));
}

Vec2 TwoSidedLineStation::Centre() const {
    return PointOf(targetPos, object().WorldPosition());
}

// The side, -1 or 1, mirrors the whole offset. Around a centre at x = 0 with an offset of 0.25,
// index 2 on the left stands at x = -1.5.
Vec2 TwoSidedLineStation::PlaceOf(int index, int side) const {
    const float i = float(index);
    return Centre() + float(side) * Vec2{1 + offSet.x * i, offSet.y * i};
}

// Flips the side with each call, so call it once per guest. If offsetQueue is 1 at the first
// guest, guests 1 to 4 head for 1, -1, 2 and -2 from the centre.
Vec2 TwoSidedLineStation::FirstWalkTarget(int n) {
    const Vec2 first = Centre() + Vec2{float(offsetQueue) * std::ceil(float(n) * 0.5f), 0};
    offsetQueue = -offsetQueue;
    return first;
}

Vec2 TwoSidedLineStation::FaceTarget() const {
    return object().WorldPosition();
}

void TwoSidedLineStation::TakeCustomer(Object& customer) {
    if (auto* guest = customer.Get<CustomerController>()) Join(*guest);
}

void TwoSidedLineStation::TurnHead(CustomerController& head) {
    TurnSkeleton(head, head.object().WorldPosition().x < Centre().x);
}

// Does the base's clean-up and also sets the guest to Done.
void TwoSidedLineStation::RemoveCustomerFromQueue(CustomerController& guest) {
    std::erase_if(queueCustomers,
                  [&guest](const Ref<Object>& entry) { return !entry || entry.get() == &guest.object(); });
    guest.state = CustomerState::Done;
    Erase(waitingCustomers, guest);
    Forget(guest);
    totalCustomer = 0;
}

Routine TwoSidedLineStation::UpdateQueue() {
    while (true) {
        // With no one waiting, the line isn't moved or woken.
        if (waitingCustomers.empty()) {
            co_await NextFrame{};
            continue;
        }
        co_await NextFrame{};
        std::erase_if(queueCustomers, [](const Ref<Object>& entry) { return !entry; });
        const float centre = Centre().x;
        for (int i = int(queueCustomers.size()) - 1; i >= 0; --i) {
            Object& guest = *queueCustomers[std::size_t(i)];
            // The side follows from where the guest stands now, so it isn't sent across the
            // centre; a guest exactly on it counts as right.
            SendTo(guest, PlaceOf(i, guest.WorldPosition().x < centre ? -1 : 1));
        }
        CustomerController* head = queueCustomers.empty() ? nullptr : GuestOf(queueCustomers.front());
        // Arrival is measured against the agent's own destination, since SendTo may have snapped
        // the place to the mesh.
        if (head && !IsServed(*head) && WantsWake() && head->navAgent &&
            glm::distance(head->object().WorldPosition(), head->navAgent->Destination()) < AT_PLACE) {
            co_await WakeHead(head);
        }
        co_await NextFrame{};
    }
}

// Returns the guest so that Serve can go on with it, as FloatStorage does to hand over the item.
CustomerController& TwoSidedLineStation::ServeHead(int reward) {
    CustomerController& guest = *NextToServe();
    BeginService(guest, 100);
    guest.state = CustomerState::Done;
    Pay(guest, reward);
    const Ref<LineStation> self = this;
    guest.onCompletedAnimTimeOut.Set([self](CustomerController& who) {
        if (self) self->RemoveCustomerFromQueue(who);
    });
    return guest;
}

}  // namespace corvessa
