/*
 * Spawns the level's guests, gives them their plans and runs the check-in and check-out lines.
 * `SpawnLoop` starts a `SpawnCustomer` for each guest, which hands the new guest to the
 * pre-check-in station or straight to `TakeCustomer`. Each line has two lists: the queue holds
 * those standing in it, the waiting list those whose wait has begun, in that order. `LineRoutine`
 * places both queues every frame and marks the first waiting guest, while taps act on that same
 * guest. `uncheckedCustomer` ties the ends together: its size holds back spawning, so guests must
 * be taken off it when they leave.
 */
#include "simulation/customers/customer_factory.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "engine/base/random.h"
#include "engine/runtime/runtime.h"
#include "engine/world/nav_agent.h"
#include "engine/world/nav_mesh.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/hotel_rules.h"
#include "simulation/level_host.h"
#include "simulation/stations/machine_base.h"
#include "simulation/stations/rest_room.h"

namespace corvessa {
namespace {

// Also drops entries whose object is gone, so every removal tidies the list as well.
template <class T>
void Erase(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&item](const Ref<T>& entry) { return entry.get() == &item || !entry; });
}

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T& item) {
    return std::ranges::any_of(list, [&item](const Ref<T>& entry) { return entry.get() == &item; });
}

void Play(const AudioClip* clip) {
    if (const auto audio = AudioController::Find(); audio && clip) audio->PlaySfx(clip);
}

/// Puts the waiting guests first in their line, in the order in which they began to wait.
void OrderLine(std::vector<Ref<CustomerController>>& line, const std::vector<Ref<CustomerController>>& waiting) {
    // Going from the last waiting guest to the first, each is swapped into the slot of its own
    // rank. Line A B C with C, A waiting: A goes to slot 1, giving B A C, then C to slot 0, giving
    // C A B. Guests not yet waiting end up behind.
    for (int k = int(waiting.size()) - 1; k >= 0; --k) {
        if (k >= int(line.size()) || line[std::size_t(k)] == waiting[std::size_t(k)]) continue;
        for (int j = int(line.size()) - 1; j >= 0; --j) {
            if (line[std::size_t(j)] == waiting[std::size_t(k)]) {
                std::swap(line[std::size_t(j)], line[std::size_t(k)]);
                break;
            }
        }
    }
}

}  // namespace

void CustomerFactory::OnRegistered() {
    activeCustomers.clear();
    queueCustomers.clear();
    waitingCustomers.clear();
    queueOutCustomers.clear();
    waitingOutCustomers.clear();
    uncheckedCustomer.clear();
    customerIds.clear();
}

void CustomerFactory::OnEnable() {
    Subscribe(*this,
              {YarroMessageType::OnCustomerBecameFirst, YarroMessageType::OnCustomerCheckin,
               YarroMessageType::OnCustomerCheckout, YarroMessageType::OnGameStart, YarroMessageType::OnGameEnd});
    InitMachines();
}

void CustomerFactory::OnDisable() {
    Unsubscribe(*this);
}

void CustomerFactory::OnFirstFrame() {
    // Rebuilt from the active scene, so rooms of an earlier scene do not stay in the list.
    restRooms.clear();
    for (RestRoom* room : Scenes::Instance().Active().GetAllInChildren<RestRoom>()) restRooms.emplace_back(room);
    customerIds.clear();
    for (const auto& look : customerTemplates) customerIds.push_back(look.id);
}

void CustomerFactory::InitMachines() {
    for (MachineBase* station : Scenes::Instance().Active().GetAllInChildren<MachineBase>()) {
        // Inactive stations are passed over, so an optional stage that is switched off leaves its
        // reference unset by this scan.
        if (!station->object().active()) continue;
        // The order of the tests matters: a station with several of these interfaces is filed
        // under the first match only. Of two stations of one kind, the later one found is kept.
        if (auto* gate = dynamic_cast<IPreCheckInMachine*>(station)) {
            PreCheckInMachine = gate;
        } else if (auto* garden = dynamic_cast<IPreOrderMachine*>(station)) {
            PreOrderMachine = garden;
        } else if (auto* stall = dynamic_cast<IAfterOrderMachine*>(station)) {
            AfterOrderMachine = stall;
        } else if (auto* exit = dynamic_cast<IAfterCheckOutMachine*>(station)) {
            AfterCheckOutMachine = exit;
        }
    }
}

void CustomerFactory::Handle(const Message& message) {
    switch (message.type) {
        case YarroMessageType::OnGameStart:
            totalCompletedCustomer = totalSpawnedCustomer = 0;
            // Runs until the game ends; without it guests get no slots and no head is marked.
            Start(LineRoutine());
            break;
        case YarroMessageType::OnGameEnd:
            queueCustomers.clear();
            waitingCustomers.clear();
            activeCustomers.clear();
            // `LineRoutine` loops forever, so it has to be stopped from outside.
            StopAllRoutines();
            break;
        case YarroMessageType::OnCustomerBecameFirst:
        case YarroMessageType::OnCustomerCheckin:
        case YarroMessageType::OnCustomerCheckout: {
            const Vec2* guest = message.Find<Vec2>();
            // The message must carry the guest's position, or the clerk cannot tell which way to
            // turn.
            if (!guest || !clerkCharacter || !clerkCharacter->CanAddCommand()) break;
            const Vec2 clerk = clerkCharacter->object().WorldPosition();
            // The clerk greets only from its place at the desk, within 0.2 of `clerkPos`.
            if (glm::distance(clerk, clerkPos) > 0.2f) break;
            clerkCharacter->Add<NullCommand>();
            // Mirrored when the guest stands to the clerk's right.
            clerkCharacter->Add<AnimateCommand>(std::string(AssistantCharacter::GREET), clerk.x < guest->x);
            break;
        }
        default: break;
    }
}

void CustomerFactory::StartSpawnLoop(int total) {
    Start(SpawnLoop(total));
}

Routine CustomerFactory::SpawnLoop(int total) {
    const LevelData* current = level::Current();
    if (!current || current->customers.empty()) co_return;
    const int records = int(current->customers.size());
    // Zero or less means one guest per record, which is how `StartSpawn` asks for the whole level.
    if (total <= 0) total = records;
    for (int i = 0; i < total; ++i) {
        // Asked for more guests than the level has, the loop goes round the records again.
        const CustomerData& record = current->customers[std::size_t(i % records)];
        // Each delay counts from the end of the previous guest's turn, not from the start of the
        // level, so time spent held back below pushes all later guests back.
        co_await Seconds{record.appearDelay};
        // A non-zero limit from the help rules replaces the level's own. With a limit of 4, a
        // fifth guest is held until one of the four leaves `uncheckedCustomer`.
        const int helped = rules::Help().maxQueue;
        const int maxLine = helped != 0 ? helped : current->maxQueueCount;
        while (int(uncheckedCustomer.size()) >= maxLine) co_await NextFrame{};
        // With 5 records and 7 guests asked for, the last two use records 0 and 1.
        Start(SpawnCustomer(i % records));
    }
}

Routine CustomerFactory::SpawnCustomer(int index) {
    // Counted before the checks below, so a turn that ends without a guest still counts as
    // spawned.
    ++totalSpawnedCustomer;
    const LevelData* current = level::Current();
    if (customerIds.empty() || !current) co_return;
    // A fallback drawn from all looks; it stands only when the active guests wear every one of
    // them.
    int look = customerIds[std::size_t(Random().Int(0, int(customerIds.size())))];
    std::vector<int> candidates = customerIds;
    for (const auto& guest : activeCustomers) {
        if (!guest) continue;
        // Each active guest takes its look out of the draw, so with looks 1, 2, 3 and guests
        // wearing 1 and 3, only 2 is left.
        if (const auto worn = std::ranges::find(candidates, guest->id); worn != candidates.end())
            candidates.erase(worn);
    }
    if (!candidates.empty()) look = candidates[std::size_t(Random().Int(0, int(candidates.size())))];
    const auto made = std::ranges::find(customerTemplates, look, &CustomerTemplate::id);
    if (made == customerTemplates.end()) co_return;

    const CustomerData record = current->customers[std::size_t(index)];
    CustomerController& guest = InstantiateAt(spawnPos, [&](Object& parent) -> CustomerController& {
        Object& top = made->build(parent);
        auto& controller = top.Need<CustomerController>();
        // Record and look are filled in while the guest is being built, before the plan that
        // depends on them is made.
        controller.customerData = record;
        controller.id = look;
        return controller;
    });
    activeCustomers.emplace_back(guest);
    uncheckedCustomer.emplace_back(guest);
    // The guest may be destroyed during the frame's pause; the `Ref` shows that, where the plain
    // reference would dangle.
    const Ref<CustomerController> spawned = guest;
    co_await NextFrame{};
    if (!spawned) co_return;
    if (record.preCheckIn > 0 && PreCheckInMachine) {
        PreCheckInMachine->TakeCustomer(*spawned);
    } else {
        // Must come before the plan runs: `AddCustomerToQueue` puts a guest in the check-in line
        // only in this state.
        spawned->state = CustomerState::PreCheckIn;
        TakeCustomer(*spawned);
    }
}

void CustomerFactory::TakeCustomer(CustomerController& guest) {
    // The walk first heads 3 units left of the line's head; once the guest has joined, `PlaceLine`
    // redirects it to its slot. The steps after the wait lead a guest out of the hotel if nothing
    // changes its plan.
    guest.Add<MoveToQueueCommand>(targetPos + Vec2{-3, 0});
    guest.AddCommand(GetReceiptWaitCommand());
    guest.AddCommand(GetMoveOutCommand());
    guest.Add<DisposeCommand>();
    // The callbacks can outlive the factory, so they hold a `Ref` and test it instead of capturing
    // `this`.
    const Ref<CustomerFactory> self = this;
    guest.onWaitTimeOut.Add([self](CustomerController& who) {
        if (self) self->RemoveCustomerFromWaiting(who);
    });
    // Leaving the waiting list and leaving the line are separate events: the guest keeps its slot
    // until this one, which also frees its place for the next spawn.
    guest.onCompletedAnimTimeOut.Add([self](CustomerController& who) {
        if (!self) return;
        self->RemoveCustomerFromUnchecked(who);
        self->RemoveCustomerFromQueue(who);
    });
}

std::shared_ptr<Command> CustomerFactory::GetMoveOutCommand() {
    const Ref<CustomerFactory> self = this;
    // Runs as the walk out begins, so the next guest can spawn while this one is still on its way
    // to the exit.
    return std::make_shared<MoveCommand>(disposePos, [self](Object& actor) {
        if (auto* guest = actor.Get<CustomerController>(); guest && self) self->RemoveCustomerFromUnchecked(*guest);
    });
}

std::shared_ptr<Command> CustomerFactory::GetReceiptWaitCommand() const {
    // The work time is read when the command is made, so a later change of it does not alter a
    // wait already planned.
    return std::make_shared<WaitCommand>(clerkPos, CustomerController::Phases(rules::WorkTime(receiptTableId), 10, 8));
}

void CustomerFactory::AddCustomerToQueue(Object& actor) {
    auto* guest = actor.Get<CustomerController>();
    if (!guest) return;
    // Guests in any other state join neither line.
    if (guest->state == CustomerState::PreCheckIn) queueCustomers.emplace_back(guest);
    if (guest->state == CustomerState::PreCheckOut) queueOutCustomers.emplace_back(guest);
}

void CustomerFactory::RemoveCustomerFromQueue(CustomerController& guest) {
    Erase(queueCustomers, guest);
    Erase(queueOutCustomers, guest);
}

void CustomerFactory::AddCustomerToWaiting(CustomerController& guest) {
    Play(guestCheckInClip);
    if (guest.state == CustomerState::PreCheckIn) {
        waitingCustomers.emplace_back(guest);
        // Sorted at once, so a guest who began to wait earlier stands ahead of one who merely
        // joined the line earlier.
        OrderLine(queueCustomers, waitingCustomers);
    } else if (guest.state == CustomerState::PreCheckOut) {
        waitingOutCustomers.emplace_back(guest);
        OrderLine(queueOutCustomers, waitingOutCustomers);
    }
}

void CustomerFactory::RemoveCustomerFromWaiting(CustomerController& guest) {
    if (Contains(waitingCustomers, guest)) {
        Erase(waitingCustomers, guest);
        // Zero tells `LineRoutine` that no head is marked, so it marks the first waiting guest on
        // its next pass.
        totalQueueIn = 0;
    }
    if (Contains(waitingOutCustomers, guest)) {
        Erase(waitingOutCustomers, guest);
        totalQueueOut = 0;
    }
}

void CustomerFactory::AddCustomerToUnchecked(CustomerController& guest) {
    uncheckedCustomer.emplace_back(guest);
}

void CustomerFactory::RemoveCustomerFromUnchecked(CustomerController& guest) {
    Erase(uncheckedCustomer, guest);
}

// Gives the place counted from the head, 0 being first, or -1 outside both lines. The number does
// not tell which line it belongs to; check-in is searched first.
int CustomerFactory::GetQueueIndex(const Object& guest) const {
    for (const auto* line : {&queueCustomers, &queueOutCustomers}) {
        for (std::size_t i = 0; i < line->size(); ++i) {
            if ((*line)[i] && &(*line)[i]->object() == &guest) return int(i);
        }
    }
    return -1;
}

void CustomerFactory::DisposeCustomer(CustomerController& guest) {
    ++totalCompletedCustomer;
    // Taken off the lists before the object is destroyed, while the reference is still valid to
    // compare.
    Erase(activeCustomers, guest);
    Erase(uncheckedCustomer, guest);
    Destroy(guest.object());
}

// Null also when the first waiting guest no longer exists, so callers must test the result.
CustomerController* CustomerFactory::ActiveCustomer() const {
    return isRoomEffectActive && !waitingCustomers.empty() ? waitingCustomers.front().get() : nullptr;
}

void CustomerFactory::SetRoomFocusEffect(bool visibility) {
    // Every call restarts the timer, so another tap on the line keeps the rooms lit for longer.
    timeStamp = Time::Now();
    isRoomEffectActive = visibility;
    for (const auto& room : restRooms) {
        if (room) room->ShowFocusEffect(visibility);
    }
}

void CustomerFactory::OnUpdate() {
    if (isRoomEffectActive && Time::Now() - timeStamp > 2) SetRoomFocusEffect(false);
}

// Spreads the line along x from `head`, snapping each slot to the floor. With the head at x = 10
// and a step of -0.5, the slots are 10, 9.5 and 9. An empty entry is skipped but still takes up a
// slot.
void CustomerFactory::PlaceLine(const std::vector<Ref<CustomerController>>& line, Vec2 head, float step) {
    const NavMesh* mesh = NavMesh::Current();
    if (!mesh) return;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!line[i] || !line[i]->navAgent) continue;
        if (const auto slot = mesh->Nearest(head + Vec2{step * float(i), 0}, 4))
            line[i]->navAgent->SetDestination(*slot);
    }
}

Routine CustomerFactory::LineRoutine() {
    while (true) {
        // Removed before placing, so the guests behind a vanished one move up in the same frame.
        std::erase_if(queueCustomers, [](const auto& guest) { return !guest; });
        std::erase_if(queueOutCustomers, [](const auto& guest) { return !guest; });
        PlaceLine(queueCustomers, targetPos, -0.5f);
        // `totalQueueIn` works as a latch: marking the head sets it to the number waiting, and
        // while it is not zero the head is not marked again. With three waiting it becomes 3 and
        // stays so when a fourth joins, until a removal from the waiting list resets it.
        if (totalQueueIn == 0 && !queueCustomers.empty() && !waitingCustomers.empty() && waitingCustomers.front() &&
            Contains(queueCustomers, *waitingCustomers.front())) {
            totalQueueIn = int(waitingCustomers.size());
            CustomerController& head = *waitingCustomers.front();
            head.ChangeClockType(true);
            head.SpawnProductById(head.customerData.roomId);
        }
        // The check-out line grows the other way, to the right of its head.
        PlaceLine(queueOutCustomers, targetOutPos, 0.5f);
        if (totalQueueOut == 0 && !queueOutCustomers.empty() && !waitingOutCustomers.empty() &&
            waitingOutCustomers.front() && Contains(queueOutCustomers, *waitingOutCustomers.front())) {
            totalQueueOut = int(waitingOutCustomers.size());
            CustomerController& head = *waitingOutCustomers.front();
            head.ChangeClockType(true);
            head.SpawnProductById(190);
        }
        co_await NextFrame{};
    }
}

void CustomerFactory::OnSelectCheckInLine() {
    if (waitingCustomers.empty() || queueCustomers.empty()) return;
    CustomerController* first = waitingCustomers.front().get();
    // The first waiting guest must also still stand in the line, since the two lists are emptied
    // separately.
    if (!first || first->state != CustomerState::PreCheckIn || !Contains(queueCustomers, *first)) return;
    SetRoomFocusEffect(true);
    const bool freeRoom =
        std::ranges::any_of(restRooms, [](const Ref<RestRoom>& room) { return room && room->IsFree(); });
    // The rooms light up even when none is free; the clerk's bubble then tells the player why no
    // guest can be sent.
    if (!freeRoom && clerkCharacter) clerkCharacter->ThrowBubble(BubbleType::NOROOM, 0);
}

Async CustomerFactory::OnSelectCheckOutLine() {
    if (waitingOutCustomers.empty() || queueOutCustomers.empty()) co_return;
    const Ref<CustomerController> guest = waitingOutCustomers.front();
    if (!guest || guest->state != CustomerState::PreCheckOut || !Contains(queueOutCustomers, *guest)) co_return;
    Play(guestCheckOutClip);
    // Done before the pause, so another tap meanwhile finds the next waiting guest instead of
    // checking this one out twice.
    RemoveCustomerFromWaiting(*guest);
    guest->StopWaiting(1300);
    guest->state = CustomerState::AfterCheckOut;
    guest->PlayAnimation(CustomerController::LEAVE, false);
    Announce(YarroMessageType::OnCustomerCheckout, {guest->object().WorldPosition()});
    co_await Milliseconds{1400};
    // The guest may have gone during the 1.4 seconds, and its plan must not be touched then.
    if (!guest) co_return;
    if (guest->customerData.postOrder > 0 && AfterCheckOutMachine) AfterCheckOutMachine->TakeCustomer(*guest);
    // Added after the optional station has taken the guest, so the way out comes behind steps
    // already in the plan.
    guest->AddCommand(GetMoveOutCommand());
    guest->Add<DisposeCommand>();
}

}  // namespace corvessa
