#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "flow/game_controller.h"
#include "lab/bot.h"
#include "scenes/game.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "support/play_out.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// The game from its title screen, with a level of the first hotel played by taps.
class HotelLevel : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
    }

    void Open(int id, std::vector<BoostType> boosts = {}) {
        const auto levels = LevelDataController::Instance();
        levels->currentLevel = levels->GetLevelData(1, id);
        levels->boosts = std::move(boosts);
        SceneController::Instance()->LoadScene(id == 1 ? SceneName::FIRST_LEVEL : "Hotel_1", false);
        driver.Until("TargetState");
        driver.Tap("Start");
    }

    std::string PlayOut(const BotStyle& style = {}) { return corvessa::PlayOut(driver, style); }
};

TEST_F(HotelLevel, TheFirstLevelIsWonByTapsFromTheTitleScreen) {
    driver.Tap("Play");
    driver.Until("TargetState");
    driver.Tap("Start");
    EXPECT_EQ(PlayOut({}), "won");
    EXPECT_TRUE(DataController::Instance()->GetLevelById(1, 1)->Passed());
    // The win screen's buttons come a moment after the screen.
    driver.Until("Continue");
    // The next level starts with no boost of the last one still picked.
    LevelDataController::Instance()->boosts = {BoostType::MoveSpeed};
    driver.Tap("Continue");
    driver.Until(SceneName::MENU);

    // The lobby takes the finger again once it has shown the win.
    driver.Wait(4);
    driver.Tap("Play");
    driver.Until("TargetState");
    EXPECT_EQ(LevelDataController::Instance()->currentLevel->id, 2);
    EXPECT_TRUE(LevelDataController::Instance()->boosts.empty());
}

TEST_F(HotelLevel, UnderRandomTapsWithBoostsEveryGuestLeavesInTheEnd) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Open(13, {BoostType::MoveSpeed, BoostType::WorkSpeed, BoostType::DoubleCoin});
        const std::string outcome =
            PlayOut({.secondsBetweenTaps = 0.2, .reactionSeconds = 0, .random = true, .seed = seed});
        EXPECT_TRUE(outcome == "won" || outcome == "lost") << outcome;
        const auto factory = CustomerFactory::Find();
        ASSERT_TRUE(factory);
        // Those still inside walk out after the end.
        EXPECT_TRUE(driver.RunUntil([] { return GuestsInScene() == 0; }, 40)) << GuestsInScene() << " guests stuck";
        EXPECT_EQ(factory->totalCompletedCustomer, factory->totalSpawnedCustomer);
    }
}

TEST_F(HotelLevel, RoomsAndStationsShowTheirUpgradeLevelAndATouchedStationSquashes) {
    DataController& data = *DataController::Instance();
    data.SetItemLevel(1050, 3);
    data.SetItemLevel(1020, 2);
    Open(13);
    const Object& trolley = FindObject("Station1050")->Need("Unlocked");
    EXPECT_EQ(trolley.Need("Look").Get<SpriteRenderer>()->sprite(), FindSprite("hotel_1/trolley_3"));
    for (const auto& [room, bed] :
         {std::pair{"Room1020", "hotel_1/bed_bluebell_2"}, {"Room1010", "hotel_1/bed_rose_1"}}) {
        EXPECT_EQ(FindObject(room)->Need("Bed").Get<SpriteRenderer>()->sprite(), FindSprite(bed)) << room;
    }

    // Once the goal panel has gone.
    driver.Wait(1);
    driver.Tap("Station1050");
    driver.Wait(0.15);
    EXPECT_NEAR(trolley.scale.y, 1.15f, 0.02f);
    driver.Wait(0.5);
    EXPECT_EQ(trolley.scale, Vec2{1});
}

}  // namespace
}  // namespace corvessa
