/*
 * Builds one small hotel in code and lets a test play it: it taps things, steps frames and looks
 * at the first guest. The whole tree goes up in a single `BuildWhole` call, so components can be
 * linked by id and by reference before their hooks run. The references stay empty until then,
 * which is why `Build` must come before taps and before looking for a guest, and stations added by
 * a test belong in its `more` callback.
 */
#pragma once

#include <functional>

#include <fmt/format.h>

#include "core/config/level_data_controller.h"
#include "engine/input/pointer_handler.h"
#include "engine/world/nav_agent.h"
#include "engine/world/nav_mesh.h"
#include "engine/world/triggers.h"
#include "flow/game_controller.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/items/hotel_items.h"
#include "simulation/stations/producers.h"
#include "simulation/stations/rest_room.h"
#include "simulation/stations/supply_stations.h"
#include "support/game_test.h"

namespace corvessa {

inline Object& Plain(Object& parent) {
    return parent.AddChild("Picture");
}

/// A hotel of the first hotel's items without pictures: one room, the oven, the cleaning trolley, the desk and the
/// clerk, on an open floor. Taps go through the things' touch areas, as a finger's do.
class HotelTest : public GameTest {
protected:
    LevelData level{.chapter = 1, .id = 5, .limitTime = 200, .objectiveId = 0, .objective = 20, .maxQueueCount = 3};

    Ref<GameController> game;
    Ref<CustomerFactory> factory;
    Ref<AssistantCharacter> clerk;
    Ref<RestRoom> room;
    Ref<KebabMachine> oven;
    Ref<CleanRoom> trolley;

    /// `more` adds to the hotel before any of its hooks run.
    void Build(const std::function<void(Object& root)>& more = {}) {
        // The controller gets the address of the fixture's own `level`, so a change a test makes
        // to it is seen there.
        LevelDataController::Instance()->currentLevel = &level;
        BuildWhole([this, &more] {
            Object& root = scene();
            root.AddChild("Floor").Add<NavMesh>(FloorPlan{.floors = {Rect{{-10, -5}, {10, 5}}}});
            game = root.AddChild("GameController").Add<GameController>();
            auto& foods = root.AddChild("Foods").Add<FoodFactory>();
            auto& products = root.AddChild("Products").Add<ProductFactory>();
            // Both factories get the same list, so an id is found in either one. A row holds the
            // id, the ingredients and, for some, the type: 2420 takes 1110 and 1310.
            for (const FoodBaseData& made :
                 {FoodBaseData{1100, {1110}, FoodType::Food}, FoodBaseData{1050, {}}, FoodBaseData{1010, {}},
                  FoodBaseData{190, {}}, FoodBaseData{1200, {1210}, FoodType::Drink},
                  FoodBaseData{2420, {1110, 1310}, FoodType::Food}}) {
                foods.foodTemplates.push_back({made, Plain});
                products.foodTemplates.push_back({made, Plain});
            }
            root.AddChild("Orders").Add<OrderFactory>();

            Object& clerkObject = root.AddChild("Clerk", {0, -1.5f});
            clerkObject.tag = "Clerk";
            clerkObject.Add<NavAgent>(6.f);
            clerk = clerkObject.Add<AssistantCharacter>();
            clerk->commandRatio = 2;
            clerk->hands = {clerkObject.AddChild("Left"), clerkObject.AddChild("Right")};
            clerk->bubble = clerkObject.AddChild("Bubble", {0, 1.7f});

            Object& roomObject = root.AddChild("Room", {-6, 2});
            room = roomObject.Add<RestRoom>();
            room->id = 1010;
            // These must match the trolley's `id` and `itemId`, 1050 below, so that the room asks
            // for what the trolley gives.
            room->cleanRoomId = room->cleanItemId = 1050;
            room->character = clerk;
            // Relative to the room: {-6, 2} plus {1, -0.5} puts the mat at {-5, 1.5}.
            room->target = roomObject.AddChild("Mat", {1, -0.5f});
            roomObject.Add<Selectable>(Rect::Around({0, 0}, {4, 2.5f}));

            Object& ovenObject = root.AddChild("Oven", {-2, 1.5f});
            ovenObject.AddChild("Locked");
            ovenObject.AddChild("Unlocked");
            oven = ovenObject.Add<KebabMachine>();
            oven->id = oven->itemId = 1100;
            oven->character = clerk;
            ovenObject.Add<Selectable>(Rect::Around({0, 0}, {1.5f, 1.5f}));

            Object& trolleyObject = root.AddChild("Trolley", {3, 1.5f});
            trolleyObject.AddChild("Locked");
            trolleyObject.AddChild("Unlocked");
            trolley = trolleyObject.Add<CleanRoom>();
            trolley->id = trolley->itemId = 1050;
            trolley->character = clerk;
            trolleyObject.Add<Selectable>(Rect::Around({0, 0}, {1.5f, 1.5f}));

            factory = root.AddChild("Factory").Add<CustomerFactory>();
            factory->receiptTableId = 1000;
            // Guests cross the floor from left to right along y = -3, in front of the clerk at y =
            // -1.5. Each point has to lie on the floor laid above, x from -10 to 10 and y from -5
            // to 5, because guests walk by its nav mesh.
            factory->spawnPos = {-9, -3};
            factory->disposePos = {9, -3};
            factory->targetPos = {-2, -3};
            factory->targetOutPos = {2, -3};
            factory->clerkPos = {0, -1.5f};
            factory->clerkCharacter = clerk;
            factory->customerTemplates.push_back({0, [](Object& parent) -> Object& {
                                                      Object& guest = parent.AddChild("Guest");
                                                      guest.Add<NavAgent>(4.f);
                                                      guest.Add<Collider>(Collider::Kind::Body,
                                                                          Rect::Around({}, {0.4f, 0.3f}));
                                                      guest.Add<CustomerController>().commandLength = 6;
                                                      return guest;
                                                  }});
            // Last, so that `more` finds the clerk, the stations and the factory already set;
            // `AddStation` reads `clerk`.
            if (more) more(root);
        });
    }

    /// A station of the first hotel with its two looks and a touch area, worked by the clerk.
    template <class Station>
    Station& AddStation(Object& root, int id, Vec2 at) {
        // The name comes from the id, so 1200 gives `Station1200`. Only id and clerk are set here;
        // the caller sets the rest, such as an item id, on the returned station.
        Object& stationObject = root.AddChild(fmt::format("Station{}", id), at);
        stationObject.AddChild("Locked");
        stationObject.AddChild("Unlocked");
        auto& station = stationObject.Add<Station>();
        station.id = id;
        station.character = clerk;
        stationObject.Add<Selectable>(Rect::Around({0, 0}, {1.5f, 1.5f}));
        return station;
    }

    // Calls the touch area's callback directly, without a hit test, so where the thing stands does
    // not matter. Its object needs a `Selectable`.
    static void TapOn(Component& thing) { thing.object().Need<Selectable>().onSelect(Pointer{}); }

    /// Runs frames until the test holds, or fails after that many seconds.
    void RunUntil(const std::function<bool()>& holds, double seconds = 30) {
        // `ASSERT_LT` needs a void function and leaves only this one, so after a timeout the
        // calling test runs on unless it asks `HasFatalFailure`.
        const double end = Time::RealNow() + seconds;
        while (!holds()) {
            ASSERT_LT(Time::RealNow(), end) << "not reached in time";
            driver.Step();
        }
    }

    // Null when no guest is active. Keep it in a `Ref` across frames, since a plain pointer does
    // not tell when the guest is gone.
    CustomerController* Guest() const {
        return factory->ActiveCustomers().empty() ? nullptr : factory->ActiveCustomers().front().get();
    }
};

}  // namespace corvessa
