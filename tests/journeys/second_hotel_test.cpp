/*
 * Plays level 14 of the second hotel from its opening until the last guest has gone. The two
 * stations of interest are checked before play begins, and the bot's tally of taps per cue then
 * shows that they were really worked. Winning does not end the test, which goes on until the scene
 * is empty and the factory's counts agree.
 */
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
#include "simulation/stations/producers.h"
#include "simulation/stations/taxi_machine.h"
#include "support/open_level.h"
#include "support/play_out.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// Los Angeles, the second hotel, played by taps.
class SecondHotel : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
    }

    void Open(int id) { OpenLevel(driver, 2, id); }

    // The namespace is spelled out because this member hides the free function of the same name.
    std::string PlayOut(const BotStyle& style = {}) { return corvessa::PlayOut(driver, style); }
};

TEST_F(SecondHotel, TaxiGuestsRideAwayAndTheAvocadoBarTopsWhatItIsBrought) {
    Open(14);
    const auto taxi = FindOfType<TaxiMachine>();
    const auto bar = FindOfType<CheeseMachine>();
    ASSERT_TRUE(taxi && bar);
    EXPECT_TRUE(taxi->isMachineUnlocked);
    EXPECT_EQ(bar->conditionItemId, (std::vector<int>{2100, 2200}));
    EXPECT_EQ(bar->itemId, (std::vector<int>{4420, 4520}));
    const BotResult result = PlayLevel(driver);
    EXPECT_EQ(result.outcome, "won");
    const auto taps = [&result](const std::string& cue) {
        // The result is const, so the cue is looked up with find, and one that was never tapped
        // counts as zero.
        const auto found = result.tapsByCue.find(cue);
        return found == result.tapsByCue.end() ? 0 : found->second;
    };
    EXPECT_GT(taps("line2600"), 0);
    // Either product is enough, since which of the two gets made depends on the orders.
    EXPECT_GT(taps("make4420") + taps("make4520"), 0);
    // Every guest of the level is done, the taxi's riders with them.
    const auto factory = CustomerFactory::Find();
    ASSERT_TRUE(factory);
    // Guests may still be on their way out when the level is won, so they get up to 40 seconds
    // before the counts are compared.
    EXPECT_TRUE(driver.RunUntil([] { return GuestsInScene() == 0; }, 40)) << GuestsInScene() << " guests stuck";
    EXPECT_EQ(factory->totalCompletedCustomer, factory->totalSpawnedCustomer);
}

}  // namespace
}  // namespace corvessa
