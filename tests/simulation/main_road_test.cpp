/*
 * Plays stretches of a hotel level from the first guest to the end and checks guests, coins, likes
 * and losses in the running game. A test writes its guests and limits into the level before
 * Build(), starts the game loop, then moves time on by frames, by seconds or until a condition
 * holds. Taps stand for the player: a line at the desk is selected first, and the tap on the room
 * then concerns its guest. Tests that loop over cases call Restart() for each, so counters do not
 * carry over.
 */
#include "core/config/skin_data_controller.h"
#include "core/messages/message_manager.h"
#include "simulation/hotel_test.h"

namespace corvessa {
namespace {

using MainRoadTest = HotelTest;

/// Keeps the mission progress that the bus carries, as [id, amount].
struct MissionInbox : Tracked, IMessageHandle {
    MissionInbox() { Subscribe(*this, {YarroMessageType::OnProgressingMission}); }
    void Handle(const Message& message) override { messages.push_back({message.Get<int>(0), message.Get<int>(1)}); }
    std::vector<std::vector<int>> messages;
};

// One guest goes through the whole stay: check-in, one order, the cleaning of the room and
// check-out. The coins add up as 5, then 5 + 8 = 13, then 13 + 10 = 23, so a reward paid twice or
// left out shows at the step where it happens.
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

// The first guest's patience is 14 + 10 + 8 = 32 s, so with its delay of 1 s it leaves after about
// 33 s, inside the 45 s limit below. The second is then in line with its own patience still
// running, which lets the test end the level over a waiting guest.
TEST_F(MainRoadTest, AGuestLeftInLineIsLostButNotOnceTheLevelHasEnded) {
    level.customers = {{.appearDelay = 1, .roomId = 1010, .totalOrder = 1},
                       {.appearDelay = 12, .roomId = 1010, .totalOrder = 1}};
    Build();
    game->StartGameLoop();
    // The desk's patience is 14 s at its first level, then 10 s and 8 s.
    RunUntil([&] { return game->guestOut == 1; }, 45);
    EXPECT_FALSE(game->HasEnded());
    driver.Step(2);
    ASSERT_EQ(factory->waitingCustomers.size(), 1U);
    const Ref<CustomerController> second = factory->waitingCustomers.front();
    EXPECT_NE(second->activeProp, nullptr) << "the new head shows the room it wants";

    // The time runs out while the second guest still waits, and the player declines to play on.
    game->bonusTime = -int(game->RemainTime()) + 1;
    // With 40.7 s remaining, the bonus set above is -40 + 1 = -39: the whole seconds but one are
    // taken away, so the clock still runs out in play instead of being past its end at once.
    RunUntil([&] { return game->waitForSecondChance; });
    EXPECT_EQ(Time::Scale(), 0) << "the level stands still behind the offer";
    game->OnPlayerCloseSecondChancePanel();
    RunUntil([&] { return game->HasEnded(); });
    driver.Step(2);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->IsWaiting()) << "its patience runs out as the level ends";
    EXPECT_EQ(second->activeProp, nullptr) << "and its bubble goes";
    driver.Wait(3);
    EXPECT_EQ(game->guestOut, 1) << "the guest still waiting times out after the end without counting";
    EXPECT_EQ(record().lostCount, 1);
}

// The phases end at 14, 24 and 32 s of waiting. So 5 s falls in green, 18 s in yellow and 27 s in
// red: green alone earns the like, and red alone reports the late guest to the missions.
TEST_F(MainRoadTest, AGuestSeatedInItsGreenPhaseIsLikedAndStaysHappyAndOneSeatedInTheRedIsLate) {
    // The desk's patience is 14 s at its first level, then 10 s and 8 s.
    const struct {
        float seatedAfter;
        int likes;
        bool happy, late;
    } cases[] = {{5, 1, true, false}, {18, 0, false, false}, {27, 0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seatedAfter);
        Restart();
        level.customers = {{.appearDelay = 1, .roomId = 1010, .totalOrder = 1}};
        Build();
        // Made anew for each case and before play starts, so it holds the progress of this one run
        // from its beginning.
        const MissionInbox missions;
        game->StartGameLoop();
        RunUntil([&] { return !factory->waitingCustomers.empty(); });
        const Ref<CustomerController> guest = factory->waitingCustomers.front();
        RunUntil([&] { return guest->timeEslapse >= c.seatedAfter; });
        factory->OnSelectCheckInLine();
        TapOn(*room);
        driver.Step();
        ASSERT_EQ(room->state, RoomState::Occupied);
        EXPECT_EQ(game->likeGain, c.likes);
        EXPECT_EQ(guest->isHappy, c.happy) << "a wait past its green phase costs the guest's happiness for good";
        EXPECT_EQ(std::ranges::count(missions.messages, std::vector{6, 1}), c.late ? 1 : 0);
    }
}

TEST_F(MainRoadTest, TheGreenPhaseGrowsByTheHelpAfterLostLevelsAndByTheClerksSkin) {
    level.customers = {{.appearDelay = 1, .roomId = 1010}};
    record().lostCount = 3;
    SkinDataController::Instance()->SetSkinSelect(2);
    Build();
    game->StartGameLoop();
    RunUntil([&] { return !factory->waitingCustomers.empty(); });
    // The desk's 14 s, 3 s of help after three lost levels and the skin's 2 s.
    EXPECT_THAT(factory->waitingCustomers.front()->waitTimes, testing::ElementsAre(19, 10, 8));
}

TEST_F(MainRoadTest, NoGuestIsSpawnedWhileTheLineIsFullAndOneIsAsSoonAsAGuestChecksIn) {
    level.customers.assign(4, {.appearDelay = 0.5f, .roomId = 1010, .totalOrder = 1});
    Build();
    game->StartGameLoop();
    // Fifteen seconds are ample for four delays of 0.5 s, yet far below the 32 s of patience, so
    // no guest gives up and frees a place by itself.
    driver.Wait(15);
    EXPECT_EQ(factory->totalSpawnedCustomer, 3) << "three guests wait to check in, the most this level allows";
    factory->OnSelectCheckInLine();
    TapOn(*room);
    // This wait is shorter than the guest's delay of 0.5 s: a delay counted only from the moment
    // the place is freed would not be over yet.
    driver.Wait(0.3);
    EXPECT_EQ(factory->totalSpawnedCustomer, 4);
}

TEST_F(MainRoadTest, ANewGuestWearsALookThatNoGuestInTheHotelWears) {
    level.customers.assign(4, {.appearDelay = 0.5f, .roomId = 1010});
    level.maxQueueCount = 9;
    Build([&](Object& /*root*/) {
        // The braces make the new entry before push_back runs, so element 0 is read before the
        // vector can move its storage.
        for (int look = 1; look < 4; ++look)
            factory->customerTemplates.push_back({look, factory->customerTemplates[0].build});
    });
    game->StartGameLoop();
    RunUntil([&] { return factory->ActiveCustomers().size() == 4; });
    std::vector<int> worn;
    for (const auto& guest : factory->ActiveCustomers()) worn.push_back(guest->id);
    EXPECT_THAT(worn, testing::UnorderedElementsAre(0, 1, 2, 3));
}

TEST_F(MainRoadTest, TheClerkGreetsOnlyFromTheDesk) {
    level.customers = {{.appearDelay = 500, .roomId = 1010}};
    const struct {
        Vec2 clerkAt;
        float guestX;
        bool greets, facesRight;
    } cases[] = {{{0, -1.5f}, -2, true, false}, {{0, -1.5f}, 2, true, true}, {{0, -0.5f}, -2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guestX);
        Restart();
        Build();
        game->StartGameLoop();
        driver.Step(3);
        clerk->navAgent->Warp(c.clerkAt);
        Announce(YarroMessageType::OnCustomerBecameFirst, {Vec2{c.guestX, -3}});
        driver.Step(2);
        // The cast gives null both for no active command and for one of another kind, so a clerk
        // busy with something else does not count as greeting.
        const auto* greeting = dynamic_cast<AnimateCommand*>(clerk->activeCommand.get());
        ASSERT_EQ(greeting != nullptr, c.greets);
        if (greeting) {
            EXPECT_EQ(greeting->anim, "Greet");
            EXPECT_EQ(greeting->isFlip, c.facesRight);
        }
    }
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
    // The looks at 0.5 s and at 0.5 + 0.7 = 1.2 s lie on either side of the second that the
    // failure takes.
    driver.Wait(0.5);
    EXPECT_EQ(clerk->object().WorldPosition(), before);
    EXPECT_FALSE(oven->isWorkDone) << "the failure takes a second";
    driver.Wait(0.7);
    EXPECT_TRUE(oven->isWorkDone);
    clerk->ThrowItem(0);
    EXPECT_EQ(game->throwCount, 1);
}

TEST_F(MainRoadTest, ASecondChanceBringsTheFirstRecordsAgainEvenBeyondTheLevelsOwn) {
    level.customers = {{.appearDelay = 1, .roomId = 1010}, {.appearDelay = 1, .roomId = 1010}};
    level.limitTime = 5;
    level.maxQueueCount = 9;
    Build();
    game->StartGameLoop();
    RunUntil([&] { return game->waitForSecondChance; });
    EXPECT_EQ(game->retryCount, 1);
    // Three more guests than the level has records: the spawn goes round the records again.
    game->AddCustomerAndTime(5, 60);
    // The two recorded guests and the five added make 2 + 5 = 7, and the 60 s added outlast the 20
    // s allowed for the spawns.
    EXPECT_EQ(game->TotalCustomers(), 7);
    RunUntil([&] { return factory->totalSpawnedCustomer == 7; }, 20);
    EXPECT_FALSE(game->HasEnded());
}

TEST_F(MainRoadTest, AnOrderWithoutAPictureShowsNothingAndBreaksNothing) {
    Build();
    EXPECT_EQ(ProductFactory::Instance()->SpawnFoodById(-1, scene()), nullptr);
    EXPECT_EQ(FoodFactory::Instance()->SpawnFoodById(4242, scene()), nullptr);
    EXPECT_EQ(ProductFactory::Instance()->GetFoodReward(4242), 0);
    // The room is put into this state by hand, with no guest behind it; -1 is also its value when
    // no order is open.
    room->currentActiveOrder = -1;
    room->state = RoomState::Occupied;
    room->Work();
    driver.Wait(0.6);
    EXPECT_TRUE(room->isWorkDone);
}

}  // namespace
}  // namespace corvessa
