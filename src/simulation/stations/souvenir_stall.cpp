/*
 * Sells from a counted stock to a line of guests and handles the clerk's trip that restocks it. A
 * released guest moves from the line to a pending list, and from there the customer factory takes
 * over. The stock is a number with child objects as its display, so a sale or a refill changes
 * both. The refill point never touches that number: it finds the stock through `refillMachine` and
 * calls `Refill`.
 */
#include "simulation/stations/souvenir_stall.h"

#include <memory>

#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/hotel_rules.h"
#include "simulation/level_host.h"

namespace corvessa {

void SouvenirStall::SetUpStation(const MachineData& data) {
    itemLeft = 0;
    itemMax = EffectAt(data.count, rules::ItemLevel(id));
    if (!items) return;
    for (Object* piece : items->Children()) piece->SetActive(false);
}

// A guest sent to an inactive stall skips the line: the customer factory gets it at once.
void SouvenirStall::TakeCustomer(Object& customer) {
    auto* guest = customer.Get<CustomerController>();
    if (!guest) return;
    if (!object().active()) {
        if (const auto factory = CustomerFactory::Find()) factory->TakeCustomer(*guest);
        guest->state = CustomerState::PreCheckOut;
        return;
    }
    Join(*guest);
}

std::array<float, 3> SouvenirStall::WaitPhases() const {
    const auto factory = CustomerFactory::Find();
    // The cast gives null when the factory's command is of another type; the phases are then built
    // from the reception's work time.
    const auto wait = factory ? std::dynamic_pointer_cast<WaitCommand>(factory->GetReceiptWaitCommand()) : nullptr;
    return wait ? wait->waitTimes : CustomerController::Phases(rules::WorkTime(receiptTableId), 10, 8);
}

void SouvenirStall::AfterJoin(CustomerController& guest) {
    // The callback is stored on the guest and may run after the stall is gone, so it holds a
    // handle and tests it.
    const Ref<SouvenirStall> self = this;
    guest.onWaitTimeOut.Add([self](CustomerController& who) {
        if (self) self->RemoveCustomerFromWaiting(who);
    });
}

bool SouvenirStall::CanProcessWork(int /*id*/) const {
    return itemLeft > 0 && !waitingCustomers.empty();
}

void SouvenirStall::RemoveCustomerFromQueue(CustomerController& guest) {
    guest.state = CustomerState::PreCheckOut;
    // Entries whose object is gone are swept out in the same pass.
    std::erase_if(queueCustomers,
                  [&guest](const Ref<Object>& entry) { return !entry || entry.get() == &guest.object(); });
    totalCustomer = 0;
    pendingCheckOutCustomers.emplace_back(guest);
}

void SouvenirStall::AfterLineRun() {
    // Vanished guests are dropped until one live guest is handed over. With a vanished guest, A
    // and B pending, one call drops the first, passes on A and leaves B for the next call.
    while (!pendingCheckOutCustomers.empty()) {
        const Ref<CustomerController> guest = pendingCheckOutCustomers.front();
        pendingCheckOutCustomers.erase(pendingCheckOutCustomers.begin());
        if (!guest) continue;
        if (const auto factory = CustomerFactory::Find()) factory->TakeCustomer(*guest);
        break;
    }
}

void SouvenirStall::Serve() {
    if (!waitingCustomers.empty() && waitingCustomers.front()) CompleteTakingCustomer(*waitingCustomers.front());
}

void SouvenirStall::CompleteTakingCustomer(CustomerController& customer) {
    --itemLeft;
    if (items) {
        const auto pieces = items->Children();
        // Scans from the back, so the last visible piece goes: with the first four of six showing,
        // the fourth is hidden.
        for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
            if (!(*piece)->activeSelf()) continue;
            (*piece)->SetActive(false);
            break;
        }
    }
    // The stall's own level prices the sale; the double-coin boost does not apply.
    Pay(customer, rules::IngredientGold(itemId, rules::ItemLevel(id)));
    customer.PlayAnimation(CustomerController::LIKE, false);
    customer.StopWaiting(1333);
}

void SouvenirStall::Refill() {
    // Sets the count instead of adding to it: 2 left of 6 becomes 6, and a count below 0 is wiped
    // out too.
    itemLeft = itemMax;
    if (!items) return;
    for (Object* piece : items->Children()) piece->SetActive(true);
}

void SouvenirStall::OnSelectAfterOrderMachine() {
    if (TapAllowed() && !queueCustomers.empty()) {
        const Ref<SouvenirStall> self = this;
        QueueGuardedWork([self](int item) { return self && self->CanProcessWork(item); });
    }
    // Stands outside the test above, so an empty line still gets the refill trip; when both apply,
    // the serving step is requested first.
    if (refiller) refiller->OnSelectRefiller();
}

void SouvenirRefillMachine::OnEnable() {
    const MachineData* data = rules::Machine(id);
    const LevelData* current = level::Current();
    isMachineUnlocked = data && current && current->id >= data->unlock;
}

void SouvenirRefillMachine::OnSelectRefiller() {
    if (!character) return;
    const Ref<SouvenirRefillMachine> self = this;
    character->Add<ConditionMoveCommand>(
        TargetPoint(), [self](int item) { return self && self->CharacterHaveItem(item); }, 0, indexTag);
    // Added whether or not the clerk carries the item, so `ProcessWork` has to test for it again.
    character->Add<WorkCommand>(*this);
}

bool SouvenirRefillMachine::CharacterHaveItem(int /*id*/) const {
    return character && character->HaveItem(itemId);
}

void SouvenirRefillMachine::Work() {
    Start(ProcessWork());
}

Routine SouvenirRefillMachine::ProcessWork() {
    isWorkDone = false;
    if (CharacterHaveItem(0)) CompleteWork();
    timeRemain = 0;
    co_await NextFrame{};
    isWorkDone = true;
}

void SouvenirRefillMachine::CompleteWork() {
    if (auto* stock = refillMachine ? refillMachine->Get<IRefillMachine>() : nullptr) stock->Refill();
    if (character) character->RemoveItem(itemId);
}

}  // namespace corvessa
