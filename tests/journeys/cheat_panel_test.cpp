/*
 * Checks the testers' tools in the running game: a player's device shows no key to them, a tester
 * gets gems and a won level by taps, and the key covers no other control. Start writes the
 * development switch before the restart, so that the game comes up with it, and ends in the lobby.
 * UnderTheKey looks at the screen as it is at that moment, so the tests wait for panels to open
 * before they call it.
 */
#include <filesystem>

#include <fmt/core.h>

#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/storage/files.h"
#include "lab/screen_nodes.h"
#include "online/nuvex_controller.h"
#include "scenes/game.h"
#include "support/outside_services.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::IsEmpty;

// The walk begins at the object itself, so an object is within itself; a null object is within
// nothing.
bool IsWithin(const Object* object, const Object& ancestor) {
    for (; object; object = object->parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

/// The controls that would answer a tap and that the testers' key lies over, in part or whole.
std::vector<std::string> UnderTheKey() {
    const ScreenNodes screen;
    const std::vector<ScreenNode> keys = screen.Named("OpenCheat");
    // A missing key is reported as an entry, since an empty list would pass as a key that covers
    // nothing.
    if (keys.empty()) return {"no key is shown"};
    const ScreenNode& key = keys.front();
    std::vector<std::string> covered;
    for (const ScreenNode& node : screen.all()) {
        // The key's own parts and the objects that hold it overlap it by nature, so both
        // directions are left out.
        const bool isKeyOrAround = IsWithin(node.object, *key.object) || IsWithin(key.object, *node.object);
        if (!isKeyOrAround && screen.IsTappable(node) && node.rect.Overlaps(key.rect)) {
            covered.push_back(node.object->Path());
        }
    }
    return covered;
}

/// The game from its start in the lobby, on a device that the local backend does or does not call a tester's.
class CheatPanelJourney : public RuntimeTest {
protected:
    void Start(bool development) {
        WriteDevelopmentSwitch(folder.path(), development);
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        ASSERT_TRUE(driver.RunUntil([] { return DataController::Instance()->IsLoaded(); }));
        driver.Wait(1);
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1.5);
    }
};

TEST_F(CheatPanelJourney, APlayerNeverSeesTheTools) {
    Start(false);
    EXPECT_FALSE(driver.IsShown("OpenCheat"));
}

TEST_F(CheatPanelJourney, ATesterAddsGemsByTaps) {
    Start(true);
    ASSERT_TRUE(driver.IsShown("OpenCheat"));
    EXPECT_FALSE(driver.IsShown("AddGem"));
    // The check is made against this balance, so it does not depend on what a new record starts
    // with.
    const int gems = DataController::Instance()->Gem();
    driver.Tap("OpenCheat");
    driver.Wait(1);
    driver.Tap("Gems");
    driver.Type("30");
    driver.Tap("AddGem");
    EXPECT_EQ(DataController::Instance()->Gem(), gems + 30);
    driver.Tap("CheatDialog/Window/Close");
    driver.Wait(1);
    EXPECT_FALSE(driver.IsShown("AddGem"));
    EXPECT_TRUE(driver.IsShown("OpenCheat"));
}

TEST_F(CheatPanelJourney, TheKeyLiesOverNoControlOfTheLobbyOrOfItsPlayPanel) {
    Start(true);
    EXPECT_THAT(UnderTheKey(), IsEmpty());

    // Far enough for the play panel, which opens over the lobby and reaches down near the key.
    for (LevelState& level : DataController::Instance()->gameData.levels)
        level.level = level.chapterId == 1 && level.id <= 5;
    // The loop wrote 1 to levels 1 to 5 of the first hotel and 0 to the others, directly in the
    // record, so the current level has to be worked out again before the lobby loads.
    LevelDataController::Instance()->InitCurrentLevel();
    SceneController::Instance()->LoadScene(SceneName::MENU, true);
    driver.Until(SceneName::MENU);
    driver.Wait(1.5);
    driver.Tap("Play");
    driver.Until("PlayPanelState");
    driver.Wait(1);
    EXPECT_THAT(UnderTheKey(), IsEmpty());
}

TEST_F(CheatPanelJourney, ATesterWinsALevelAtOnce) {
    Start(true);
    const auto levels = LevelDataController::Instance();
    // The level is chosen before its scene is loaded; the check at the end looks up the same level
    // 6 of hotel 1.
    levels->currentLevel = levels->GetLevelData(1, 6);
    SceneController::Instance()->LoadScene("Hotel_1", false);
    driver.Until("TargetState");
    driver.Tap("Start");
    driver.Wait(2);
    EXPECT_THAT(UnderTheKey(), IsEmpty());
    driver.Tap("OpenCheat");
    driver.Wait(1);
    driver.Tap("Win");
    driver.Until("WinState");
    EXPECT_FALSE(driver.IsShown("Win"));
    EXPECT_TRUE(DataController::Instance()->GetLevelById(1, 6)->Passed());
}

}  // namespace
}  // namespace corvessa
