#include <functional>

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
namespace {

Object& Plain(Object& parent) {
    return parent.AddChild("Picture");
}

/// A hotel of the first hotel's items without pictures: one room, the oven, the cleaning trolley, the desk and the
/// clerk, on an open floor. Taps go through the things' touch areas, as a finger's do.
class MainRoadTest : public GameTest {
protected:
    LevelData level{.chapter = 1, .id = 5, .limitTime = 200, .objectiveId = 0, .objective = 20, .maxQueueCount = 3};

    Ref<GameController> game;
    Ref<CustomerFactory> factory;
    Ref<AssistantCharacter> clerk;
    Ref<RestRoom> room;
    Ref<KebabMachine> oven;
    Ref<CleanRoom> trolley;

    void Build() {
        LevelDataController::Instance()->currentLevel = &level;
        BuildWhole([this] {
            Object& root = scene();
            root.AddChild("Floor").Add<NavMesh>(FloorPlan{.floors = {Rect{{-10, -5}, {10, 5}}}});
            game = root.AddChild("GameController").Add<GameController>();
            auto& foods = root.AddChild("Foods").Add<FoodFactory>();
            auto& products = root.AddChild("Products").Add<ProductFactory>();
            for (const FoodBaseData& made : {FoodBaseData{1100, {1110}, FoodType::Food}, FoodBaseData{1050, {}},
                                             FoodBaseData{1010, {}}, FoodBaseData{190, {}}}) {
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
            room->cleanRoomId = room->cleanItemId = 1050;
            room->character = clerk;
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
        });
    }

    static void TapOn(Component& thing) { thing.object().Need<Selectable>().onSelect(Pointer{}); }

    /// Runs frames until the test holds, or fails after that many seconds.
    void RunUntil(const std::function<bool()>& holds, double seconds = 30) {
        const double end = Time::RealNow() + seconds;
        while (!holds()) {
            ASSERT_LT(Time::RealNow(), end) << "not reached in time";
            driver.Step();
        }
    }

    CustomerController* Guest() const {
        return factory->ActiveCustomers().empty() ? nullptr : factory->ActiveCustomers().front().get();
    }
};

TEST_F(MainRoadTest, AGuestIsCheckedInServedCheckedOutAndTheLevelIsWon) {
    level.customers = {{.appearDelay = 1, .roomId = 1010, .totalOrder = 1}};
    level.orders = {{{1100}}};
    Build();
    game->StartGameLoop();

    RunUntil([&] { return !factory->waitingCustomers.empty(); });
    factory->OnSelectCheckInLine();
    TapOn(*room);
    driver.Step();
    EXPECT_EQ(room->state, RoomState::Occupied);
    EXPECT_EQ(game->coinGain, 5) << "the check-in reward";
    EXPECT_EQ(game->servedGain, 1) << "the room it asked for";

    RunUntil([&] { return room->currentActiveOrder == 1100; });
    TapOn(*oven);
    RunUntil([&] { return clerk->HaveItem(1100); });
    TapOn(*room);
    RunUntil([&] { return room->state == RoomState::Dirt; });
    EXPECT_EQ(game->coinGain, 5 + 8) << "and the croissant";
    EXPECT_EQ(game->likeGain, 2) << "liked at the desk and in the room";
    EXPECT_FALSE(clerk->HaveItem(1100));

    TapOn(*trolley);
    RunUntil([&] { return clerk->HaveItem(1050); });
    TapOn(*room);
    RunUntil([&] { return room->state == RoomState::Idle; });

    RunUntil([&] { return !factory->waitingOutCustomers.empty(); });
    factory->OnSelectCheckOutLine();
    driver.Step();
    EXPECT_EQ(game->coinGain, 5 + 8 + 10) << "and the check-out reward";
    EXPECT_EQ(game->happyGain, 1);

    RunUntil([&] { return factory->totalCompletedCustomer == 1 && game->HasEnded(); });
    EXPECT_EQ(game->guestOut + game->noServeCount + game->throwCount, 0);
    const LevelState* saved = data().GetLevelById(1, 5);
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->Passed());
}

TEST_F(MainRoadTest, AGuestLeftInLineIsLostButNotOnceTheLevelHasEnded) {
    level.customers = {{.appearDelay = 1, .roomId = 1010, .totalOrder = 1},
                       {.appearDelay = 12, .roomId = 1010, .totalOrder = 1}};
    Build();
    game->StartGameLoop();
    // The desk's patience is 14 s at its first level, then 10 s and 8 s.
    RunUntil([&] { return game->guestOut == 1; }, 45);
    EXPECT_FALSE(game->HasEnded());

    // The time runs out while the second guest still waits, and the player declines to play on.
    game->bonusTime = -int(game->RemainTime()) + 1;
    RunUntil([&] { return game->waitForSecondChance; });
    EXPECT_EQ(Time::Scale(), 0) << "the level stands still behind the offer";
    game->OnPlayerCloseSecondChancePanel();
    RunUntil([&] { return game->HasEnded(); });
    driver.Wait(3);
    EXPECT_EQ(game->guestOut, 1) << "the guest still waiting times out after the end without counting";
    EXPECT_EQ(record().lostCount, 1);
}

TEST_F(MainRoadTest, ATapOnTheOvenWithFullHandsFailsWithoutWalking) {
    level.customers = {{.appearDelay = 100, .roomId = 1010}};
    Build();
    game->StartGameLoop();
    driver.Step(3);
    auto& foods = *FoodFactory::Instance();
    clerk->TakeItem(*foods.SpawnFoodById(1050, clerk->object()));
    clerk->TakeItem(*foods.SpawnFoodById(1050, clerk->object()));
    const Vec2 before = clerk->object().WorldPosition();
    TapOn(*oven);
    driver.Wait(0.5);
    EXPECT_EQ(clerk->object().WorldPosition(), before);
    EXPECT_FALSE(oven->isWorkDone) << "the failure takes a second";
    driver.Wait(0.7);
    EXPECT_TRUE(oven->isWorkDone);
    clerk->ThrowItem(0);
    EXPECT_EQ(game->throwCount, 1);
}

}  // namespace
}  // namespace corvessa
