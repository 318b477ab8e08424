/*
 * Runs the garden's line on top of LineStation: guests join, the head is served and pays, and
 * leaving the line leads on to ordering.
 */
#include "simulation/stations/flower_garden.h"

#include "simulation/characters/customer_controller.h"
#include "simulation/items/hotel_items.h"

namespace corvessa {

void FlowerGarden::TakeCustomer(Object& customer) {
    if (auto* guest = customer.Get<CustomerController>()) Join(*guest);
}

Vec2 FlowerGarden::FirstWalkTarget(int n) {
    return LineSlot(n - 1) + Vec2{0.2f, 0};
}

// Keeps UpdateQueue from waking a head that is in another state.
bool FlowerGarden::HeadReady(const CustomerController& head) const {
    return head.state == CustomerState::PreOrder;
}

void FlowerGarden::Serve() {
    CustomerController& guest = *NextToServe();
    BeginService(guest, 100);
    const auto products = ProductFactory::Find();
    Pay(guest, products ? products->GetFoodReward(itemId) : 0);
}

void FlowerGarden::RemoveCustomerFromQueue(CustomerController& guest) {
    LineStation::RemoveCustomerFromQueue(guest);
    SendToOrders(guest);
}

// Holds a Ref because the guest may be destroyed during the wait.
Async FlowerGarden::SendToOrders(Ref<CustomerController> guest) {
    co_await Milliseconds{100};
    if (guest) guest->state = CustomerState::Ordering;
}

}  // namespace corvessa
