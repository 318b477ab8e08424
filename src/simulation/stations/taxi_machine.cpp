/*
 * Serves the head of the line, then lets guest and taxi run side by side. The guest walks to the
 * stop and holds there until the taxi sets `conditionWait`; the taxi drives in, sets that flag,
 * pauses and drives off. The taxi's routine starts on enable, before the station has filled in its
 * fields, so it must wait a frame before reading them.
 */
#include "simulation/stations/taxi_machine.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/runtime/scenes.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/items/hotel_items.h"

namespace corvessa {

void TaxiMachine::Serve() {
    const auto products = ProductFactory::Find();
    CustomerController& guest = ServeHead(products ? products->GetFoodReward(itemId) : 0);
    const Vec2 stop = PointOf(taxiWaitPos, guest.object().WorldPosition());
    if (taxiTemplate) {
        Object& made = InstantiateAt(PointOf(spawnPoint, stop), taxiTemplate);
        if (auto* taxi = made.GetInChildren<Taxi>()) {
            taxi->target = taxiWaitPos;
            taxi->disposePoint = finalPoint;
            taxi->currentCustomer = guest;
        }
    }
    // The order matters: the guest must reach the stop and wait for the taxi before the last
    // command removes it.
    guest.Add<MoveCommand>(stop, Ref<CommandIndexTag>{});
    guest.Add<WaitConditionCommand>(guest);
    guest.Add<DisposeCommand>();
}

void Taxi::OnEnable() {
    taxiMachine = Scenes::Instance().Active().GetInChildren<TaxiMachine>();
    Start(ProcessWork());
}

void Taxi::Play(std::string_view state) const {
    if (animator) animator->Play(state);
}

Routine Taxi::ProcessWork() {
    // The station sets the stop, the drive-off point and the guest after the taxi is made.
    co_await NextFrame{};
    Play("Work");
    if (target) co_await SetDestination(target->WorldPosition());
    Play("Completed");
    if (currentCustomer) currentCustomer->conditionWait = true;
    co_await Seconds{1};
    Play("Work");
    if (disposePoint) co_await SetDestination(disposePoint->WorldPosition());
    Destroy(object());
}

Routine Taxi::SetDestination(Vec2 destination) {
    Object& self = object();
    // Staying at least 0.1 away keeps the difference non-zero, which `normalize` needs.
    while (glm::distance(self.WorldPosition(), destination) >= 0.1f) {
        const Vec2 from = self.WorldPosition();
        // At speed 4, a 0.05 s frame moves the taxi 0.2 units; a 0.5 s frame would give 2 and is
        // cut to 1.
        const float step = std::min(speed * float(Time::Delta()), 1.f);
        self.SetWorldPosition(from + glm::normalize(destination - from) * step);
        co_await NextFrame{};
    }
    self.SetWorldPosition(destination);
}

}  // namespace corvessa
