/*
 * Checks the reputation event's screens: the arithmetic of their bars and countdowns, the event
 * panel with its claims and chest previews, the result panel, and the warning shown before a
 * running streak is abandoned. Tests write streak, milestone and paid list straight into the saved
 * entry, open a screen as the game does and let time pass for its animations. Opening the event
 * panel with an unpaid milestone plays the stars and then brings the reward panel; the third
 * payment closes the event and shows the result. The layout tests compare the rectangles of what
 * is on screen.
 */
#include "liveops/events/reputation_panels.h"

#include <fmt/core.h>

#include "lab/screen_nodes.h"
#include "liveops/events/events_test.h"
#include "liveops/rewards/reward_panel.h"
#include "screens/lobby/lobby_state.h"

namespace corvessa {
namespace {

using testing::IsEmpty;

struct Scale {
    int progress;
    float panel, confirm;
};

class BarScales : public testing::TestWithParam<Scale> {};

// The two bars differ on purpose of scale: five wins fill the panel to 5 * 0.061 = 0.305 and the
// popup to 5 / 15 = 0.333. Fifteen wins would give the panel 0.915, so the full bar is a case of
// its own, and a longer streak stays at 1.
TEST_P(BarScales, ThePanelFillsBySixPointOnePercentAWinAndThePopupByFifteenths) {
    EXPECT_NEAR(reputation::PanelBarFill(GetParam().progress), GetParam().panel, 1e-4);
    EXPECT_NEAR(reputation::ConfirmBarFill(GetParam().progress), GetParam().confirm, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Streaks, BarScales,
                         testing::Values(Scale{0, 0, 0}, Scale{5, 0.305f, 0.333f}, Scale{14, 0.854f, 0.933f},
                                         Scale{15, 1, 1}, Scale{18, 1, 1}));

struct Left {
    double seconds;
    std::string panel, button;
};

class CountDowns : public testing::TestWithParam<Left> {};

// The day form begins above 24 hours, so exactly 86400 seconds still reads in hours. Smaller units
// are cut off, not rounded: 25 hours and 5 minutes lose the minutes, and 3599 seconds are 59
// minutes on the panel while the button still shows the seconds.
TEST_P(CountDowns, ThePanelAndTheLobbyButtonPickTheirFormByTheTimeLeft) {
    EXPECT_EQ(reputation::PanelCountDown(GetParam().seconds).str(), GetParam().panel);
    if (!GetParam().button.empty()) EXPECT_EQ(LobbyCountDownText(GetParam().seconds).str(), GetParam().button);
}

INSTANTIATE_TEST_SUITE_P(Times, CountDowns,
                         testing::Values(Left{25 * 3600 + 5 * 60, "1d 01h", "1d01h"}, Left{86400, "24h 00m", "24h00m"},
                                         Left{59 * 60, "59m", "59:00"}, Left{3599, "59m", "59:59"},
                                         Left{30, "00m", "0:30"}));

class EndedCountDown : public EventsTest {};

TEST_F(EndedCountDown, AtOrPastTheEndThePanelSaysEnded) {
    EXPECT_EQ(reputation::PanelCountDown(0).str(), "Ended");
    EXPECT_EQ(reputation::PanelCountDown(-5).str(), "Ended");
}

class ReputationPanelTest : public EventsTest {
protected:
    // The hotel is set first because the main button opens the event of the hotel the lobby shows.
    // Null if no panel opened.
    ReputationEventPanel* OpenPanel(int hotel = 1) {
        ShowHotel(hotel);
        reputation()->OnClickOpenMainButton();
        driver.Step();
        return Scenes::Instance().Active().GetInChildren<ReputationEventPanel>();
    }
    static RewardPanel* Reward() { return Scenes::Instance().Active().GetInChildren<RewardPanel>(); }
    /// Waits for the reward panel of a claim and takes it.
    void TakeReward() {
        // The reward panel comes after the stars have played and its button later still, so the
        // panel, the button and its active state are checked in that order.
        ASSERT_TRUE(driver.RunUntil([] { return Reward() && Reward()->claimBtn && Reward()->claimBtn->active(); }, 6));
        driver.Wait(0.4);
        driver.Tap("Continue");
        driver.Wait(1.5);
    }
    // Milestones count from 1 and packs from 0. The documents must have been read, or the access
    // throws.
    const Pack& Milestone(int i) const { return reputation()->rewards.at(std::size_t(i - 1)); }
};

TEST_F(ReputationPanelTest, AReachedMilestoneIsHandedOutOnceAndItsStarShows) {
    EventProgress& entry = Begun(1, 10);
    entry.progress = 5;
    entry.milestone = 1;
    const int gems = data().Gem();
    ReputationEventPanel* panel = OpenPanel();
    ASSERT_TRUE(panel);
    EXPECT_NEAR(panel->progressBar->fillAmount, 0.305f, 1e-4);
    // A star stands for a paid milestone here, not for a reached one.
    EXPECT_FALSE(panel->stars[0]->activeSelf()) << "not claimed yet";
    TakeReward();
    EXPECT_EQ(data().Gem(), gems + Milestone(1).gem);
    EXPECT_EQ(entry.rewardProgress, std::vector<int>{1});
    EXPECT_FALSE(panel->rewardBtns[0]->activeSelf());
    EXPECT_FALSE(entry.isDone);

    driver.Tap("ReputationEventPanel/Window/Close");
    driver.Wait(0.5);
    ASSERT_TRUE(OpenPanel());
    // Long enough for the stars to finish, after which an unpaid milestone would have brought its
    // reward panel.
    driver.Wait(3);
    EXPECT_FALSE(Reward()) << "a claimed milestone is not offered again";
    EXPECT_EQ(data().Gem(), gems + Milestone(1).gem);
    EXPECT_TRUE(Scenes::Instance().Active().GetInChildren<ReputationEventPanel>()->stars[0]->activeSelf());
}

TEST_F(ReputationPanelTest, QuittingWithTheRewardPanelOpenPaysTheMilestoneOnceAndNeverOffersItAgain) {
    EventProgress& entry = Begun(1, 10);
    entry.progress = 5;
    entry.milestone = 1;
    // Stored by hand, as the entry was written directly and the restart must find it.
    data().SaveData();
    const int gems = data().Gem();
    ASSERT_TRUE(OpenPanel());
    ASSERT_TRUE(driver.RunUntil([] { return Reward() != nullptr; }, 6));
    // Quits without tapping Continue, so the gems and the paid list must have been stored together
    // when the panel opened.
    Restart();
    EXPECT_EQ(data().Gem(), gems + Milestone(1).gem);
    const EventProgress* again = events().GetEventProgressById(300001);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->rewardProgress, std::vector<int>{1});
    // The restarted game has a new event object whose documents are read by hand, as SetUp did for
    // the first one.
    reputation()->ReadDocuments();
    ASSERT_TRUE(OpenPanel());
    driver.Wait(3);
    EXPECT_FALSE(Reward());
    EXPECT_EQ(data().Gem(), gems + Milestone(1).gem);
}

TEST_F(ReputationPanelTest, ClosingDuringTheStarsRecordsNothingAndTheClaimWaitsForTheNextOpening) {
    EventProgress& entry = Begun(1, 10);
    entry.progress = 10;
    entry.milestone = 2;
    entry.rewardProgress = {1};
    ASSERT_TRUE(OpenPanel());
    // Inside the star animation, before the reward panel is due. Closing must also cancel what was
    // to follow, which the two seconds after it check.
    driver.Wait(0.5);
    driver.Tap("ReputationEventPanel/Window/Close");
    driver.Wait(2);
    EXPECT_FALSE(Reward());
    EXPECT_EQ(entry.rewardProgress, std::vector<int>{1});
    ASSERT_TRUE(OpenPanel());
    TakeReward();
    EXPECT_EQ(entry.rewardProgress, (std::vector<int>{1, 2}));
    EXPECT_FALSE(entry.isDone) << "two claims, the event goes on";
}

TEST_F(ReputationPanelTest, TheThirdClaimEndsTheEventWithThreeStarsAndTheWinText) {
    EventProgress& entry = Begun(1, 10);
    entry.progress = 15;
    entry.milestone = 3;
    // Two milestones are paid, so this claim is the one that completes the list of three and ends
    // the event.
    entry.rewardProgress = {1, 2};
    ReputationEventPanel* panel = OpenPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->progressBar->fillAmount, 1);
    TakeReward();
    EXPECT_TRUE(entry.isDone);
    EXPECT_EQ(Count("ReputationEventPanel"), 0);
    auto* result = Scenes::Instance().Active().GetInChildren<ReputationEndEvent>();
    ASSERT_TRUE(result);
    // The stars are revealed one after another, so they are looked at when the last has had its
    // time.
    driver.Wait(1.5);
    for (const Ref<Object>& star : result->stars) EXPECT_TRUE(star->activeSelf());
    EXPECT_EQ(result->description->text(), Tr("reputation_win").str());
}

TEST_F(ReputationPanelTest, TheResultRevealsOnlyTheStarsReachedWithTheLoseText) {
    EventProgress& entry = Begun(1, 80 * 3600.0);
    entry.milestone = 1;
    reputation()->EndEvent(300001);
    auto* result = Scenes::Instance().Active().GetInChildren<ReputationEndEvent>();
    ASSERT_TRUE(result);
    driver.Step();
    EXPECT_FALSE(result->stars[0]->activeSelf()) << "the reveal begins after a third of a second";
    driver.Wait(1.5);
    EXPECT_TRUE(result->stars[0]->activeSelf());
    EXPECT_TRUE(result->highlights[0]->activeSelf());
    EXPECT_FALSE(result->stars[1]->activeSelf());
    EXPECT_FALSE(result->stars[2]->activeSelf());
    // One star is not enough for the win text, which the test above gets with three.
    EXPECT_EQ(result->description->text(), Tr("reputation_lose").str());
}

TEST_F(ReputationPanelTest, WithoutAShareSheetTheResultStaysWithoutItsShareButton) {
    Begun(1, 80 * 3600.0);
    reputation()->EndEvent(300001);
    driver.Wait(1.5);
    // Empties the log, so the later look sees just what the tap on Share added.
    Logged();
    driver.Tap("ReputationEndEvent/Window/Body/Buttons/Share");
    driver.Wait(0.5);
    EXPECT_EQ(Count("ReputationEndEvent"), 1);
    EXPECT_FALSE(driver.IsShown("ReputationEndEvent/Window/Body/Buttons/Share"));
    EXPECT_FALSE(WasLogged("ere_share_result"));
    // The failed share must not trap the player: the other button still closes the result.
    driver.Tap("ReputationEndEvent/Window/Body/Buttons/Continue");
    driver.Wait(0.5);
    EXPECT_EQ(Count("ReputationEndEvent"), 0);
}

TEST_F(ReputationPanelTest, AChestShowsItsPackInThePlaceOfTheGoalOnlyWhileItsPreviewLasts) {
    // A streak of three has no milestone, so no reward panel comes up over the chests.
    Begun(1, 10).progress = 3;
    ReputationEventPanel* panel = OpenPanel();
    ASSERT_TRUE(panel);
    driver.Wait(1);
    const std::string goal = "ReputationEventPanel/Window/Body/Top/Goal/Text";
    ASSERT_TRUE(driver.IsShown(goal));

    driver.Tap("Milestone1/ChestPlace/RewardBtn");
    driver.Wait(0.2);
    const Pack& first = Milestone(1);
    ASSERT_GT(first.gem, 0);
    EXPECT_EQ(driver.TextOf("RewardBox/Element0/Amount"), "x" + std::to_string(first.gem));
    EXPECT_FALSE(driver.IsShown(goal)) << "the preview stands in the goal's place";

    // A tap on another chest hands the place over.
    driver.Tap("Milestone2/ChestPlace/RewardBtn");
    driver.Wait(0.2);
    EXPECT_FALSE(panel->rewardBoxes[0]->object().activeSelf());
    EXPECT_TRUE(panel->rewardBoxes[1]->object().activeSelf());
    EXPECT_FALSE(driver.IsShown(goal));

    // Counted from the second tap. Together with the 0.2 seconds already waited this ends just
    // after the preview does.
    driver.Wait(RewardBoxElement::SHOWN_SECONDS);
    EXPECT_FALSE(panel->rewardBoxes[1]->object().activeSelf());
    EXPECT_TRUE(driver.IsShown(goal)) << "the goal comes back with the preview gone";
}

// Starts at the object itself, so an object lies within itself; a null object lies within nothing.
bool IsWithin(const Object* object, const Object& ancestor) {
    for (; object; object = object->parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

// Two opposite corners are enough for upright rectangles.
bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// What is shown in the panel and that the preview lies over in part, leaving out its own parts and what lies
/// wholly behind it, such as the window.
std::vector<std::string> UnderThePreview(const ScreenNodes& screen, const ScreenNode& preview, const Object& panel) {
    std::vector<std::string> covered;
    for (const ScreenNode& node : screen.all()) {
        if (!IsWithin(node.object, panel) || IsWithin(node.object, *preview.object)) continue;
        // A window around the preview passes, since it encloses it. A star that is partly covered,
        // or lies wholly inside the preview, does not enclose it and is reported.
        if (node.rect.Overlaps(preview.rect) && !Encloses(node.rect, preview.rect)) {
            covered.push_back(node.object->Path());
        }
    }
    return covered;
}

/// The event panel in a language, on a screen of 16:9, 4:3 or 21:9.
class PreviewLayout : public ReputationPanelTest, public testing::WithParamInterface<std::tuple<std::string, Vec2>> {
protected:
    // Size and language must be set before the base SetUp, which starts the game with them.
    void SetUp() override {
        driver.options().size = std::get<1>(GetParam());
        driver.device().language = std::get<0>(GetParam());
        ReputationPanelTest::SetUp();
    }
};

TEST_P(PreviewLayout, EachPreviewLiesInsideThePanelOverNoTextStarOrChest) {
    Begun(1, 10).progress = 3;
    ReputationEventPanel* panel = OpenPanel();
    ASSERT_TRUE(panel);
    driver.Wait(1);
    for (int milestone = 1; milestone <= reputation::MILESTONES; ++milestone) {
        driver.Tap(fmt::format("Milestone{}/ChestPlace/RewardBtn", milestone));
        driver.Wait(0.5);
        const ScreenNodes screen;
        const std::vector<ScreenNode> previews = screen.Named("RewardBox");
        // Exactly one, although the loop does not wait for the last preview to run out: a tap on
        // the next chest has to close it.
        ASSERT_EQ(previews.size(), 1u) << "milestone " << milestone;
        EXPECT_EQ(previews.front().object, &panel->rewardBoxes[std::size_t(milestone - 1)]->object());
        EXPECT_THAT(UnderThePreview(screen, previews.front(), panel->object()), IsEmpty()) << "milestone " << milestone;
        const std::vector<ScreenNode> window = screen.Named("ReputationEventPanel/Window");
        ASSERT_FALSE(window.empty());
        EXPECT_TRUE(Encloses(window.front().rect, previews.front().rect));
    }
}

// Four languages on three screens make twelve layouts, as text length and width both move the
// parts.
INSTANTIATE_TEST_SUITE_P(Screens, PreviewLayout,
                         testing::Combine(testing::Values("en", "fr", "de", "es"),
                                          testing::Values(Vec2{1280, 720}, Vec2{960, 720}, Vec2{1680, 720})),
                         [](const auto& test) {
                             const Vec2 size = std::get<1>(test.param);
                             // A name such as en_1280x720 keeps to letters, digits and
                             // underscores, as googletest asks of parameter names.
                             return fmt::format("{}_{}x{}", std::get<0>(test.param), size.x, size.y);
                         });

class ConfirmTest : public ReputationPanelTest {
protected:
    void Warn(int eventId) {
        // The callback stands for leaving the level. The count adds up over several warnings in
        // one test.
        OpenReputationConfirm(eventId, [this] { ++left; });
        driver.Step(2);
    }
    int left = 0;
};

TEST_F(ConfirmTest, WithNothingToLoseItPassesStraightThroughWithoutShowing) {
    Warn(300001);
    EXPECT_EQ(left, 1) << "no entry";
    EXPECT_EQ(Count("ReputationConfirmEvent"), 0);
    Begun(1, 10).isDone = true;
    Warn(300001);
    // One more than before: the finished entry passed straight through as well.
    EXPECT_EQ(left, 2) << "an ended event";
    EXPECT_EQ(Count("ReputationConfirmEvent"), 0);
}

TEST_F(ConfirmTest, ARunningStreakAsksAndOnlyTheConfirmLeavesOnce) {
    EventProgress& entry = Begun(2, 10);
    // One win short of the last milestone, with two reached: the popup shows two stars, 14 / 15 of
    // the bar, and the reward at index 2, which is the third and the one at stake.
    entry.progress = 14;
    entry.milestone = 2;
    // The lobby last showed another hotel: the warning is about the level's own.
    ShowHotel(1);
    Warn(300002);
    auto* popup = Scenes::Instance().Active().GetInChildren<ReputationConfirmEvent>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(driver.IsShown("ReputationConfirmEvent/Window"));
    EXPECT_NEAR(popup->progressBar->fillAmount, 0.933f, 1e-3);
    EXPECT_TRUE(popup->stars[1]->activeSelf());
    EXPECT_FALSE(popup->stars[2]->activeSelf());
    EXPECT_EQ(popup->reward->sprite, popup->rewardSprite[2]);

    driver.Tap("ReputationConfirmEvent/Window/Body/Buttons/Stay");
    driver.Wait(0.5);
    // Staying closes the popup without running the callback.
    EXPECT_EQ(left, 0);
    EXPECT_EQ(Count("ReputationConfirmEvent"), 0);

    Warn(300002);
    Logged();
    driver.Tap("ReputationConfirmEvent/Window/Body/Buttons/Confirm");
    // The second tap comes before the popup has had time to close, and must not leave twice.
    driver.Tap("ReputationConfirmEvent/Window/Body/Buttons/Confirm");
    driver.Wait(0.5);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(WasLogged("ere_cancel_keep"));
}

}  // namespace
}  // namespace corvessa
