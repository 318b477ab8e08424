#pragma once

#include <memory>
#include <vector>

#include "core/messages/message.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/singleton.h"
#include "simulation/commands/command.h"

namespace corvessa {

class AssistantCharacter;
class CustomerController;
class IAfterCheckOutMachine;
class IAfterOrderMachine;
class IPreCheckInMachine;
class IPreOrderMachine;
class RestRoom;

/// A guest's look, and how to make it.
struct CustomerTemplate {
    int id = 0;
    Template build;
};

/// Brings the level's guests into the hotel and runs the two reception lines: spawns one guest per record, paced by
/// the records' delays and held back while too many wait to check in; keeps the lines in order and marks their heads;
/// answers taps on the lines; finds the stations of the optional stages; and counts guests for the level loop.
class CustomerFactory : public Singleton<CustomerFactory>, public IMessageHandle {
public:
    Ref<IPreOrderMachine> PreOrderMachine;
    Ref<IAfterOrderMachine> AfterOrderMachine;
    Ref<IPreCheckInMachine> PreCheckInMachine;
    Ref<IAfterCheckOutMachine> AfterCheckOutMachine;
    int receiptTableId = 0;
    Vec2 spawnPos{0}, disposePos{0}, targetPos{0}, targetOutPos{0}, clerkPos{0};
    std::vector<CustomerTemplate> customerTemplates;
    const AudioClip *guestCheckInClip = nullptr, *guestCheckOutClip = nullptr;
    Ref<AssistantCharacter> clerkCharacter;
    int totalCompletedCustomer = 0, totalSpawnedCustomer = 0;
    bool isRoomEffectActive = false;
    double timeStamp = 0;
    std::vector<Ref<RestRoom>> restRooms;
    std::vector<Ref<CustomerController>> activeCustomers;
    std::vector<Ref<CustomerController>> queueCustomers, waitingCustomers, queueOutCustomers, waitingOutCustomers;
    std::vector<Ref<CustomerController>> uncheckedCustomer;
    std::vector<int> customerIds;
    int totalQueueIn = 0, totalQueueOut = 0;

    void StartSpawn() { StartSpawnLoop(0); }
    void SpawnCustomers(int total) { StartSpawnLoop(total); }
    /// Leaves the loops that are running going on.
    void StopSpawn() {}

    void TakeCustomer(CustomerController& guest);
    std::shared_ptr<Command> GetMoveOutCommand();
    std::shared_ptr<Command> GetReceiptWaitCommand() const;
    void AddCustomerToQueue(Object& guest);
    void RemoveCustomerFromQueue(CustomerController& guest);
    void AddCustomerToWaiting(CustomerController& guest);
    void RemoveCustomerFromWaiting(CustomerController& guest);
    void AddCustomerToUnchecked(CustomerController& guest);
    void RemoveCustomerFromUnchecked(CustomerController& guest);
    int GetQueueIndex(const Object& guest) const;
    void DisposeCustomer(CustomerController& guest);

    /// While the rooms are lit and a guest waits to check in: the first of them.
    CustomerController* ActiveCustomer() const;
    const std::vector<Ref<CustomerController>>& ActiveCustomers() const { return activeCustomers; }
    Vec2 SpawnPos() const { return spawnPos; }
    void SetRoomFocusEffect(bool visibility);

    void OnSelectCheckInLine();
    Async OnSelectCheckOutLine();
    void InitMachines();

    void OnRegistered() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Handle(const Message& message) override;

private:
    void StartSpawnLoop(int total);
    Routine SpawnLoop(int total);
    Routine SpawnCustomer(int index);
    Routine LineRoutine();
    void PlaceLine(const std::vector<Ref<CustomerController>>& line, Vec2 head, float step);
};

}  // namespace corvessa
