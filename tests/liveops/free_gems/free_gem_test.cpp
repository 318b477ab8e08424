/*
 * Tests the lobby's daily ladder of free gem steps, with the starter gift and the lobby button
 * that belong to it. Progress is one float time stamp for each step, saved under its pack's id. On
 * opening, the panel counts the stamps that fall on the current day of the month, and its bar,
 * button and highlighted step follow from that count. A test that needs progress therefore writes
 * the stamps first and opens the panel afterwards. Watching a video brings up a reward panel, and
 * the step is stamped when that reward is claimed.
 */
#include <set>

#include <fmt/format.h>

#include "core/config/level_data_controller.h"
#include "core/messages/message_manager.h"
#include "core/utils.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "liveops/free_gems/free_gem_ad_panel.h"
#include "liveops/gifts/menu_test.h"
#include "liveops/rewards/reward_panel.h"
#include "online/ads/ads_controller.h"
#include "screens/lobby/lobby_state.h"

namespace corvessa {
namespace {

// Keeps the first two integers of each message it receives, in order of arrival, so a test can
// check both what was reported and that it was reported once.
struct Missions : Tracked, IMessageHandle {
    std::vector<std::pair<int, int>> reports;
    void Handle(const Message& message) override { reports.emplace_back(message.Get<int>(0), message.Get<int>(1)); }
};

TEST(FreeGemStamps, AStepEarnedJustBeforeOrAfterMidnightIsStampedOnItsOwnDay) {
    const DateTime lateEvening(2027, 3, 5, 23, 59, 50);
    // Checks that the chosen moment is a hard one, or the cases below would prove little. Floats
    // near 1.8 billion lie 128 apart, and a day is 675 × 128 seconds, so a UTC midnight is itself
    // a float. 23:59:50 is 10 seconds short of it and 118 past the float before, so a plain cast
    // rounds it up to midnight.
    ASSERT_EQ(Utils::ConvertFromUnixTime(float(Utils::ConvertToUnixTime(lateEvening))).Day(), 6)
        << "a plain float rounds this moment into the next day";
    // Moments on both sides of a midnight and of a year's end, where a shift of seconds can change
    // the day, and a noon, where it cannot.
    const DateTime cases[] = {
        lateEvening,      {2027, 3, 5, 23, 59, 40},   {2027, 3, 6, 0, 0, 5}, {2027, 3, 6, 0, 0, 40},
        {2027, 3, 6, 12}, {2027, 12, 31, 23, 59, 59}, {2028, 1, 1, 0, 0, 1}};
    for (const DateTime& earned : cases) {
        const double now = Utils::ConvertToUnixTime(earned);
        const float stamp = AdRewardElement::StampFor(now);
        EXPECT_EQ(Utils::ConvertFromUnixTime(stamp).Day(), earned.Day()) << earned.Hour() << ":" << earned.Minute();
        EXPECT_NEAR(stamp, now, 64);
    }
}

/// The lobby's free-gem ladder, with the stamps that a test gives its steps.
class FreeGems : public MenuTest {
protected:
    // Finds the panel whether or not its state is open, so a test can read its elements without
    // calling Open.
    static FreeGemAdPanel& Panel() { return FindObject("SubCanvas")->Need("FreeGemState").Need<FreeGemAdPanel>(); }
    static const Packs& Ladder() {
        // Read once for the whole test program, so a reference to one of its packs stays valid
        // across Restart.
        static const Packs ladder = FreeGemAdPanel::ReadLadder();
        return ladder;
    }

    /// The first `earned` steps stamped at `when`, the rest not.
    static void Stamp(int earned, DateTime when) {
        // Goes through the whole ladder, past the earned steps too, so that stamps left by an
        // earlier case cannot add to the count of this one.
        for (int step = 0; step < int(Ladder().packs.size()); ++step) {
            AdRewardElement::SetStamp(Ladder().packs[std::size_t(step)].id, step < earned
                                                                                ? float(Utils::ConvertToUnixTime(when))
                                                                                : AdRewardElement::NOT_EARNED);
        }
    }
    static float StampOf(int step) { return AdRewardElement::StampOf(Ladder().packs[std::size_t(step)].id); }

    FreeGemAdPanel& Open() {
        Panels().ChangeState("FreeGemState");
        driver.Wait(0.5);
        return Panel();
    }
    // The index of the step whose effect is lit, or -1 if none is. With several lit, the last in
    // the panel's order wins.
    static int Highlighted(const FreeGemAdPanel& panel) {
        int found = -1;
        for (const auto& step : panel.elements) {
            if (step->effect->activeSelf()) found = step->index;
        }
        return found;
    }
    static bool Enabled(const FreeGemAdPanel& panel) {
        return FreeGemAdPanel::IsButtonEnabled(panel.watchAdsBtn.get());
    }
};

TEST_F(FreeGems, TheLadderHasAPackOfItsOwnForEachOfItsTwentySteps) {
    ASSERT_GE(Ladder().packs.size(), std::size_t(FreeGemAdPanel::STEPS));
    std::set<std::string> ids;
    for (const Pack& pack : Ladder().packs) ids.insert(pack.id);
    // Stamps are saved by pack id, so two packs with one id would share a stamp, and earning one
    // step would earn the other. The set drops repeated ids, which makes its size smaller than the
    // ladder's if there are any.
    EXPECT_EQ(ids.size(), Ladder().packs.size());
    EXPECT_EQ(Panel().elements.size(), std::size_t(FreeGemAdPanel::STEPS));
}

TEST_F(FreeGems, TheBarTheMarkerAndTheButtonFollowTheDaysCount) {
    // The menu starts with no advert ready. Videos are supplied here so that the button's state
    // depends on the count alone.
    ASSERT_TRUE(GiveReadyVideos(driver));
    // The fills for 0, 5 and 18 fit 0.0037 + videos × 0.0522947: 5 videos give 0.2651737 and 18
    // give 0.9450053. At 19 that would be 0.9973, but the bar is expected full and the marker
    // gone, while the button stays on for the last video.
    const struct {
        int videos;
        float fill;
        bool marker, button, finished;
    } cases[] = {{0, 0.0037f, false, true, false},
                 {5, 0.2651737f, true, true, false},
                 {18, 0.9450053f, true, true, false},
                 {19, 1.f, false, true, false},
                 {20, 1.f, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.videos << " videos");
        Stamp(c.videos, Time::Local());
        FreeGemAdPanel& panel = Open();
        EXPECT_EQ(panel.count, c.videos);
        EXPECT_EQ(panel.countText->text(), std::to_string(c.videos) + "/20");
        EXPECT_NEAR(panel.progressBar->fillAmount, c.fill, 1e-5);
        EXPECT_EQ(panel.skeleton->activeSelf(), c.marker);
        if (c.marker) {
            // The marker moves with the end of the bar: for 5 videos, (0.2651737 - 0.005) ×
            // 4825.177 is about 1255.38.
            EXPECT_NEAR(panel.skeleton->position.x, (c.fill - 0.005f) * 4825.177f, 0.01);
        }
        EXPECT_EQ(Enabled(panel), c.button);
        EXPECT_EQ(panel.finishDes->activeSelf(), c.finished);
        EXPECT_EQ(panel.normalDes->activeSelf(), !c.finished);
        // Indices start at 0, so after 5 videos steps 0 to 4 are earned and step 5 is lit. After
        // 20 none is left, hence -1.
        EXPECT_EQ(Highlighted(panel), c.videos < 20 ? c.videos : -1) << "the next step to earn is highlighted";
        // Leaves the ladder, so that Open in the next case enters its state anew and the panel
        // takes up the new stamps.
        Panels().ChangeState(0);
        driver.Wait(0.2);
    }
}

TEST_F(FreeGems, TheLadderStartsAgainOnAnotherDayOfTheMonthOnly) {
    const DateTime now = Time::Local();
    // The same day of an earlier month that has it.
    DateTime sameDay = now;
    // Adding 11 keeps the remainder from going negative: in March, 3 months back is (3 - 3 + 11) %
    // 12 + 1 = 12, December of the year before. The check on the candidate skips months without
    // this day, so 31 March passes over February and settles on 31 January.
    for (int back = 1; back <= 12; ++back) {
        const int month = (now.Month() - back + 11) % 12 + 1;
        const int year = now.Year() - (now.Month() - back < 1 ? 1 : 0);
        const DateTime candidate(year, month, now.Day(), 12);
        if (candidate.Day() == now.Day() && candidate.Month() == month) {
            sameDay = candidate;
            break;
        }
    }
    const struct {
        const char* when;
        DateTime stamped;
        // Only the day's number is compared, so five stamps from an earlier month still count if
        // the number matches, while yesterday's do not.
        int count;
    } cases[] = {{"the same day of another month", sameDay, 5}, {"yesterday", now.AddDays(-1), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Stamp(5, c.stamped);
        FreeGemAdPanel& panel = Open();
        EXPECT_EQ(panel.count, c.count);
        // Starting again clears the saved stamps as well as the count shown.
        EXPECT_EQ(StampOf(0) > 0, c.count > 0);
        EXPECT_EQ(panel.countText->text(), std::to_string(c.count) + "/20");
        Panels().ChangeState(0);
        driver.Wait(0.2);
    }
}

TEST_F(FreeGems, AWatchedVideoGrantsTheNextStepWhichItsClaimStamps) {
    ASSERT_TRUE(GiveReadyVideos(driver));
    Stamp(2, Time::Local());
    // Two steps are stamped, so index 2 is the one that the next video earns.
    const Pack& third = Ladder().packs[2];
    const int gems = data().Gem(), coins = data().Coin();
    FreeGemAdPanel& panel = Open();
    ASSERT_TRUE(Enabled(panel));
    Missions missions;
    // Subscribed just for the tap and the video, so the single report expected below comes from
    // watching and not from the claim.
    Subscribe(missions, {YarroMessageType::OnProgressingMission});
    driver.Tap("WatchAds");
    driver.Wait(1);
    Unsubscribe(missions);
    EXPECT_THAT(missions.reports, testing::ElementsAre(std::pair{MissionId::FREE_GEM_AD, 1}));
    ASSERT_NE(FindOfType<RewardPanel>(), nullptr);
    EXPECT_LT(StampOf(2), 0) << "not earned until claimed";
    EXPECT_EQ(AdsController::Instance()->adsDataCollection.GetAdsDataByName("freeGem").adsCount, 1);
    driver.Tap("Continue");
    driver.Wait(3);
    EXPECT_GT(StampOf(2), 0);
    EXPECT_EQ(data().Gem(), gems + third.gem);
    EXPECT_EQ(data().Coin(), coins + third.coin);
    // The same panel is read without being opened again, so the claim itself must bring its count
    // up to date.
    EXPECT_EQ(panel.count, 3);
    EXPECT_EQ(panel.countText->text(), "3/20");
}

TEST_F(FreeGems, QuittingWithTheStepsPanelOpenCreditsItButLeavesTheStepToEarnAgain) {
    ASSERT_TRUE(GiveReadyVideos(driver));
    Stamp(0, Time::Local());
    const Pack& first = Ladder().packs[0];
    const int gems = data().Gem(), coins = data().Coin();
    Open();
    driver.Tap("WatchAds");
    driver.Wait(1);
    ASSERT_NE(FindOfType<RewardPanel>(), nullptr);
    // The restart comes between the video and the claim. The gems and coins must be credited
    // without the claim, but the stamp belongs to the claim, so the step remains open.
    Restart();
    EXPECT_EQ(data().Gem(), gems + first.gem);
    EXPECT_EQ(data().Coin(), coins + first.coin);
    EXPECT_LT(StampOf(0), 0);
}

/// A remote ladder of `steps` packs of one gem, with ids "r0", "r1" ... or all the same id.
std::string RemoteLadder(int steps, bool sameIds = false) {
    std::string text = R"({"packs":[)";
    for (int step = 0; step < steps; ++step) {
        // Doubled braces are how fmt writes a literal brace, and a comma goes before every pack
        // but the first. Two steps give {"packs":[{"id":"r0","gem":1},{"id":"r1","gem":1}]}.
        text += fmt::format(R"({}{{"id":"r{}","gem":1}})", step ? "," : "", sameIds ? 0 : step);
    }
    return text + "]}";
}

TEST_F(FreeGems, ARemoteLadderServesOnlyWithADistinctPackForEveryStep) {
    const struct {
        const char* what;
        std::string text;
        const char* firstId;
    } cases[] = {{"a pack for each step", RemoteLadder(20), "r0"},
                 {"too few packs", RemoteLadder(19), "ad_reward_1"},
                 {"one id for every step", RemoteLadder(20, true), "ad_reward_1"},
                 {"a document cut short", "{\"packs\":", "ad_reward_1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Packs ladder = FreeGemAdPanel::ReadLadder(c.text);
        ASSERT_GE(ladder.packs.size(), 20u);
        // The first id tells which ladder serves: "r0" is the remote one, "ad_reward_1" the one
        // used in its place. A refused ladder is replaced whole, so 19 good packs are not topped
        // up with a twentieth.
        EXPECT_EQ(ladder.packs.front().id, c.firstId);
        EXPECT_EQ(TakeErrors().size(), std::string_view(c.firstId) == "r0" ? 0u : 1u) << "a refusal is logged";
    }
}

TEST_F(FreeGems, TheStarterGiftGivesSixtyGemsOnce) {
    Prefs().SetInt(FreeGemPack::CLAIMED_KEY, 0);
    // The menu is built again after the key is reset, so that the gift is on offer.
    Restart();
    const int gems = data().Gem();
    Object& gift = Open().object().Need("FreeGemPack");
    ASSERT_TRUE(driver.IsShown("FreeGemPack"));
    driver.Tap("FreeGemPack/Claim");
    EXPECT_FALSE(gift.activeSelf()) << "hidden at once";
    EXPECT_EQ(Prefs().GetInt(FreeGemPack::CLAIMED_KEY), 1);
    // Called directly because the hidden button can no longer be tapped. This second claim comes
    // before the first reward is collected and must add nothing to the total below.
    gift.Need<FreeGemPack>().OnClickClaim();
    driver.Wait(1);
    driver.Tap("Continue");
    driver.Wait(3);
    EXPECT_EQ(data().Gem(), gems + FreeGemPack::GEMS);
    Restart();
    Open();
    EXPECT_FALSE(driver.IsShown("FreeGemPack"));
}

TEST_F(FreeGems, TheLobbysButtonShowsFromSixPassedLevelsAndOpensTheLadder) {
    const struct {
        int passed;
        bool shown;
    } cases[] = {{5, false}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.passed << " levels passed");
        // Sets all thirty levels in each case, so that no level passed earlier affects the count.
        for (int id = 1; id <= 30; ++id) data().GetLevelById(1, id)->level = id <= c.passed ? 1 : 0;
        // EnterMenu restarts the game from its data folder, so the levels must be saved first.
        data().SaveData();
        EnterMenu();
        driver.Wait(1);
        // The gift box that the sixth level earns is shown first.
        Panels().ChangeState(0);
        driver.Wait(0.6);
        EXPECT_EQ(driver.IsShown("FreeGem"), c.shown);
        if (!c.shown) continue;
        driver.Tap("FreeGem");
        driver.Wait(0.6);
        EXPECT_EQ(OpenPanel(), "FreeGemState");
        driver.Tap("FreeGemState/Window/Close");
        driver.Wait(0.6);
        EXPECT_EQ(OpenPanel(), "EmptyState");
    }
}

}  // namespace
}  // namespace corvessa
