/*
 * Plays the fourth hotel: winning its first level, following the pie tutorial, guests resting in
 * rooms, the float storage and the bell stand. Some tests hand the whole level to PlayLevel, while
 * others step a bot or tap by hand so that they can stop at a moment in mid-level. Tests that want
 * no tutorial in the way mark them as seen before they open a level, whereas the first two leave
 * them unseen.
 */
#include <glm/geometric.hpp>

#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/tutorial/event_manager.h"
#include "flow/game_controller.h"
#include "flow/level/second_chance_state.h"
#include "lab/bot.h"
#include "scenes/game.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/float_storage.h"
#include "simulation/stations/producers.h"
#include "simulation/stations/rest_room.h"
#include "support/open_level.h"
#include "support/play_out.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

constexpr int SYDNEY = 4;

/// Sydney, the fourth hotel, played by taps.
class SydneyHotel : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
    }

    /// The tutorials are seen, so that no dialog waits for a tap.
    static void SeeTutorials() {
        // A reference, so the ids go into the live game data and not into a copy.
        auto& seen = DataController::Instance()->gameData.tutorialsData;
        for (const int id : {110, 120, 121, 122, 140, 141, 142, 143}) seen.push_back(id);
        // Reset after the list has changed, so that the event manager starts over with these
        // tutorials already seen.
        EventManager::Instance()->ResetData();
    }

    void Open(int id) { OpenLevel(driver, SYDNEY, id); }

    static int Taps(const BotResult& result, const std::string& cue) {
        const auto found = result.tapsByCue.find(cue);
        return found == result.tapsByCue.end() ? 0 : found->second;
    }
};

TEST_F(SydneyHotel, TheFirstLevelIsWonByTapsAndCountsAsPassed) {
    Open(1);
    const BotResult result = PlayLevel(driver);
    EXPECT_EQ(result.outcome, "won");
    EXPECT_GT(Taps(result, "make4100"), 0);
    const auto game = GameController::Find();
    ASSERT_TRUE(game);
    // Winning is checked twice more: by the gain against the level's objective here, and by the
    // player's record on the next line.
    EXPECT_GE(game->GetObjectiveGain(), LevelDataController::Instance()->currentLevel->objective);
    EXPECT_TRUE(DataController::Instance()->GetLevelById(SYDNEY, 1)->Passed());
}

TEST_F(SydneyHotel, ThePieTutorialLeadsToTheOvenAndThenTellsOfTheBellStand) {
    Open(1);
    Bot bot;
    const bool told = driver.RunUntil(
        [&] {
            // The bot acts inside the condition, one turn per check, so play stops as soon as the
            // bubble shows. PlayLevel would run on to the level's outcome.
            bot.Act(driver);
            return driver.IsShown("Step1_bubble/Speech/Bubble/Text");
        },
        60);
    ASSERT_TRUE(told) << "the bell stand was not told of";
    EXPECT_EQ(driver.TextOf("Step1_bubble/Speech/Bubble/Text"),
              "See the bell stand? Tap it and the clerk hurries back to the desk.");
    // The tutorial already counts as seen while its last bubble is still on screen.
    EXPECT_THAT(DataController::Instance()->gameData.tutorialsData, testing::Contains(140));
    const auto oven = FindOfType<KebabMachine>();
    // The bot takes no more turns from here on, so the oven has to start from what was tapped
    // before.
    ASSERT_TRUE(oven);
    // The bubble does not hold the game: the clerk goes on to bake the pie that the first step asked for.
    EXPECT_TRUE(driver.RunUntil([&] { return oven->state == MachineStates::Working; }, 10));
}

TEST_F(SydneyHotel, GuestsRestInViewInTheirRoomsBetweenOrders) {
    SeeTutorials();
    Open(2);
    const auto rooms = Scenes::Instance().Active().GetAllInChildren<RestRoom>();
    ASSERT_FALSE(rooms.empty());
    for (const RestRoom* room : rooms) EXPECT_TRUE(room->hasRestAnim) << room->id;
    // A guest inside, door closed and no order on show, is seen lying in the room.
    Bot bot;
    const RestRoom* resting = nullptr;
    const bool rested = driver.RunUntil(
        [&] {
            bot.Act(driver);
            // The first room that meets all the conditions is kept, so the checks after the wait
            // look at the same guest.
            for (const RestRoom* room : rooms) {
                const CustomerController* guest = room->currentCustomer.get();
                // The guest and the animator are tested before they are used, since a room may be
                // empty. An active order of -1 stands for no order on show.
                if (guest && room->currentActiveOrder == -1 && guest->state == CustomerState::Ordering &&
                    guest->characterAnimator && guest->characterAnimator->CurrentClip() == CustomerController::REST) {
                    resting = room;
                    return true;
                }
            }
            return false;
        },
        90);
    ASSERT_TRUE(rested) << "no guest rested in a room";
    const CustomerController& guest = *resting->currentCustomer;
    // Playing the rest clip is not enough to be seen: the skeleton must exist and be active too.
    ASSERT_TRUE(guest.SkeletonTransform());
    EXPECT_TRUE(guest.SkeletonTransform()->active());
}

TEST_F(SydneyHotel, FloatGuestsTakeTheirFloatsAndTheLevelThatOpensTheStorageIsWon) {
    SeeTutorials();
    Open(8);
    const auto floats = FindOfType<FloatStorage>();
    ASSERT_TRUE(floats);
    // The level has to open with the storage unlocked, or guests could not be served floats.
    EXPECT_TRUE(floats->isMachineUnlocked);
    EXPECT_EQ(floats->itemId, 4700);
    const BotResult result = PlayLevel(driver);
    EXPECT_EQ(result.outcome, "won");
    EXPECT_GT(Taps(result, "line4700"), 0);
    const auto factory = CustomerFactory::Find();
    ASSERT_TRUE(factory);
    EXPECT_TRUE(driver.RunUntil([] { return GuestsInScene() == 0; }, 40)) << GuestsInScene() << " guests stuck";
    EXPECT_EQ(factory->totalCompletedCustomer, factory->totalSpawnedCustomer);
}

TEST_F(SydneyHotel, TheBellStandCallsTheClerkBackToTheDesk) {
    SeeTutorials();
    Open(1);
    const auto clerk = FindOfType<AssistantCharacter>();
    Object* desk = FindObject("Station4900Target");
    ASSERT_TRUE(clerk && desk);
    // Captures by reference and measures afresh on each call, so it can serve as a condition and
    // in the failure message.
    const auto distanceToDesk = [&] { return glm::distance(clerk->object().WorldPosition(), desk->WorldPosition()); };
    driver.Wait(1);
    driver.Tap("Station4100");
    // Being more than 2 units away proves that the clerk left, without which the return below
    // would show nothing.
    ASSERT_TRUE(driver.RunUntil([&] { return distanceToDesk() > 2; }, 10)) << "the clerk did not go to the oven";
    // The bell is tapped only once the clerk can take a command again and is still away from the
    // desk, so the walk back is the bell's doing.
    ASSERT_TRUE(driver.RunUntil([&] { return clerk->CanAddCommand() && distanceToDesk() > 2; }, 10));
    driver.Tap("Station4900");
    // A distance below 0.2 counts as being back, so the clerk need not stand exactly on the
    // target.
    EXPECT_TRUE(driver.RunUntil([&] { return distanceToDesk() < 0.2f; }, 10)) << distanceToDesk();
}

}  // namespace
}  // namespace corvessa
