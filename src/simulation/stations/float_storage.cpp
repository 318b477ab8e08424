/*
 * Completes a service at the float station: the head of the line pays, gets the item as a child
 * object and is given commands to walk off and be disposed of.
 */
#include "simulation/stations/float_storage.h"

#include "simulation/characters/customer_controller.h"
#include "simulation/items/hotel_items.h"

namespace corvessa {

void FloatStorage::Serve() {
    const auto products = ProductFactory::Find();
    CustomerController& guest = ServeHead(products ? products->GetFoodReward(itemId) : 0);
    if (const auto foods = FoodFactory::Find()) {
        if (Food* carried = foods->SpawnFoodById(itemId, guest.object())) carried->object().position = {0, 0.5f};
    }
    // Without an exit point, the target is where the guest stands.
    guest.Add<MoveCommand>(PointOf(disposePos, guest.object().WorldPosition()), Ref<CommandIndexTag>{});
    guest.Add<DisposeCommand>();
}

}  // namespace corvessa
