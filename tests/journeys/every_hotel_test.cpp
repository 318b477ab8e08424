#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/tutorial/event_manager.h"
#include "engine/world/nav_mesh.h"
#include "flow/game_controller.h"
#include "flow/level/second_chance_state.h"
#include "flow/tutorial/tutorial_data.h"
#include "scenes/game.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/souvenir_stall.h"
#include "support/open_level.h"
#include "support/play_out.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// What holds for each hotel alike, played by taps, for a player who has seen every tutorial of a level.
class EveryHotel : public RuntimeTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        std::vector<int>& seen = DataController::Instance()->gameData.tutorialsData;
        for (const TutorialTriggerData& trigger : Tutorials().triggers) seen.push_back(trigger.id);
        EventManager::Instance()->ResetData();
    }

    static int Hotel() { return GetParam(); }

    void Open(int id) { OpenLevel(driver, Hotel(), id); }
};

// Every fifth level from the fifth on; `corvessa-lab campaign --style idle` plays them all.
TEST_P(EveryHotel, APlayerWhoDoesNothingLosesTheLevelsFromTheFifthOn) {
    for (int id = 5; id <= LevelDataController::Instance()->GetTotalHotelLevels(Hotel()); id += 5) {
        SCOPED_TRACE(id);
        Open(id);
        // The offer of a second chance, with a video or without, is declined.
        ASSERT_TRUE(driver.RunUntil(
            [] {
                const auto* offer = FindOfType<SecondChanceState>();
                return offer && offer->AwaitsChoice();
            },
            400));
        driver.Wait(0.5);
        driver.Tap("Close");
        driver.Until("LoseState/Window/Body/Buttons/Continue", 10);
        const auto game = GameController::Find();
        ASSERT_TRUE(game);
        EXPECT_LT(game->GetObjectiveGain(), LevelDataController::Instance()->currentLevel->objective);
    }
}

TEST_P(EveryHotel, UnderRandomTapsEveryGuestOfTheLastLevelLeavesInTheEnd) {
    for (const std::uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        Open(LevelDataController::Instance()->GetTotalHotelLevels(Hotel()));
        const std::string outcome =
            PlayOut(driver, {.secondsBetweenTaps = 0.2, .reactionSeconds = 0, .random = true, .seed = seed});
        EXPECT_TRUE(outcome == "won" || outcome == "lost") << outcome;
        const auto factory = CustomerFactory::Find();
        ASSERT_TRUE(factory);
        EXPECT_TRUE(driver.RunUntil([] { return GuestsInScene() == 0; }, 40)) << GuestsInScene() << " guests stuck";
        EXPECT_EQ(factory->totalCompletedCustomer, factory->totalSpawnedCustomer);
    }
}

// With every room in play, the ways that the clerk and the guests take across the floor plan all arrive.
TEST_P(EveryHotel, TheClerkReachesEveryStationAndRoomAndGuestsReachTheDeskTheirRoomsAndTheWayOut) {
    Open(LevelDataController::Instance()->GetTotalHotelLevels(Hotel()));
    const NavMesh* mesh = NavMesh::Current();
    const auto clerk = FindOfType<AssistantCharacter>();
    const auto factory = CustomerFactory::Find();
    ASSERT_TRUE(mesh && clerk && factory);
    // A way ends as near to its goal as the floor lets it: on a floor cut off from the start, far from it.
    const auto arrives = [mesh](Vec2 from, Vec2 to) {
        const std::vector<Vec2> way = mesh->FindPath(from, to);
        return glm::distance(way.empty() ? from : way.back(), to) < 0.1f;
    };
    const Vec2 desk = clerk->object().WorldPosition();
    std::vector<Vec2> rooms;
    int places = 0;
    for (const MachineBase* place : FindAllOfType<MachineBase>()) {
        if (!place->target) continue;
        SCOPED_TRACE(place->object().name);
        ++places;
        const Vec2 work = place->target->WorldPosition();
        EXPECT_TRUE(arrives(desk, work)) << "from the desk";
        EXPECT_TRUE(arrives(work, desk)) << "back to the desk";
        // A guest walks from the head of the check-in line to its room, and on from there.
        if (place->object().name.starts_with("Room")) {
            EXPECT_TRUE(arrives(factory->targetPos, work)) << "for the guest";
            EXPECT_TRUE(arrives(work, factory->targetOutPos)) << "to check out";
            rooms.push_back(work);
        }
    }
    EXPECT_GE(rooms.size(), 4u);
    EXPECT_GE(places, 6);
    // A stall's guests come to the head of its line from their rooms, and go on to check out.
    for (const SouvenirStall* line : FindAllOfType<SouvenirStall>()) {
        SCOPED_TRACE(line->object().name);
        for (const Vec2 room : rooms) EXPECT_TRUE(arrives(room, line->LineSlot(0))) << room.x << ", " << room.y;
        EXPECT_TRUE(arrives(line->LineSlot(0), factory->targetOutPos));
    }
    EXPECT_TRUE(arrives(factory->spawnPos, factory->targetPos));
    EXPECT_TRUE(arrives(factory->targetOutPos, factory->disposePos));
}

/// The hotels that open after another.
class EveryLaterHotel : public EveryHotel {};

TEST_P(EveryLaterHotel, OpensOnceTheHotelBeforeItIsPassedFarEnoughAndItsFirstLevelIsWonByTaps) {
    const auto levels = LevelDataController::Instance();
    const auto config = HotelDataController::Instance();
    const int before = Hotel() - 1;
    const int requirement = config->GetHotelDataById(before)->requirement;
    // Every earlier hotel done, and the one before one level short of its requirement: it goes on.
    const auto passUpTo = [&](int passed) {
        for (LevelState& level : DataController::Instance()->gameData.levels) {
            level.level = level.chapterId < before || (level.chapterId == before && level.id <= passed) ? 1 : 0;
        }
        DataController::Instance()->SaveData();
        levels->InitCurrentLevel();
    };
    passUpTo(requirement - 1);
    EXPECT_EQ(levels->currentLevel->chapter, before);
    EXPECT_EQ(levels->currentLevel->id, requirement);

    passUpTo(requirement);
    const LevelData* next = levels->currentLevel;
    ASSERT_TRUE(next);
    EXPECT_EQ(next->chapter, Hotel());
    EXPECT_EQ(next->id, 1);
    SceneController::Instance()->LoadScene(config->GetHotelDataById(Hotel())->sceneName + next->suffix, true);
    driver.Until("TargetState");
    driver.Tap("Start");
    EXPECT_EQ(PlayOut(driver), "won");
    EXPECT_TRUE(DataController::Instance()->GetLevelById(Hotel(), 1)->Passed());
    // Past 18 levels the win drops gems into the piggy bank first, over the win screen.
    EXPECT_GT(DataController::Instance()->gameData.piggyProgress->progress, 0);
    ASSERT_TRUE(driver.RunUntil([] { return !FindObject("PiggyBankInteraction"); }, 5));
    // The win is paid on the way out, and the hotel's second level comes next.
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Until(SceneName::MENU);
    levels->InitCurrentLevel();
    EXPECT_EQ(levels->currentLevel->chapter, Hotel());
    EXPECT_EQ(levels->currentLevel->id, 2);
}

INSTANTIATE_TEST_SUITE_P(Hotels, EveryLaterHotel, testing::Range(2, 7),
                         [](const auto& test) { return fmt::format("Hotel{}", test.param); });

INSTANTIATE_TEST_SUITE_P(Hotels, EveryHotel, testing::Range(1, 7),
                         [](const auto& test) { return fmt::format("Hotel{}", test.param); });

}  // namespace
}  // namespace corvessa
