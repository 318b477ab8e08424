/*
 * Plays the guided first level once for each language under test, on a device set to that
 * language, from the splash screen to the lobby. SetUp sets the device's language before the
 * restart, so the game starts with it, and the captions on screen are then compared with the words
 * that Shipped reads from the text file.
 */
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/storage/localization.h"
#include "lab/bot.h"
#include "scenes/game.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::IsEmpty;

/// A newcomer whose device speaks one of the game's other languages.
class InEachLanguage : public RuntimeTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.device().language = GetParam();
        driver.Restart();
        driver.Until("Splash");
    }

    /// The shipped text of a key in the language under test.
    static std::string Shipped(const std::string& key) {
        // Read straight from the text file, not through Localization, so that the expected words
        // do not depend on the lookup under test; for "fr" this is text/fr.json.
        const auto file = Assets(Assets::DefaultFolder()).Read(fmt::format("text/{}.json", GetParam()));
        return FromJson<NameMap<std::string>>(file.value()).at(key);
    }
};

TEST_P(InEachLanguage, ANewcomerWinsTheGuidedLevelAndReachesTheLobbyAllInTheirLanguage) {
    EXPECT_EQ(Localization::Instance().language(), GetParam()) << "the device's language comes first";
    driver.Tap("Play");
    driver.Until("TargetState");
    driver.Tap("Start");
    ASSERT_EQ(PlayLevel(driver).outcome, "won");
    driver.Until("WinState/Window/Body/Buttons/Continue");
    driver.Wait(4.5);
    EXPECT_EQ(driver.TextOf("WinState/Window/Ribbon/Title"), Shipped("level_won"));
    driver.Tap("Continue");
    driver.Until(SceneName::MENU);
    driver.Wait(1);
    EXPECT_EQ(driver.TextOf("Play/Words/Caption"), Shipped("play"));
    // Without this, the caption check above would pass even if the language's file still held the
    // English word.
    EXPECT_NE(Shipped("play"), "Play");
    EXPECT_TRUE(DataController::Instance()->GetLevelById(1, 1)->Passed());
    EXPECT_THAT(driver.runtime().assets().missing(), IsEmpty()) << "nothing fell back to English";
}

INSTANTIATE_TEST_SUITE_P(Languages, InEachLanguage, testing::Values("fr", "de", "es"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace corvessa
