/*
 * Checks the look and the movement of the piggy: the skin that tells how full it is, the clip
 * being played, and the gems that drop in or burst out. Most tests set the gems with Holding,
 * trigger a screen through the button, SpawnInteraction or GrantPiggy, and sample the rig at
 * chosen moments. The waits add up from the trigger, so changing one shifts the later samples in
 * the same test. PiggyFill, which names the three looks, is tested by itself without a game.
 */
#include <fmt/core.h>

#include "core/utils.h"
#include "engine/motion/rig.h"
#include "liveops/piggy/piggy_bank_screens.h"
#include "support/game_test.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// The piggy's screens in an empty scene, for a player past 18 levels whose piggy is at its first tier and has a day
/// to its deadline.
class PiggyMotion : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PassLevels(1, 19);
        piggy = PiggyBankController::Instance();
        driver.Wait(PiggyBankController::START_DELAY_SECONDS + 0.1);
        ASSERT_TRUE(piggy->CurrentPack());
    }

    // The deadline is 20 hours off, far beyond the waits in these tests, so no screen closes
    // because time ran out.
    void Holding(int gems) {
        piggy->PiggyProgress().progress = gems;
        piggy->PiggyProgress().endEstimateTimeStamp = Utils::Now() + 20 * 3600;
    }

    const PiggyPack& tier() { return *piggy->CurrentPack(); }

    // Looks up the screen by its object name and takes the rig from the child inside it. The rig
    // belongs to that screen, so it has to be fetched again for a new one.
    static Rig& PiggyRig(const char* screen) {
        Object* shown = FindObject(screen);
        EXPECT_TRUE(shown) << screen;
        return shown->Need("PiggyRig").Need<Rig>();
    }

    Ref<PiggyBankController> piggy;
};

TEST(PiggyFill, ItIsEmptyWithNoGemsFullAtItsCapacityAndFillingBetween) {
    const PiggyPack pack{.id = "piggy", .milestone1 = 100, .milestone2 = 200, .step = 12};
    const struct {
        int progress;
        const PiggyPack* pack;
        std::string_view fill;
    } cases[] = {
        {0, &pack, "empty"},  {1, &pack, "filling"}, {100, &pack, "filling"},   {199, &pack, "filling"},
        {200, &pack, "full"}, {0, nullptr, "empty"}, {200, nullptr, "filling"},
    };
    // The first milestone makes no difference: 1, 100 and 199 of 200 are all filling. Without a
    // pack there is no capacity to reach, so 200 gems stay filling while 0 is still empty.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.progress);
        EXPECT_EQ(PiggyFill(row.progress, row.pack), row.fill);
    }
}

TEST_F(PiggyMotion, ThePanelAndTheLobbyButtonShowHowFullThePiggyIs) {
    const struct {
        int gems;
        const char* screen;
        std::string_view skin, clip;
    } cases[] = {
        {0, "PiggyBankPanel", "empty", "jumpin_loop_x"},
        {40, "PiggyBankPanel", "filling", "jumpin_loop_x"},
        {tier().milestone2, "PiggyBankPanelFull", "full", "jumpin_loop"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.gems);
        Holding(row.gems);
        Object& bar = kit::Column(kit::Screen(scene(), "Bar", theme::SCREEN), 8, "Bar");
        PiggyBankIcon& icon = BuildPiggyBankIcon(bar);
        driver.Step(2);
        ASSERT_TRUE(icon.picture && icon.picture->sprite);
        // The icon's picture and the rig's skin are named with the same word, so the button and
        // the panel cannot disagree about the look.
        EXPECT_EQ(icon.picture->sprite, FindSprite(fmt::format("piggy/icon_piggy_{}", row.skin)));

        icon.OnClick();
        // Short enough to catch the entry clip while it still plays; the longer wait below lets it
        // end and hand over to Idle.
        driver.Wait(0.2);
        Rig& rig = PiggyRig(row.screen);
        EXPECT_EQ(rig.skin(), row.skin);
        EXPECT_EQ(rig.CurrentClip(), row.clip);
        driver.Wait(2.5);
        EXPECT_EQ(rig.CurrentClip(), "Idle") << "and then it breathes";

        PiggyBankPanel::CloseOpen();
        // The column sits in a screen of its own, so the parent is destroyed to take both away. A
        // leftover bar would share its name with the one of the next row.
        Destroy(bar.parent() ? *bar.parent() : bar);
        driver.Wait(0.5);
    }
}

TEST_F(PiggyMotion, AWinsGemDropsInAndThePiggyTakesItsNewLookWhenTheGemLands) {
    // This win fills it: the piggy comes in as it was and is full once the gem is in.
    Holding(tier().milestone2);
    piggy->SpawnInteraction(PiggyBankInteractionPanel::ADD_GEM);
    driver.Wait(1);
    Rig& rig = PiggyRig("PiggyBankInteraction");
    EXPECT_EQ(rig.skin(), "filling");
    EXPECT_EQ(rig.CurrentClip(), "Idle") << "after its hop";

    // Now 1.6 seconds in: the swallowing clip has begun but the gem is not there yet. The skin
    // changes between this sample and the next, at 2.2 seconds.
    driver.Wait(0.6);
    EXPECT_EQ(rig.CurrentClip(), "suckindiamond");
    EXPECT_EQ(rig.skin(), "filling") << "the gem is still falling";
    driver.Wait(0.6);
    EXPECT_EQ(rig.skin(), "full");
    driver.Wait(2);
    EXPECT_FALSE(FindObject("PiggyBankInteraction")) << "it goes when it did before";
}

TEST_F(PiggyMotion, TheFirstGemsDropIntoAnEmptyPiggy) {
    // Exactly one step, so before this win there were 0 gems and the piggy must come in empty,
    // though the progress already holds the new amount.
    Holding(tier().step);
    piggy->SpawnInteraction(PiggyBankInteractionPanel::ADD_GEM);
    driver.Wait(1);
    Rig& rig = PiggyRig("PiggyBankInteraction");
    EXPECT_EQ(rig.skin(), "empty");
    driver.Wait(1.5);
    EXPECT_EQ(rig.skin(), "filling");
}

TEST_F(PiggyMotion, ABoughtPiggyBreaksAfterItsGemsAreCreditedAndAQuitMidBreakKeepsThemOnce) {
    Holding(90);
    const int gems = DataController::Instance()->Gem();
    // The credit happens within this call, which is why a quit at a later moment of the animation
    // cannot lose the gems.
    piggy->GrantPiggy();
    EXPECT_EQ(DataController::Instance()->Gem(), gems + 90) << "credited before anything moves";

    driver.Wait(1.6);
    Rig& rig = PiggyRig("PiggyBankInteraction");
    EXPECT_EQ(rig.CurrentClip(), "break");
    driver.Wait(2);
    Object& pig = rig.object().Need("Pig");
    // The whole pig is made transparent and not destroyed, so it can still be looked up while the
    // pieces show.
    EXPECT_FLOAT_EQ(pig.pose.opacity, 0) << "burst into pieces";
    EXPECT_GT(rig.object().Need("Burst").pose.opacity, 0);

    // The game is quit 3.6 seconds into the animation, while the broken piggy is still on the
    // screen.
    Restart();
    driver.Wait(PiggyBankController::START_DELAY_SECONDS + 0.1);
    EXPECT_EQ(DataController::Instance()->Gem(), gems + 90) << "neither lost nor doubled";
    ASSERT_TRUE(PiggyBankController::Instance());
    // The purchase was saved with the credit, so granting again after the restart still adds
    // nothing.
    PiggyBankController::Instance()->GrantPiggy();
    EXPECT_EQ(DataController::Instance()->Gem(), gems + 90);
}

TEST_F(PiggyMotion, TheBrokenPiggysGemsFlyFromItsBellyAndTheOverlayGoesWhenItDidBefore) {
    Holding(90);
    piggy->GrantPiggy();
    // The sum, 5.8 seconds after the grant, falls when the gems have just left the piggy and are
    // still near it. A later sample would find them too far out for the distance check below.
    driver.Wait(1.5 + 4 + 0.2 + 0.1);
    const Vec2 belly = PiggyRig("PiggyBankInteraction").object().Need("Burst").WorldPosition();
    const auto flying = scene().GetAllInChildren<Image>();
    int gemsOut = 0;
    for (Image* image : flying) {
        // Both the name and the sprite have to match, so that other images in the scene are not
        // counted as flying gems.
        if (image->object().name == "Gem" && image->sprite == FindSprite("ui/icon_gem")) {
            ++gemsOut;
            EXPECT_LT(glm::distance(image->object().WorldPosition(), belly), 2.2f) << "spreading out of it";
        }
    }
    EXPECT_EQ(gemsOut, PiggyBankInteractionPanel::BURST_GEMS);
    driver.Wait(1);
    EXPECT_FALSE(FindObject("PiggyBankInteraction"));
}

}  // namespace
}  // namespace corvessa
