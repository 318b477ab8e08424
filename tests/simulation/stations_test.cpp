/*
 * Tests stations one at a time: what a tap makes, takes or refuses, and how long that lasts.
 * Stations under test that the fixture does not provide are added and set up in the callback of
 * Build(), before play begins. A tap sends the clerk on its way, and the test waits for the result
 * to show in its hands or in the station. The default guest is 500 s away and keeps the hotel
 * quiet; the test of room orders replaces it with one that arrives after a second.
 */
#include "core/user_data.h"
#include "simulation/hotel_test.h"
#include "simulation/stations/water_stations.h"

namespace corvessa {
namespace {

class StationsTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        level.customers = {{.appearDelay = 500, .roomId = 1010}};
    }

    /// Play has begun.
    void Begin() {
        game->StartGameLoop();
        driver.Step(3);
    }

    // The result is dereferenced at once, so the id must be one the factory knows; for an unknown
    // one it returns null.
    void Give(int item) { clerk->TakeItem(*FoodFactory::Instance()->SpawnFoodById(item, clerk->object())); }
};

/// Three layouts of three slots, one for each level of the station.
void Layouts(StockMachine& station) {
    for (int layout = 0; layout < 4; ++layout) {
        Object& slots = station.object().AddChild(fmt::format("Layout{}", layout));
        for (int slot = 0; slot < 3; ++slot) slots.AddChild(fmt::format("Slot{}", slot));
        station.spawnsPos.emplace_back(slots);
    }
}

TEST_F(StationsTest, TheCoffeeMachineBrewsABatchAndRestartsWhenOneIsTaken) {
    level.id = 5;
    Ref<WaterMachine> coffee;
    Build([&](Object& root) {
        coffee = AddStation<WaterMachine>(root, 1200, {0, 1});
        coffee->itemId = 1200;
        Layouts(*coffee);
    });
    Begin();
    // Seven seconds at its first level, for a batch of one.
    driver.Wait(6.5);
    EXPECT_TRUE(coffee->activeFoods.empty());
    driver.Wait(1);
    ASSERT_EQ(coffee->activeFoods.size(), 1u);
    EXPECT_EQ(coffee->state, MachineStates::Completed);

    TapOn(*coffee);
    RunUntil([&] { return clerk->HaveItem(1200); });
    EXPECT_EQ(coffee->state, MachineStates::Working) << "taking the batch starts the next";
    driver.Step(2);
    TapOn(*coffee);
    // The clerk may still be on its way after the tap, so the test waits for the work to begin;
    // only then does the half second below fall inside the one-second stay.
    RunUntil([&] { return coffee->isWorkDone == false; });
    driver.Wait(0.5);
    EXPECT_FALSE(coffee->isWorkDone) << "an empty machine keeps the clerk for a second";
    coffee->CompleteWork();
    EXPECT_EQ(coffee->activeFoods.size(), 1u) << "finishing now lays out a fresh batch";
}

TEST_F(StationsTest, TheCreamCounterTurnsACroissantIntoACreamOne) {
    level.id = 13;
    Ref<ToppingMachine> cream;
    Build([&](Object& root) {
        cream = AddStation<ToppingMachine>(root, 1300, {0, 1});
        cream->itemId = 2420;
        cream->conditionItemId = 1100;
    });
    Begin();
    TapOn(*cream);
    driver.Wait(1.5);
    EXPECT_FALSE(clerk->HaveItem(2420)) << "without a croissant it only fails";

    Give(1100);
    TapOn(*cream);
    RunUntil([&] { return cream->state == MachineStates::Working; });
    cream->CompleteWork();
    // At 0.05 s the work must still be running; at 0.05 + 0.1 = 0.15 s the tenth of a second is
    // over and the croissant has been exchanged.
    driver.Wait(0.05);
    EXPECT_EQ(cream->state, MachineStates::Working) << "finishing now still takes a tenth of a second";
    driver.Wait(0.1);
    EXPECT_TRUE(clerk->HaveItem(2420));
    EXPECT_FALSE(clerk->HaveItem(1100));
}

TEST_F(StationsTest, TheConverterTakesTheInputOfTheLastMatchingHand) {
    level.id = 13;
    Ref<CheeseMachine> converter;
    Build([&](Object& root) {
        converter = AddStation<CheeseMachine>(root, 1300, {0, 1});
        // The two lists are paired by index: 1100 gives 2420, 1050 gives 190 and 1200 gives 1010.
        // With 1100 and then 1200 in hand the later one decides, so index 2 is used and 1100
        // stays.
        converter->conditionItemId = {1100, 1050, 1200};
        converter->itemId = {2420, 190, 1010};
    });
    Begin();
    Give(1100);
    Give(1200);
    TapOn(*converter);
    RunUntil([&] { return converter->state == MachineStates::Completed; });
    EXPECT_TRUE(clerk->HaveItem(1100)) << "the first hand's input stays";
    EXPECT_FALSE(clerk->HaveItem(1200));
    EXPECT_TRUE(clerk->HaveItem(1010)) << "the second hand's input becomes the output of its index";
    EXPECT_FALSE(clerk->HaveItem(2420));
}

TEST_F(StationsTest, APickupPointHandsOutTheStockThatTheClerkMade) {
    level.id = 5;
    Ref<WaterManualMachine> maker;
    Ref<TakeAwayMachine> pickup;
    Build([&](Object& root) {
        maker = AddStation<WaterManualMachine>(root, 1200, {-2, 1});
        maker->itemId = 1200;
        Layouts(*maker);
        pickup = AddStation<TakeAwayMachine>(root, 1201, {2, 1});
        // The pickup point hands out what lies at the machine on this object, so the two are
        // linked before play and the maker's stock shrinks when the clerk takes from here.
        pickup->productionMachineGO = maker->object();
    });
    Begin();
    TapOn(*pickup);
    // isWorkDone has to be seen false first; waiting for true alone could pass before the clerk
    // has even started.
    RunUntil([&] { return !pickup->isWorkDone; });
    RunUntil([&] { return pickup->isWorkDone; });
    EXPECT_FALSE(clerk->HaveItem(1200)) << "nothing in stock";

    TapOn(*maker);
    RunUntil([&] { return maker->HasFood(); });
    TapOn(*maker);
    RunUntil([&] { return !maker->isWorkDone; });
    driver.Wait(0.6);
    EXPECT_EQ(maker->activeFoods.size(), 1u) << "a full stock refuses more";
    TapOn(*pickup);
    RunUntil([&] { return clerk->HaveItem(1200); });
    EXPECT_FALSE(maker->HasFood());
}

TEST_F(StationsTest, AnEventStationFiresWhereTheClerkStands) {
    Ref<VirtualMachine> bell;
    Build([&](Object& root) { bell = AddStation<VirtualMachine>(root, 1000, {3, 0}); });
    int rung = 0;
    bell->workEvent.Add(*bell, [&rung] { ++rung; });
    bell->target = bell->object();
    Begin();
    TapOn(*bell);
    EXPECT_EQ(rung, 0) << "from afar the clerk walks there first";
    RunUntil([&] { return rung == 1; });
    // No frame is stepped between this tap and the check, so the handler has to run inside the tap
    // itself.
    TapOn(*bell);
    EXPECT_EQ(rung, 2) << "and from there it fires at once";
}

TEST_F(StationsTest, ARoomOrderNotServedInItsThreePhasesIsMissedAndTheStayGoesOn) {
    // Two orders let one be missed and one be served; once the second is served the room turns
    // dirty.
    level.customers = {{.appearDelay = 1, .roomId = 1010, .totalOrder = 2}};
    level.orders = {{{1100}}};
    Build();
    game->StartGameLoop();
    RunUntil([&] { return !factory->waitingCustomers.empty(); });
    factory->OnSelectCheckInLine();
    TapOn(*room);

    // The room's first level waits 12 s in green, then 7 s in yellow and 4 s in red.
    RunUntil([&] { return room->currentActiveOrder == 1100; });
    const double shown = Time::Now();
    RunUntil([&] { return room->currentActiveOrder == -1; }, 40);
    // The three phases add up to 23 s, and the tolerance leaves room for the frames on which the
    // changes are seen.
    EXPECT_NEAR(Time::Now() - shown, 12 + 7 + 4, 0.05);
    EXPECT_EQ(game->noServeCount, 1);
    EXPECT_EQ(room->state, RoomState::Occupied);

    // The next order follows the miss: 0.66 s of anger, 1 s, and the order's own 1 s.
    const double missed = Time::Now();
    RunUntil([&] { return room->currentActiveOrder == 1100; }, 10);
    EXPECT_NEAR(Time::Now() - missed, 0.66 + 1 + 1, 0.05);
    TapOn(*oven);
    RunUntil([&] { return clerk->HaveItem(1100); });
    TapOn(*room);
    RunUntil([&] { return room->state == RoomState::Dirt; });
    EXPECT_EQ(game->noServeCount, 1) << "the served order counts nothing";
    EXPECT_EQ(game->coinGain, 5 + 8);
}

TEST_F(StationsTest, MagicCleansADirtyRoomAndTheCleanerKeepsTheKit) {
    Build();
    Begin();
    room->MakeRoomDirty();
    Give(1050);
    TapOn(*room);
    room->CompleteWork();
    EXPECT_EQ(room->state, RoomState::Idle);
    // The room was finished before the clerk had taken a step towards it. Waiting for the clerk's
    // Work step shows that arriving at a room already clean does not use up the kit.
    RunUntil([&] { return clerk->activeCommand && clerk->activeCommand->name == "Work" && room->isWorkDone; });
    EXPECT_TRUE(clerk->HaveItem(1050));
}

TEST_F(StationsTest, TheBurstOfANewOrUpgradedThingPlaysOnceAtTheStart) {
    level.id = 1;
    Prefs().SetInt("1010", 1);
    Build();
    EXPECT_EQ(Prefs().GetInt("1100"), 1) << "the oven is new in its unlock level";
    Begin();
    // The burst comes between 0.2 s and 0.4 s after the start, so the room's flag is still 1 at
    // the first look and 0 at the second.
    driver.Wait(0.2);
    EXPECT_EQ(Prefs().GetInt("1010"), 1) << "the room forgets it only as the burst plays";
    driver.Wait(0.2);
    EXPECT_EQ(Prefs().GetInt("1010"), 0);
    EXPECT_EQ(Prefs().GetInt("1100"), 0);
    EXPECT_GT(room->object().scale.x, 1.f) << "bouncing";
    driver.Wait(0.5);
    EXPECT_FLOAT_EQ(room->object().scale.x, 1);
}

}  // namespace
}  // namespace corvessa
