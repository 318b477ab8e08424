/*
 * Checks the panel that the lobby opens for a locked feature: the level and title it shows, and
 * where its two buttons lead. The fixture opens the panel in two steps, the state change and then
 * Init with the feature, and can rewrite the saved levels so that a chosen level is the next to
 * play. Both tests go through their cases on one panel machine and set it back to state 0 after
 * each.
 */
#include "screens/lock/lock_feature_panel.h"

#include "core/config/level_data_controller.h"
#include "liveops/gifts/menu_test.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

class LockPanel : public MenuTest {
protected:
    /// As the lobby opens it for a locked feature.
    LockFeaturePanel& Open(FeatureType feature) {
        Panels().ChangeState("LockFeatureState");
        LockFeaturePanel& panel = FindObject("SubCanvas")->Need("LockFeatureState").Need<LockFeaturePanel>();
        panel.Init(feature);
        driver.Wait(0.5);
        return panel;
    }
    // Writes every saved level, not only those it marks, so nothing of an earlier case is left:
    // Pass(12) sets levels 1 to 12 of hotel 1 to 1 and all others to 0, which makes 13 the next to
    // play.
    static void Pass(int levels) {
        for (LevelState& saved : DataController::Instance()->gameData.levels) {
            saved.level = saved.chapterId == 1 && saved.id <= levels ? 1 : 0;
        }
    }
};

TEST_F(LockPanel, NamesTheFeatureAndTheLevelOfTheFirstHotelThatItOpensAt) {
    const struct {
        FeatureType feature;
        int level;
        const char* title;
    } cases[] = {
        {FeatureType::Map, 13, "Hotel Map"},
        {FeatureType::Mission, 23, "Daily Missions"},
        {FeatureType::Market, 26, "Market"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const LevelData* level = LockFeaturePanel::GetFeatureUnlockLevel(c.feature);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->chapter, 1);
        EXPECT_EQ(level->id, c.level);
        // The feature opens once the levels before it are passed, when this is the level to play.
        Pass(c.level - 1);
        // Compares pointers, so both calls have to hand out the same record, not two equal ones.
        EXPECT_EQ(LevelDataController::Instance()->GetLatestLevel(), level);

        LockFeaturePanel& panel = Open(c.feature);
        EXPECT_EQ(driver.TextOf("Ribbon/Title"), c.title);
        EXPECT_EQ(driver.TextOf("Description"),
                  fmt::format("Opens when you reach level {} of hotel 1. Keep playing!", c.level));
        EXPECT_EQ(panel.unlockImage->sprite, panel.featureSprites[std::size_t(c.feature)]);
        EXPECT_TRUE(driver.IsShown("Go"));
        Panels().ChangeState(0);
    }
    // The wheel, which the lobby never passes, has no name and opens at the first level.
    EXPECT_EQ(LockFeaturePanel::GetFeatureUnlockLevel(FeatureType::LuckyWheel)->id, 1);
    Open(FeatureType::LuckyWheel);
    EXPECT_EQ(driver.TextOf("Ribbon/Title"), "");
}

TEST_F(LockPanel, GoLeadsToThePlayPanelAndTheCrossToTheIdleState) {
    // The play panel stands in the lobby's machine beside this one.
    InstantiateUnder(*FindObject("SubCanvas"), [](Object& machine) -> Object& {
        Object& play = kit::Group(machine, "PlayPanelState");
        play.SetActive(false);
        return play;
    });
    const struct {
        const char* button;
        const char* next;
    } cases[] = {{"Go", "PlayPanelState"}, {"Close", "EmptyState"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Open(FeatureType::Map);
        driver.Tap(c.button);
        driver.Wait(0.2);
        EXPECT_EQ(OpenPanel(), "LockFeatureState") << "it waits for its closing animation";
        // The two waits bracket the closing: the state is still the old one 0.2 s after the tap
        // and the next one by 0.4 s.
        driver.Wait(0.2);
        EXPECT_EQ(OpenPanel(), c.next);
        Panels().ChangeState(0);
        driver.Wait(1.1);
    }
}

}  // namespace
}  // namespace corvessa
