#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/tutorial/event_manager.h"
#include "flow/game_controller.h"
#include "flow/level/second_chance_state.h"
#include "lab/bot.h"
#include "scenes/game.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/souvenir_stall.h"
#include "support/open_level.h"
#include "support/play_out.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// Giza, the fifth hotel, played by taps.
class GizaHotel : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
    }

    void Open(int id) { OpenLevel(driver, 5, id); }

    static int Taps(const BotResult& result, const std::string& cue) {
        const auto found = result.tapsByCue.find(cue);
        return found == result.tapsByCue.end() ? 0 : found->second;
    }
};

TEST_F(GizaHotel, ItsFirstLevelIsWonByTapsAndPassed) {
    Open(1);
    EXPECT_EQ(PlayOut(driver), "won");
    EXPECT_TRUE(DataController::Instance()->GetLevelById(5, 1)->Passed());
}

TEST_F(GizaHotel, TheStallStartsEmptyAndSellsOnceTheClerkBringsACharmFromTheWorkshop) {
    struct Case {
        int level;
        /// The tutorials already seen: none, so that the stall's own leads the first restock; or all of them, so
        /// that the bot restocks by itself.
        std::vector<int> seen;
        bool ownRestocks;
    };
    for (const Case& test : {Case{6, {}, false}, Case{16, {110, 120, 121, 122, 150, 151, 152}, true}}) {
        SCOPED_TRACE(test.level);
        auto& record = DataController::Instance()->gameData.tutorialsData;
        record.insert(record.end(), test.seen.begin(), test.seen.end());
        EventManager::Instance()->ResetData();
        Open(test.level);
        const auto stall = FindOfType<SouvenirStall>();
        ASSERT_TRUE(stall);
        EXPECT_TRUE(stall->isMachineUnlocked);
        EXPECT_EQ(stall->itemLeft, 0);
        ASSERT_TRUE(stall->refiller);
        EXPECT_EQ(stall->refiller->itemId, stall->itemId);

        const BotResult result = PlayLevel(driver);
        EXPECT_EQ(result.outcome, "won");
        EXPECT_GT(Taps(result, "line5700"), 0);
        // Restocked at least once, and sold from the stock since.
        EXPECT_LT(stall->itemLeft, stall->itemMax);
        EXPECT_GE(stall->itemLeft, 0);
        if (test.ownRestocks) {
            EXPECT_GT(Taps(result, "fetch5610"), 0);
            EXPECT_GT(Taps(result, "restock5700"), 0);
        }
        // Every guest of the level is done, the stall's buyers with them.
        const auto factory = CustomerFactory::Find();
        ASSERT_TRUE(factory);
        EXPECT_TRUE(driver.RunUntil([] { return GuestsInScene() == 0; }, 40)) << GuestsInScene() << " guests stuck";
        EXPECT_EQ(factory->totalCompletedCustomer, factory->totalSpawnedCustomer);
    }
}

}  // namespace
}  // namespace corvessa
