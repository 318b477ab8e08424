#pragma once

#include <array>
#include <vector>

#include "core/messages/message.h"
#include "engine/graphics/sprite_renderer.h"
#include "simulation/stations/machine_base.h"

namespace corvessa {

class CustomerController;
class HotelProduct;

enum class RoomState { Idle, Occupied, Dirt };

/// A guest room. The player seats the guest at the head of the check-in line by tapping the line and then a free
/// room; the room pays the check-in reward and runs the stay: an optional pre-order station, then the guest's orders
/// one after another, each with a patience clock that the room keeps itself. The clerk serves an order by bringing the
/// item and tapping the room. After the last order the guest sleeps and leaves, and the room is dirty until the clerk
/// brings the cleaning item.
class RestRoom : public MachineBase, public IMessageHandle {
public:
    int cleanRoomId = 0;
    int cleanItemId = 0;
    RoomState state = RoomState::Idle;
    float timeEslapse = 0;
    Ref<RoundClockController> clock;
    Ref<Object> arrowEffect, trash, doorKnob;
    Template cleanEffectTemplate, sleepEffectTemplate, tidyEffectTemplate;
    /// For a free room, and for one in use.
    std::array<Color, 2> fxRoomColors{};
    Ref<SpriteRenderer> fxRoom;
    Ref<Object> door;
    const AudioClip* takeRoomClip = nullptr;
    bool hasRestAnim = false;
    Ref<CustomerController> currentCustomer;
    std::array<float, 3> waitTimes{};
    int currentActiveOrder = -1;
    int currentOrderIndex = 0;
    std::vector<bool> ordersRecord;
    Ref<HotelProduct> activeProp;
    Ref<Object> activeEffect;
    float workTimeEslapse = 0;

    void InitMachine();
    void Handle(const Message& message) override;
    void OnSelectRoom();
    void DoOrders();
    void Work() override;
    bool AssistantHaveItem(int itemId) const;
    void CompleteWork() override;
    void MakeRoomDirty();
    void CloseDoor(bool isClosing);
    void ShowFocusEffect(bool visibility);
    void SetWaitingRed();
    bool IsFree() const { return state == RoomState::Idle; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnSelected() override { OnSelectRoom(); }

private:
    Routine CustomerTakeRoom(Ref<CustomerController> customer);
    Routine IterateOrders();
    Routine Order();
    Routine ProcessOrderWork();
    Routine ProcessCleanUpWork();
    void SpawnEffect(const Template& effect, Vec2 at, float seconds);
    float Green() const;

    bool boredShown = false;
};

}  // namespace corvessa
