/*
 * Lets the bot play two scenes built for the tests and checks that every listed station was tapped
 * and that no guest is left behind. Open sets the level, loads a scene and starts play, and
 * PlayOut then keeps the bot going past second chances until there is a final outcome. Winning is
 * not required, as these tests are about stations and guests rather than about the bot's skill.
 */
#include "lab/showcase.h"

#include <fmt/format.h>

#include "core/config/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "flow/game_controller.h"
#include "lab/bot.h"
#include "scenes/game.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// The lab's hotel with a station of every kind, played by the bot through the real input path.
class Showcase : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        // The assets go into the options before the restart, so that the relaunched game starts
        // with them.
        assets.UseIn(driver.options());
        driver.Restart();
        driver.Until("Splash");
        ShowcaseAssets::DefineScenes();
    }

    void Open(const std::string& scene) {
        const auto levels = LevelDataController::Instance();
        // The level is set by hand before the load, and both scenes are played with this same one.
        levels->currentLevel = levels->GetLevelData(9, 1);
        SceneController::Instance()->LoadScene(scene, false);
        driver.Until("TargetState");
        driver.Tap("Start");
    }

    std::string PlayOut(const BotStyle& style, std::map<std::string, int>* taps = nullptr) {
        BotResult result = PlayLevel(driver, style);
        // The first stretch replaces whatever the map held, and later stretches add to it.
        if (taps) *taps = result.tapsByCue;
        // Closing the offer may not settle the level at once, so play resumes until the outcome is
        // something else.
        while (result.outcome == "secondChance") {
            driver.Tap("Close");
            result = PlayLevel(driver, style);
            if (taps) {
                // Three taps on a cue before the second chance and two after it are reported as
                // five.
                for (const auto& [cue, count] : result.tapsByCue) (*taps)[cue] += count;
            }
        }
        return result.outcome;
    }

    // Static, so the waiting lambdas can call it without capturing the fixture.
    static int GuestsInScene() {
        return int(Scenes::Instance().Active().GetAllInChildren<CustomerController>().size());
    }

    ShowcaseAssets assets;
};

TEST_F(Showcase, TheBotWorksEveryKindOfStation) {
    for (const std::string scene : {"Showcase", "ShowcaseTaxi"}) {
        SCOPED_TRACE(scene);
        // The second scene is opened straight from the finished first one, without a restart.
        Open(scene);
        std::map<std::string, int> taps;
        const std::string outcome = PlayOut({}, &taps);
        EXPECT_TRUE(outcome == "won" || outcome == "lost") << outcome;
        const auto tapped = [&taps](std::string_view prefix) {
            int count = 0;
            // Matching by prefix sums several cues: "restock" covers every cue that starts with
            // it, whatever follows.
            for (const auto& [cue, times] : taps) count += cue.starts_with(prefix) ? times : 0;
            return count;
        };
        // The gate, the garden, the stall and the after-check-out station; the stall's restock and its souvenir.
        const int afterCheckOut = scene == "Showcase" ? 9700 : 9800;
        for (const int line : {9900, 9600, 9920, afterCheckOut})
            EXPECT_GT(tapped(fmt::format("line{}", line)), 0) << line;
        EXPECT_GT(tapped("restock"), 0);
        EXPECT_GT(tapped("fetch9921"), 0);
        // The second scene is not held to this list, only to the checks above and below.
        if (scene == "Showcase") {
            // The producers, the converter, the stock behind the pickup point, and the cleaning supply.
            for (const char* made :
                 {"make9100", "make9200", "make9420", "make9401", "make9402", "stock9500", "make9500", "fetchKit"}) {
                EXPECT_GT(tapped(made), 0) << made;
            }
        }
        const auto game = GameController::Find();
        ASSERT_TRUE(game);
        EXPECT_GT(game->coinGain, 50);
        EXPECT_TRUE(driver.RunUntil([] { return GuestsInScene() == 0; }, 40)) << GuestsInScene() << " guests stuck";
        // Looked up again for each scene, after the guests have gone, so that the counts belong to
        // the scene just played.
        const auto factory = CustomerFactory::Find();
        EXPECT_EQ(factory->totalCompletedCustomer, factory->totalSpawnedCustomer);
    }
}

TEST_F(Showcase, UnderRandomTapsEveryGuestLeavesInTheEnd) {
    Open("Showcase");
    // The fixed seed keeps the random choices repeatable. With no reaction time and a tap every
    // 0.15 seconds, the bot presses far more than a level needs.
    const std::string outcome = PlayOut({.secondsBetweenTaps = 0.15, .reactionSeconds = 0, .random = true, .seed = 7});
    EXPECT_TRUE(outcome == "won" || outcome == "lost") << outcome;
    EXPECT_TRUE(driver.RunUntil([] { return GuestsInScene() == 0; }, 60)) << GuestsInScene() << " guests stuck";
    const auto factory = CustomerFactory::Find();
    EXPECT_EQ(factory->totalCompletedCustomer, factory->totalSpawnedCustomer);
}

}  // namespace
}  // namespace corvessa
