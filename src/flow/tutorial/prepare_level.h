#pragma once

#include <vector>

#include "core/messages/message.h"
#include "engine/runtime/component.h"

namespace corvessa {

class CustomerController;
class RestRoom;

/// In the scene of a scripted level: at the level's start it seeds a prepared situation, of a guest already ordering
/// in a room, rooms that are dirty and guests already waiting in the check-in line. Those guests count both as spawned
/// and as extra guests of the level.
class PrepareLevelForTutorial : public Component, public IMessageHandle {
public:
    Ref<CustomerController> customerController;
    std::vector<Ref<CustomerController>> waitingCustomers;
    Ref<RestRoom> restRoom;
    std::vector<Ref<RestRoom>> dirtyRooms;

    void OnEnable() override;
    void OnDisable() override;
    /// `OnGameStart`: 0.1 s of game time later, so that the level's own start has run, the three in order.
    void Handle(const Message& message) override;

    /// Needs both the guest and its room; without them it does nothing.
    void SetCustomerOrder();
    void SetDirtyRoom();
    void SetCustomerWaiting();

private:
    Routine Prepare();
};

}  // namespace corvessa
