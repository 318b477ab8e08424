/*
 * Opens the lobby's announcement of unlocked items or of a boost and follows it from the choice of
 * layout to the flight of the pictures and the removal of the panel. The fixture builds one
 * template, and each test spawns its own panels from it. Most checks read the panel's fields; the
 * flight is watched by looking up the flying sprites in the scene at set moments.
 */
#include "core/config/boost_type.h"
#include "core/scenes/scene_controller.h"
#include "core/utils.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/runtime/state_machine.h"
#include "scenes/game.h"
#include "screens/upgrades/unlock_feature_panel.h"
#include "screens/upgrades/upgrade_list.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

constexpr int OVEN = 1100, ROSE_ROOM = 1010, CROISSANT = 1110;
constexpr Vec2 TARGET{5, -3};

/// The announcements of the lobby.
class UnlockFeature : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1);
        holder = BuildUnlockFeatureTemplate(*FindObject("SubCanvas")->parent());
    }

    // Index of the first layout that is switched on, or -1 if none is. The layout for n items is
    // the child at n - 1, so two items give 1.
    static int Shown(const UnlockFeaturePanel& panel) {
        for (int layout = 0; layout < panel.itemPositions->ChildCount(); ++layout) {
            if (panel.itemPositions->Child(layout).activeSelf()) return layout;
        }
        return -1;
    }

    Ref<UnlockFeaturePanel> holder;
};

TEST_F(UnlockFeature, ItemsUseTheLayoutOfTheirCountWithTheirPicturesAndNames) {
    const std::vector<std::vector<int>> cases = {{OVEN}, {OVEN, ROSE_ROOM}, {OVEN, ROSE_ROOM, CROISSANT}};
    for (const auto& ids : cases) {
        SCOPED_TRACE(ids.size());
        UnlockFeaturePanel& panel = holder->Spawn(ids, TARGET);
        driver.Step();
        EXPECT_EQ(Shown(panel), int(ids.size()) - 1);
        ASSERT_EQ(panel.items.size(), ids.size());
        EXPECT_EQ(panel.title->text(), "New item unlocked");
        EXPECT_EQ(panel.unlockDescription->text(), "");
        EXPECT_EQ(panel.items[0]->itemName->text(), "Croissant Oven");
        EXPECT_EQ(panel.items[0]->itemImage->sprite, FindSprite(UpgradeSpriteName(1, OVEN, 1)));
        EXPECT_TRUE(panel.Upgradable(ids.back()));
        // The old panel is destroyed and given a step to go, so the next round does not run beside
        // it.
        Destroy(panel.object());
        driver.Step();
    }
}

TEST_F(UnlockFeature, AnItemInNoUpgradeListShowsTheDefaultPicture) {
    UnlockFeaturePanel& panel = holder->Spawn({424242}, TARGET);
    // An unknown id still takes its slot, with the default picture.
    EXPECT_EQ(panel.items[0]->itemImage->sprite, panel.defaultSprite);
    EXPECT_FALSE(panel.Upgradable(424242));
}

TEST_F(UnlockFeature, ThreeItemsFlyOneAfterAnotherAndThePanelGoesAfterTheClickEffect) {
    UnlockFeaturePanel& panel = holder->Spawn({OVEN, ROSE_ROOM, CROISSANT}, TARGET);
    // A Ref turns false once its object is destroyed, so it can still be asked at the end, when
    // the plain reference `panel` must no longer be used.
    Ref<UnlockFeaturePanel> shown = panel;
    bool closed = false;
    panel.onClose = [&closed] { closed = true; };
    driver.Wait(0.5);
    const double tapped = Time::RealNow();
    driver.Tap("UnlockFeaturePanel/Window/Body/Continue");
    const auto props = [] {
        std::vector<Vec2> at;
        for (const SpriteRenderer* picture : FindAllOfType<SpriteRenderer>()) {
            if (picture->object().name == "UnlockProp") at.push_back(picture->object().WorldPosition());
        }
        return at;
    };
    driver.Wait(0.1);
    // The samples fall about 0.1 and 0.3 s after the tap: by the second one the first two pictures
    // have moved, while the third has yet to start. Comparing by index relies on both lookups
    // giving the same order.
    const std::vector<Vec2> early = props();
    driver.Wait(0.2);
    const std::vector<Vec2> later = props();
    ASSERT_EQ(early.size(), 3u);
    ASSERT_EQ(later.size(), 3u);
    EXPECT_NE(early[0], later[0]) << "the first flies at once";
    EXPECT_NE(early[1], later[1]) << "the second from 0.25 s on";
    EXPECT_EQ(early[2], later[2]) << "the third waits for half a second";
    // A second tap does nothing.
    panel.OnClickContinue();
    ASSERT_TRUE(driver.RunUntil([&] { return closed; }, 3));
    // Measured from the first tap, so a second click that began the flight anew would push the
    // closing past 1.5 s.
    EXPECT_NEAR(Time::RealNow() - tapped, 1.5, 0.05);
    EXPECT_TRUE(FindObject("UnlockClick"));
    EXPECT_TRUE(shown);
    driver.Wait(0.12);
    EXPECT_FALSE(shown) << "gone 100 ms after the click effect";
    EXPECT_FALSE(FindObject("UnlockProp")) << "each picture is gone once it has arrived";
}

TEST_F(UnlockFeature, ABoostShowsItsPictureNameAndDescriptionInTheFirstLayout) {
    UnlockFeaturePanel& panel = holder->Spawn(BoostType::DoubleCoin, TARGET);
    EXPECT_EQ(Shown(panel), 0);
    EXPECT_EQ(panel.title->text(), "New booster unlocked");
    EXPECT_EQ(panel.items[0]->itemImage->sprite, Utils::GetSpriteItem(int(BoostType::DoubleCoin)));
    EXPECT_EQ(panel.items[0]->itemName->text(), Utils::GetNameBoost(int(BoostType::DoubleCoin)).str());
    EXPECT_EQ(panel.unlockDescription->text(), "Every coin you earn in the level counts twice.");
}

TEST_F(UnlockFeature, MoreItemsThanLayoutsShowTheFirstOnes) {
    // Five ids meet four layouts: the last layout, index 3, is used and the fifth id is dropped.
    UnlockFeaturePanel& panel = holder->Spawn({OVEN, ROSE_ROOM, CROISSANT, 1000, 1050}, TARGET);
    EXPECT_EQ(Shown(panel), 3);
    EXPECT_EQ(panel.items.size(), 4u);
}

}  // namespace
}  // namespace corvessa
