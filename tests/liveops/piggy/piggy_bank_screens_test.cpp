/*
 * Checks what the piggy's button and panel show for a given number of gems and time left. Holding
 * writes both straight into the controller's progress, Icon then builds the button, and Panel
 * opens the panel by clicking that button, as a player would. Because the screens read the
 * progress when they are built, Holding has to come first. The tests then compare texts, bars and
 * visibility, or let the clock run past the deadline.
 */
#include "liveops/piggy/piggy_bank_screens.h"

#include <string>

#include "core/utils.h"
#include "support/game_test.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// Seconds in an hour. Holding takes hours, so a test that wants seconds divides by this: 3.0 /
// HOUR is a deadline three seconds away.
constexpr double HOUR = 3600;

/// The piggy's button and panel in an empty scene, for a player past 18 levels whose piggy is at its first tier.
class PiggyScreens : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PassLevels(1, 19);
        piggy = PiggyBankController::Instance();
        driver.Wait(PiggyBankController::START_DELAY_SECONDS + 0.1);
        // The tests dereference the current pack without a check, so a missing one has to stop
        // them here.
        ASSERT_TRUE(piggy->CurrentPack());
    }

    // Changes the live progress through a reference. A negative hoursLeft gives a deadline already
    // passed: -0.01 hours is 36 seconds ago.
    void Holding(int gems, double hoursLeft) {
        PiggyProgress& progress = piggy->PiggyProgress();
        progress.progress = gems;
        progress.endEstimateTimeStamp = Utils::Now() + hoursLeft * HOUR;
    }

    // Builds a new object named Bar at each call, so a loop has to destroy the old one before it
    // calls this again.
    PiggyBankIcon& Icon() {
        Object& bar = kit::Column(kit::Screen(scene(), "Bar", theme::SCREEN), 8, "Bar");
        PiggyBankIcon& icon = BuildPiggyBankIcon(bar);
        driver.Step(2);
        return icon;
    }

    // Accepts either the ordinary or the full panel, since the number of gems decides which one
    // opens. A test that cares which it was looks for the name itself.
    PiggyBankPanel& Panel() {
        Icon().OnClick();
        driver.Wait(0.5);
        Object* shown = FindObject("PiggyBankPanel");
        if (!shown) shown = FindObject("PiggyBankPanelFull");
        EXPECT_TRUE(shown);
        return shown->Need<PiggyBankPanel>();
    }

    // A part that the panel does not have counts as not shown.
    static bool Shown(const Ref<Object>& part) { return part && part->active(); }

    Ref<PiggyBankController> piggy;
};

TEST_F(PiggyScreens, TheButtonCountsDownOnlyTheLastDayAndHidesOnceTheDeadlinePasses) {
    const struct {
        double hoursLeft;
        bool shown, countdown;
        const char* text;
    } cases[] = {
        {30, true, false, ""},
        {23, true, true, "22:59:59"},
        {-0.01, false, false, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.hoursLeft);
        Holding(80, row.hoursLeft);
        PiggyBankIcon& icon = Icon();
        EXPECT_EQ(icon.object().activeSelf(), row.shown);
        EXPECT_EQ(icon.countDownPanel->activeSelf(), row.countdown);
        // A few frames have run since the deadline was set, so slightly less than 23 hours remain.
        // The fraction is dropped and not rounded, which gives 22:59:59.
        if (row.countdown) EXPECT_EQ(icon.countDownText->text(), row.text) << "whole seconds, from the start";
        Destroy(*FindObject("Bar"));
        driver.Step();
    }

    // Seconds before its end, the button goes with it.
    Holding(80, 2.5 / HOUR);
    PiggyBankIcon& icon = Icon();
    // Somewhat less than 2.5 seconds are left, cut down to 2.
    EXPECT_EQ(icon.countDownText->text(), "00:00:02");
    driver.Wait(3.1);
    EXPECT_FALSE(icon.object().activeSelf());
}

TEST_F(PiggyScreens, BelowTheFirstMilestoneThePanelCannotBuyAndShowsNoDeadline) {
    // A million hours is some 114 years, which stands for a piggy whose deadline has not been set
    // by a milestone yet.
    Holding(24, 1000000);
    PiggyBankPanel& panel = Panel();
    EXPECT_EQ(panel.currentGem->text(), "24");
    EXPECT_FALSE(Shown(panel.countDownPanel));
    EXPECT_FALSE(panel.btnBuy->interactable);
    EXPECT_TRUE(Shown(panel.sliderBarThreshold->handle->object()));
    const PiggyPack& tier = *piggy->CurrentPack();
    // Both bars are scaled to the capacity, milestone2: the threshold bar marks where buying
    // begins and the progress bar shows the 24 gems.
    EXPECT_FLOAT_EQ(panel.sliderBarThreshold->value(), float(tier.milestone1) / float(tier.milestone2));
    EXPECT_FLOAT_EQ(panel.sliderBarProgress->value(), 24.f / float(tier.milestone2));
    // The button's labels are dimmed to half along with it, as an inactive button alone would
    // leave them at full strength.
    for (Label* label : panel.btnBuy->object().GetAllInChildren<Label>()) EXPECT_FLOAT_EQ(label->color.a, 0.5f);
}

TEST_F(PiggyScreens, EachMilestonesNumberStandsUnderItsPointOfTheBars) {
    Holding(24, 1000000);
    PiggyBankPanel& panel = Panel();
    Object& bar = panel.sliderBarThreshold->object();
    // Gives a label's place as a fraction of the bar's width in world space, 0 at the left edge
    // and 1 at the right, so the labels and the bar may have different parents.
    const auto under = [&bar](const Ref<Label>& mark) {
        const Rect bounds = bar.WorldTransform().Bounds(bar.box->rect());
        return (mark->object().WorldPosition().x - bounds.min.x) / bounds.Size().x;
    };
    // The tier of the game's own document, and one whose threshold lies elsewhere.
    for (const PiggyPack& tier : {*piggy->CurrentPack(), PiggyPack{.milestone1 = 30, .milestone2 = 120}}) {
        SCOPED_TRACE(tier.milestone1);
        // The open panel is set up again for the second tier, so its mark must move: 30 of 120
        // puts it at 0.25.
        panel.InitPanel(tier);
        driver.Step();
        EXPECT_EQ(panel.milestone1Text->text(), std::to_string(tier.milestone1));
        EXPECT_NEAR(under(panel.milestone1Text), float(tier.milestone1) / float(tier.milestone2), 0.02f);
        EXPECT_NEAR(under(panel.milestone2Text), 1, 0.02f);
    }
}

TEST_F(PiggyScreens, APanelLeftOpenPastTheDeadlineGoesAtOnce) {
    Holding(80, 3.0 / HOUR);
    PiggyBankPanel& panel = Panel();
    EXPECT_TRUE(panel.btnBuy->interactable);
    EXPECT_TRUE(Shown(panel.countDownPanel));
    EXPECT_FALSE(Shown(panel.sliderBarThreshold->handle->object()));
    // Opening the panel has already used more than half a second of the three, so this wait ends
    // well past the deadline.
    driver.Wait(3.2);
    EXPECT_FALSE(FindObject("PiggyBankPanel"));
}

TEST_F(PiggyScreens, AFullPiggyOpensItsFullPanel) {
    // Exactly the capacity is enough to count as full.
    Holding(piggy->CurrentPack()->milestone2, 1.5);
    Panel();
    EXPECT_TRUE(FindObject("PiggyBankPanelFull"));
    EXPECT_FALSE(FindObject("PiggyBankPanel"));
}

}  // namespace
}  // namespace corvessa
