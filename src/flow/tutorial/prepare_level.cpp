/*
 * Seeds a scripted level's opening situation shortly after the game start message. Handle starts a
 * routine that waits, then places the ordering guest, the dirty rooms and the waiting line, using
 * the CustomerFactory and GameController found at that moment.
 */
#include "flow/tutorial/prepare_level.h"

#include "core/messages/message_manager.h"
#include "flow/game_controller.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/rest_room.h"

namespace corvessa {
namespace {

// Both counters rise by the same amount: one ordering guest and three waiting ones add 4 to each.
void AddGuests(int count) {
    if (const auto factory = CustomerFactory::Find()) factory->totalSpawnedCustomer += count;
    if (const auto game = GameController::Find()) game->bonusCustomer += count;
}

}  // namespace

void PrepareLevelForTutorial::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnGameStart});
}

// Ends the subscription made in OnEnable, so a game start while this is disabled seeds nothing.
void PrepareLevelForTutorial::OnDisable() {
    Unsubscribe(*this);
}

void PrepareLevelForTutorial::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnGameStart) Start(Prepare());
}

Routine PrepareLevelForTutorial::Prepare() {
    co_await Seconds{0.1};
    SetCustomerOrder();
    SetDirtyRoom();
    SetCustomerWaiting();
}

void PrepareLevelForTutorial::SetCustomerOrder() {
    if (!customerController || !restRoom) return;
    CustomerController& guest = *customerController;
    // Guest and room are linked and both states set before DoOrders runs, so it finds an occupied
    // room with its guest.
    restRoom->currentCustomer = guest;
    guest.state = CustomerState::Ordering;
    AddGuests(1);
    if (const auto factory = CustomerFactory::Find()) factory->activeCustomers.emplace_back(guest);
    restRoom->state = RoomState::Occupied;
    restRoom->DoOrders();
}

void PrepareLevelForTutorial::SetDirtyRoom() {
    for (const auto& room : dirtyRooms) {
        if (room) room->MakeRoomDirty();
    }
}

void PrepareLevelForTutorial::SetCustomerWaiting() {
    if (waitingCustomers.empty()) return;
    AddGuests(int(waitingCustomers.size()));
    const auto factory = CustomerFactory::Find();
    for (const auto& guest : waitingCustomers) {
        if (!guest || !factory) continue;
        factory->activeCustomers.emplace_back(guest);
        // The guest is listed as active and put in its check-in state before the factory takes it.
        guest->state = CustomerState::PreCheckIn;
        factory->TakeCustomer(*guest);
    }
    // Sent once, after the whole line is placed, not for each guest.
    Announce(YarroMessageType::OnDataChange);
}

}  // namespace corvessa
