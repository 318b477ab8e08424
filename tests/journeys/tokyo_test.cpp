/*
 * Plays the last hotel at its first level, at level 18 and at the point where its last level has
 * just been won. The first two are really played by the bot, with the tutorials left on in one and
 * marked as seen in the other. The third plays nothing: it writes the progress and the level state
 * that a win would leave behind, then loads the lobby and waits for its announcement.
 */
#include <gmock/gmock.h>

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/tutorial/event_manager.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "flow/game_controller.h"
#include "flow/level/second_chance_state.h"
#include "lab/bot.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "scenes/game.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/supply_stations.h"
#include "simulation/stations/taxi_machine.h"
#include "simulation/stations/water_stations.h"
#include "simulation/stations/welcome_gate.h"
#include "support/daily_reward_taken.h"
#include "support/open_level.h"
#include "support/play_out.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// Tokyo, the last hotel, played by taps.
class Tokyo : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
    }

    void Open(int id) { OpenLevel(driver, 6, id); }

    static void SeeTheTutorials() {
        auto& seen = DataController::Instance()->gameData.tutorialsData;
        for (const int id : {110, 120, 121, 122, 160, 161, 162, 163, 164}) seen.push_back(id);
        // Comes after the ids are added, so that the event manager does not go on from the earlier
        // list.
        EventManager::Instance()->ResetData();
    }

    /// The upgrades that the lobby recommends up to a level, as a player who followed its advice has them.
    static void MakeTheRecommendedUpgrades(int levelId) {
        const HotelData* hotel = HotelDataController::Instance()->GetHotelDataById(6);
        ASSERT_TRUE(hotel);
        for (const UpgradeRecommend& entry : hotel->Recommends()) {
            // The given level is included: for 18, an entry for level 18 is applied and one for 19
            // is not. If an item occurs more than once, the entry applied last decides its level.
            if (entry.levelId <= levelId) DataController::Instance()->SetItemLevel(entry.itemId, entry.itemLevel);
        }
    }

    static int Taps(const BotResult& result, const std::string& cue) {
        const auto found = result.tapsByCue.find(cue);
        return found == result.tapsByCue.end() ? 0 : found->second;
    }
};

TEST_F(Tokyo, ItsFirstLevelIsWonByTapsThroughItsTutorialAndPaidOnTheWayOut) {
    // The tutorials are not marked as seen here, because the test needs one of them to come up.
    Open(1);
    const BotResult result = PlayLevel(driver);
    EXPECT_EQ(result.outcome, "won");
    // The sushi counter's tutorial came, and the bot did what it asked.
    EXPECT_GT(Taps(result, "tutorial"), 0);
    EXPECT_THAT(DataController::Instance()->gameData.tutorialsData, testing::Contains(160));
    EXPECT_TRUE(DataController::Instance()->GetLevelById(6, 1)->Passed());
    // Read after the win but before Continue, so the comparison below covers only the coins added
    // on the way to the lobby.
    const int coins = DataController::Instance()->gameData.coin;
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Until(SceneName::MENU);
    EXPECT_GT(DataController::Instance()->gameData.coin, coins);
}

TEST_F(Tokyo, GuestsPassTheGateDrinkFromTheTeaCounterAndRideAway) {
    SeeTheTutorials();
    // The upgrades are in place before the level opens, so it starts with them.
    MakeTheRecommendedUpgrades(18);
    Open(18);
    const auto gate = FindOfType<WelcomeGate>();
    const auto pickup = FindOfType<TakeAwayMachine>();
    const auto whisk = FindOfType<WaterManualMachine>();
    const auto taxi = FindOfType<TaxiMachine>();
    ASSERT_TRUE(gate && pickup && whisk && taxi);
    EXPECT_TRUE(gate->isMachineUnlocked);
    EXPECT_TRUE(taxi->isMachineUnlocked);
    // The counter must be linked to this very bench, or drinks made there would not be the ones it
    // hands over.
    EXPECT_EQ(pickup->productionMachineGO.get(), &whisk->object());
    const BotResult result = PlayLevel(driver);
    EXPECT_EQ(result.outcome, "won");
    EXPECT_GT(Taps(result, "line6500"), 0);
    EXPECT_GT(Taps(result, "line6600"), 0);
    // A drink is whisked at the bench, and handed over at the counter.
    EXPECT_GT(Taps(result, "stock6200") + Taps(result, "stock12520"), 0);
    // Two drinks can be ordered, and taps for either one satisfy these sums.
    EXPECT_GT(Taps(result, "make6200") + Taps(result, "make12520"), 0);
    const auto factory = CustomerFactory::Find();
    ASSERT_TRUE(factory);
    // The win can come while guests are still leaving, so the counts are compared only once the
    // scene is empty.
    EXPECT_TRUE(driver.RunUntil([] { return GuestsInScene() == 0; }, 40)) << GuestsInScene() << " guests stuck";
    EXPECT_EQ(factory->totalCompletedCustomer, factory->totalSpawnedCustomer);
}

TEST_F(Tokyo, WinningItsLastLevelTellsThatMoreHotelsAreComing) {
    TakeAwayAdSources(driver);
    DataController& data = *DataController::Instance();
    LevelDataController& levels = *LevelDataController::Instance();
    // Only these three hotels are filled in; the ones between are left as they are.
    for (const int hotel : {1, 2, 6}) {
        // Level ids start at 1, so the loop includes the total itself.
        for (int id = 1; id <= levels.GetTotalHotelLevels(hotel); ++id) data.GetLevelById(hotel, id)->level = 1;
    }
    // The piggy's introduction and today's missions have been shown.
    data.gameData.tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
    // Today's day of the year is stored as the last login, so that the lobby does not take this
    // for the first visit of the day.
    Prefs().SetInt("LastLogIn", Time::Local().DayOfYear());
    data.SaveData();
    // These three fields make the lobby see the last level as just won, with 200 coins gained, and
    // must be set before it loads.
    levels.currentLevel = levels.GetLevelData(6, levels.GetTotalHotelLevels(6));
    levels.latestPassLevel = levels.currentLevel;
    levels.totalCoinGain = 200;
    // Taken beforehand, so that the daily reward does not come up in the lobby ahead of the
    // announcement.
    TakeTodaysDailyReward();
    SceneController::Instance()->LoadScene(SceneName::MENU, false);
    driver.Until(SceneName::MENU);
    // The panel need not be there as soon as the lobby is, so it gets up to 15 seconds to appear.
    EXPECT_TRUE(driver.RunUntil([&] { return driver.IsShown("ComingSoonState"); }, 15));
}

}  // namespace
}  // namespace corvessa
