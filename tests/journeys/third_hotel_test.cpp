#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/tutorial/event_manager.h"
#include "flow/game_controller.h"
#include "flow/level/second_chance_state.h"
#include "lab/bot.h"
#include "scenes/game.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/flower_garden.h"
#include "simulation/stations/supply_stations.h"
#include "simulation/stations/water_stations.h"
#include "support/open_level.h"
#include "support/play_out.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// Gouda, the third hotel, played by taps.
class ThirdHotel : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
    }

    /// The first hotel all passed, and the second up to `levels`.
    static void PassUpTo(int levels) {
        const auto data = DataController::Instance();
        for (int id = 1; id <= LevelDataController::Instance()->GetTotalHotelLevels(1); ++id)
            data->GetLevelById(1, id)->level = 1;
        for (int id = 1; id <= levels; ++id) data->GetLevelById(2, id)->level = 1;
        data->SaveData();
    }

    static void SeeTutorials() {
        auto& seen = DataController::Instance()->gameData.tutorialsData;
        for (const int id : {110, 120, 121, 122, 136, 137, 138}) seen.push_back(id);
        EventManager::Instance()->ResetData();
    }

    void Open(int id) { OpenLevel(driver, 3, id); }

    std::string PlayOut(const BotStyle& style = {}) { return corvessa::PlayOut(driver, style); }
};

TEST_F(ThirdHotel, OpensOnceTheSecondHotelsRequirementIsPassedAndItsFirstLevelIsWonByTaps) {
    const auto levels = LevelDataController::Instance();
    const int requirement = HotelDataController::Instance()->GetHotelDataById(2)->requirement;
    PassUpTo(requirement - 1);
    levels->InitCurrentLevel();
    EXPECT_EQ(levels->currentLevel->chapter, 2);
    EXPECT_EQ(levels->currentLevel->id, requirement);

    PassUpTo(requirement);
    levels->InitCurrentLevel();
    const LevelData* next = levels->currentLevel;
    ASSERT_TRUE(next);
    EXPECT_EQ(next->chapter, 3);
    EXPECT_EQ(next->id, 1);
    const HotelData* hotel = HotelDataController::Instance()->GetHotelDataById(next->chapter);
    ASSERT_TRUE(hotel);
    SceneController::Instance()->LoadScene(hotel->sceneName + next->suffix, true);
    driver.Until("Hotel_3");
    driver.Until("TargetState");
    driver.Tap("Start");
    EXPECT_EQ(PlayOut(), "won");
    EXPECT_TRUE(DataController::Instance()->GetLevelById(3, 1)->Passed());
    ASSERT_TRUE(driver.RunUntil([] { return !FindObject("PiggyBankInteraction"); }, 5));
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Until(SceneName::MENU);
    levels->InitCurrentLevel();
    EXPECT_EQ(levels->currentLevel->chapter, 3);
    EXPECT_EQ(levels->currentLevel->id, 2);
}

TEST_F(ThirdHotel, CocoaIsPouredAtTheKettleAndTakenAtTheCounterAndGardenGuestsGoOnToTheirRooms) {
    SeeTutorials();
    Open(11);
    const auto kettle = FindOfType<WaterManualMachine>();
    const auto counter = FindOfType<TakeAwayMachine>();
    const auto garden = FindOfType<FlowerGarden>();
    ASSERT_TRUE(kettle && counter && garden);
    EXPECT_TRUE(kettle->isMachineUnlocked);
    EXPECT_TRUE(garden->isMachineUnlocked);
    EXPECT_EQ(counter->productionMachineGO.get(), &kettle->object());
    const BotResult result = PlayLevel(driver);
    EXPECT_EQ(result.outcome, "won");
    const auto taps = [&result](const std::string& cue) {
        const auto found = result.tapsByCue.find(cue);
        return found == result.tapsByCue.end() ? 0 : found->second;
    };
    EXPECT_GT(taps("line3600"), 0);
    EXPECT_GT(taps("stock3200"), 0);
    EXPECT_GT(taps("make3200"), 0);
    // Every guest of the level is done, the garden's visitors with them.
    const auto factory = CustomerFactory::Find();
    ASSERT_TRUE(factory);
    EXPECT_TRUE(driver.RunUntil([] { return GuestsInScene() == 0; }, 40)) << GuestsInScene() << " guests stuck";
    EXPECT_EQ(factory->totalCompletedCustomer, factory->totalSpawnedCustomer);
}

}  // namespace
}  // namespace corvessa
