/*
 * Guests enter through TakeCustomer, which passes them straight to the customer factory while the
 * gate's object is inactive and otherwise puts them in the gate's own line. Serve fills a
 * countdown that OnUpdate drains, and PassHead lets the head through while that countdown is above
 * zero. CompleteTakingCustomer then takes the payment and hands the guest to the factory after two
 * waits.
 */
#include "simulation/stations/welcome_gate.h"

#include <algorithm>

#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/hotel_rules.h"

namespace corvessa {

void WelcomeGate::SetUpStation(const MachineData& data) {
    timeLeft = 0;
    timeActiveMax = float(EffectAt(data.count, rules::ItemLevel(id)));
    PlayGate("Idle");
}

void WelcomeGate::PlayGate(std::string_view state) const {
    if (gate) gate->PlayAnimation(state);
}

void WelcomeGate::TakeCustomer(Object& customer) {
    auto* guest = customer.Get<CustomerController>();
    if (!guest) return;
    if (!object().active()) {
        guest->state = CustomerState::PreCheckIn;
        if (const auto factory = CustomerFactory::Find()) factory->TakeCustomer(*guest);
        return;
    }
    Join(*guest);
}

void WelcomeGate::AfterJoin(CustomerController& guest) {
    // A guest who gives up at the gate leaves the hotel.
    if (const auto factory = CustomerFactory::Find()) guest.AddCommand(factory->GetMoveOutCommand());
    guest.Add<DisposeCommand>();
}

bool WelcomeGate::HeadReady(const CustomerController& head) const {
    // CompleteTakingCustomer raises this count ahead of its first wait, so a guest on the way
    // through is not ready a second time.
    return head.preCheckInCompleted == 0;
}

bool WelcomeGate::PassHead(CustomerController& head) {
    if (!IsOpen()) return false;
    head.StopWaiting(1300);
    CompleteTakingCustomer(head);
    return true;
}

Async WelcomeGate::CompleteTakingCustomer(Ref<CustomerController> customer) {
    if (!customer) co_return;
    customer->preCheckInCompleted += 1;
    RemoveCustomerFromWaiting(*customer);
    // The gate's own level prices the pass; the double-coin boost does not apply.
    Pay(*customer, rules::IngredientGold(itemId, rules::ItemLevel(id)));
    co_await Milliseconds{100};
    // The guest may be destroyed during a wait, so the reference is tested again after each one.
    if (!customer) co_return;
    customer->PlayAnimation(CustomerController::LIKE, false);
    customer->state = CustomerState::PreCheckIn;
    co_await Milliseconds{1233};
    if (!customer) co_return;
    if (const auto factory = CustomerFactory::Find()) factory->TakeCustomer(*customer);
}

void WelcomeGate::Serve() {
    // The time is set, not added: serving with 3 of 10 seconds left gives 10, not 13.
    timeLeft = timeActiveMax;
    PlayGate("Work");
}

void WelcomeGate::OnUpdate() {
    // Covers both -1 before set-up and a closed gate, so the closing steps below run once per
    // opening, in the frame that reaches zero.
    if (timeLeft <= 0) return;
    timeLeft -= float(Time::Delta());
    if (clock) clock->SetFillAmount(timeActiveMax > 0 ? std::clamp(timeLeft / timeActiveMax, 0.f, 1.f) : 0.f, false);
    if (timeLeft > 0) return;
    if (clock) {
        clock->SetFillAmount(1, false);
        clock->HideClock();
    }
    PlayGate("Idle");
}

}  // namespace corvessa
