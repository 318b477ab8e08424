/*
 * Plays level 11 of the third hotel, where a drink passes through two stations: it is made at the
 * kettle and handed over at the counter. The link between the two is checked before play, and the
 * taps on both show afterwards that the whole path was used. The garden is covered by its line
 * being tapped and by every spawned guest being completed.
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

    static void SeeTutorials() {
        auto& seen = DataController::Instance()->gameData.tutorialsData;
        // These ids must be in the list before the level is opened, which is why the test calls
        // this first.
        for (const int id : {110, 120, 121, 122, 136, 137, 138}) seen.push_back(id);
        EventManager::Instance()->ResetData();
    }

    void Open(int id) { OpenLevel(driver, 3, id); }

    // Without the namespace the name would find this member itself, which does not take a driver.
    std::string PlayOut(const BotStyle& style = {}) { return corvessa::PlayOut(driver, style); }
};

TEST_F(ThirdHotel, CocoaIsPouredAtTheKettleAndTakenAtTheCounterAndGardenGuestsGoOnToTheirRooms) {
    SeeTutorials();
    Open(11);
    const auto kettle = FindOfType<WaterManualMachine>();
    const auto counter = FindOfType<TakeAwayMachine>();
    const auto garden = FindOfType<FlowerGarden>();
    ASSERT_TRUE(kettle && counter && garden);
    EXPECT_TRUE(kettle->isMachineUnlocked);
    EXPECT_TRUE(garden->isMachineUnlocked);
    // Compares addresses: the counter must point at this very kettle object, not merely at one of
    // the same kind.
    EXPECT_EQ(counter->productionMachineGO.get(), &kettle->object());
    const BotResult result = PlayLevel(driver);
    EXPECT_EQ(result.outcome, "won");
    const auto taps = [&result](const std::string& cue) {
        const auto found = result.tapsByCue.find(cue);
        return found == result.tapsByCue.end() ? 0 : found->second;
    };
    EXPECT_GT(taps("line3600"), 0);
    // The kettle takes two kinds of tap, one to stock it and one to make the drink, and both must
    // occur.
    EXPECT_GT(taps("stock3200"), 0);
    EXPECT_GT(taps("make3200"), 0);
    // Every guest of the level is done, the garden's visitors with them.
    const auto factory = CustomerFactory::Find();
    ASSERT_TRUE(factory);
    // A visitor to the garden can outlast the win, so the guests get up to 40 seconds to leave.
    EXPECT_TRUE(driver.RunUntil([] { return GuestsInScene() == 0; }, 40)) << GuestsInScene() << " guests stuck";
    EXPECT_EQ(factory->totalCompletedCustomer, factory->totalSpawnedCustomer);
}

}  // namespace
}  // namespace corvessa
