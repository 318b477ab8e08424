/*
 * Fails a level on purpose and follows the offer of a second chance to each of its ends: bought
 * with gems, taken free, earned with a video, declined, or not made at all. A failure comes from
 * the time limit, from a broken condition, or from both, and that reason sets the price and what
 * the continue gives. FailOnce plays up to the open offer, so gems, the free-continue record and
 * the videos must be set up before it is called. While the choice is open, waitForSecondChance
 * holds the game; afterwards play goes on or the level ends lost.
 */
#include "core/utils.h"
#include "flow/level/buy_boost_panel.h"
#include "flow/level/second_chance_state.h"
#include "flow/level_test.h"
#include "liveops/events/reputation_panels.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::Not;

class SecondChance : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        level.customers = {{.appearDelay = 500, .roomId = 1010}};
    }

    /// The level is played until its first failure has the offer open.
    SecondChanceState& FailOnce(bool limit, bool condition) {
        BuildLevel();
        Begin();
        Fail(limit, condition);
        RunToOffer();
        // With a video available the offer opens on a different panel, so the same question is
        // asked here to return the one that is showing.
        return Offer(SecondChanceState::ShouldShowSecondChanceWithVideo() ? "AdsSecondChanceState"
                                                                          : "SecondChanceState");
    }

    static bool Shown(const Object& thing) { return thing.active(); }
    // The label's parent holds the two price displays as children: 0 for the price in gems and 2
    // for the free continue.
    static const Object& PriceDisplay(const SecondChanceState& offer) { return *offer.gemCostText->object().parent(); }
    std::vector<std::string> Analytics() { return TakeEvents(driver, "analytics", {"name", "parameters"}); }
};

TEST_F(SecondChance, ThePriceGoesByWhyPlayStopped) {
    // The time limit costs 20 and a broken condition 10; with both, the price is the limit's 20
    // and not the sum of 30. Without an earlier free continue the price is 0 for either reason.
    const struct {
        bool limit, condition, hadFreeContinue;
        int price;
    } cases[] = {
        {true, false, true, 20}, {false, true, true, 10}, {true, true, true, 20},
        {true, false, false, 0}, {false, true, false, 0},
    };
    BuildLevel();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << c.condition << c.hadFreeContinue);
        // Opening the offer records the free continue, so the record is cleared for each case and
        // filled again just where the case asks for it.
        record().tutorialsData.clear();
        if (c.hadFreeContinue) HadFreeContinue();
        // Fail only sets things and takes nothing back, so the guest count, the conditions and the
        // start time of the case before are undone first.
        game->guestOut = 0;
        level.conditions.clear();
        game->startTimeStamp = Time::Now();
        Fail(c.limit, c.condition);
        // The panel is entered directly, without waiting for the game loop to notice the failure.
        overlay->ChangeState("SecondChanceState");
        SecondChanceState& offer = Offer();
        EXPECT_EQ(offer.GetRetryCost(), c.price);
        // The label keeps the gems' price even when the free display takes its place.
        EXPECT_EQ(offer.gemCostText->text(), fmt::format("Continue {}", c.limit ? 20 : 10));
        const Object& display = PriceDisplay(offer);
        EXPECT_EQ(Shown(display.Child(0)), c.hadFreeContinue);
        EXPECT_EQ(Shown(display.Child(2)), !c.hadFreeContinue);
        EXPECT_EQ(Shown(*offer.items[0]), c.limit);
        // The second picture stands for a broken condition alone; when the time is up as well, the
        // first one takes its place.
        EXPECT_EQ(Shown(*offer.items[1]), !c.limit);
        // Going back to the idle state lets the next case enter the panel afresh.
        overlay->ChangeState(0);
    }
}

TEST_F(SecondChance, TheFirstOfferEverIsFreeRecordedAtOnceAndPointedAt) {
    SecondChanceState& offer = FailOnce(true, false);
    EXPECT_TRUE(offer.shouldFreeSecondChance);
    ASSERT_TRUE(FindObject("SecondChanceTutorial"));
    // The hand keeps to the price button while the panel pops in, and after.
    const Object& pointer = FindObject("SecondChanceTutorial")->Need("Pointer");
    const Object& price = *offer.gemCostText->object().parent();
    for (int frame = 0; frame < 30; ++frame) {
        driver.Step();
        ASSERT_LT(glm::distance(pointer.WorldPosition(), price.WorldPosition()), 1e-3f) << frame;
    }
    EXPECT_THAT(Analytics(), Contains("continues_show {\"1\":1}"));
    // Saved before the player has chosen: a restart keeps it.
    Restart();
    EXPECT_THAT(record().tutorialsData, Contains(SecondChanceState::FREE_CONTINUE_TUTORIAL));
}

TEST_F(SecondChance, TheHandTakesTheFreeContinueWithNoGems) {
    // The gems are gone before the offer opens, so the continue can only succeed at a price of 0.
    data().SetGem(0);
    FailOnce(true, false);
    auto* hand = FindObject("SecondChanceTutorial")->Get<SecondChanceTutorial>();
    ASSERT_TRUE(hand);
    hand->OnClickSecondChance();
    EXPECT_FALSE(game->waitForSecondChance);
    // The free continue gives the same 3 guests and 60 seconds as the one paid for with gems.
    EXPECT_EQ(game->bonusCustomer, 3);
    EXPECT_EQ(game->bonusTime, 60);
    EXPECT_EQ(data().Gem(), 0);
    EXPECT_THAT(Analytics(), Not(Contains(testing::HasSubstr("spend_virtual_currency"))));
    driver.Wait(0.3);
    EXPECT_FALSE(FindObject("SecondChanceTutorial"));
    EXPECT_EQ(overlay->currentState()->SiblingIndex(), 0) << "the panel has gone";
}

TEST_F(SecondChance, EachContinueBuysWhatThePanelSays) {
    // From 65 gems, a limit leaves 45 and a condition alone 55, while a video leaves all 65. Gems
    // buy 3 guests and 60 seconds against a limit, a video 1 guest and 20 seconds. The effects
    // come with gems and a broken condition, and not with a video, even when a condition was
    // broken.
    const struct {
        bool limit, condition, video;
        int guests, seconds, gemsLeft;
        bool effects;
    } cases[] = {
        {true, false, false, 3, 60, 45, false}, {false, true, false, 0, 0, 55, true},
        {true, true, false, 3, 60, 45, true},   {true, false, true, 1, 20, 65, false},
        {false, true, true, 0, 0, 65, false},   {true, true, true, 1, 20, 65, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << c.condition << c.video);
        Restart();
        HadFreeContinue();
        data().SetGem(65);
        if (c.video) {
            // The videos must be ready before the level fails, because the kind of panel is chosen
            // when the offer opens.
            VideosReady();
            // The video of the case before would keep this one waiting for its cooldown.
            AdsController::Instance()->ResetData();
        }
        SecondChanceState& offer = FailOnce(c.limit, c.condition);
        ASSERT_EQ(offer.object().name, c.video ? "AdsSecondChanceState" : "SecondChanceState");
        // A dirty room and a room kept waiting show whether Magic and Candy ran.
        room->MakeRoomDirty();
        room->timeEslapse = 5;
        // Events reported up to the open offer are thrown away, so the counts below cover the
        // continue alone.
        Analytics();
        if (c.video) {
            offer.OnClickWatchAds();
            // The reward may reach the game some frames after the tap, whereas a purchase with
            // gems is checked right after the call.
            RunUntil([&] { return !game->waitForSecondChance; });
        } else {
            offer.OnClickBuy();
        }
        EXPECT_FALSE(game->waitForSecondChance);
        EXPECT_EQ(game->bonusCustomer, c.guests);
        EXPECT_EQ(game->bonusTime, c.seconds);
        // The broken condition is cleared in each case, video included; otherwise the game would
        // stop again at once.
        EXPECT_EQ(game->guestOut, 0);
        EXPECT_FALSE(game->LimitReach());
        EXPECT_EQ(data().Gem(), c.gemsLeft);
        // Both checks compare with the expected flag, so an effect that runs when it should not
        // fails the test as well.
        EXPECT_EQ(room->state == RoomState::Idle, c.effects);
        EXPECT_EQ(room->timeEslapse == 0, c.effects);
        const std::vector<std::string> events = Analytics();
        EXPECT_EQ(std::ranges::count(events, "continues_gem {\"1\":1}"), c.video ? 0 : 1);
        // When the limit and a condition fail together, one purchase reports both reasons.
        EXPECT_EQ(std::ranges::count(events, "used_retry_hetkhach {\"level_name\":\"1_5\"}"),
                  c.limit && !c.video ? 1 : 0);
        EXPECT_EQ(std::ranges::count(events, "used_retry_vipham_condition {\"level_name\":\"1_5\"}"),
                  c.condition && !c.video ? 1 : 0);
        // Play goes on, and the panel is gone a quarter of a second later.
        driver.Wait(0.4);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(offer.object().active());
        EXPECT_FALSE(game->HasEnded());
    }
}

TEST_F(SecondChance, ShortOfGemsTheShopIsAskedForAndNothingIsSpent) {
    HadFreeContinue();
    // Fifteen is below the 20 that a reached limit costs, yet enough for the 10 of a broken
    // condition, as the next test shows.
    data().SetGem(15);
    SecondChanceState& offer = FailOnce(true, false);
    offer.OnClickBuy();
    EXPECT_EQ(data().Gem(), 15);
    EXPECT_TRUE(game->waitForSecondChance);
    driver.Wait(0.5);
    EXPECT_TRUE(offer.object().active()) << "the offer stays open behind the shop";
    EXPECT_EQ(game->bonusTime, 0);

    // The shop leaves the choice open.
    offer.ClosePanel();
    driver.Wait(0.5);
    EXPECT_TRUE(game->HasEnded());
}

TEST_F(SecondChance, FifteenGemsBuyTheContinueOfABrokenCondition) {
    HadFreeContinue();
    data().SetGem(15);
    FailOnce(false, true).OnClickBuy();
    EXPECT_EQ(data().Gem(), 5);
    EXPECT_THAT(TakeEvents(driver, "analytics", {"name"}), Contains("spend_virtual_currency"));
}

TEST_F(SecondChance, DecliningEndsTheLevelLostAndLeavesNothingOnScreen) {
    HadFreeContinue();
    SecondChanceState& offer = FailOnce(true, false);
    offer.OnClickClose();
    EXPECT_TRUE(game->waitForSecondChance) << "for the panel's quarter of a second";
    driver.Wait(0.5);
    EXPECT_FALSE(offer.object().active());
    EXPECT_EQ(overlay->currentState()->SiblingIndex(), 0);
    EXPECT_TRUE(game->HasEnded());
    // The loss is counted once, although the panel closes and the level ends at different moments.
    EXPECT_EQ(record().lostCount, 1);
    EXPECT_EQ(game->bonusTime, 0);
}

TEST_F(SecondChance, DecliningWithAStreakAtStakeAsksFirstAndEndsTheLevelOnlyOnTheConfirm) {
    HadFreeContinue();
    SecondChanceState& offer = FailOnce(true, false);
    // The streak is added after the level has failed but before the offer is declined, which is
    // when it matters. The reference is used at once, since a later addition to the list could
    // move the entry.
    EventProgress& event = record().eventProgresses.emplace_back(300000 + level.chapter, 6, 72, Utils::Now());
    event.milestone = 1;
    // As the level's screens hand them over.
    offer.reputationConfirmEvent = OpenReputationConfirm;
    offer.hasReputationProgress = HasReputationProgress;
    offer.OnClickClose();
    driver.Wait(0.5);
    ASSERT_TRUE(driver.IsShown("ReputationConfirmEvent/Window"));
    // Half a second is longer than the panel needs to close after a plain refusal, so the level is
    // being held by the question.
    EXPECT_FALSE(game->HasEnded());
    driver.Tap("ReputationConfirmEvent/Window/Body/Buttons/Confirm");
    driver.Wait(0.8);
    EXPECT_FALSE(driver.IsShown("ReputationConfirmEvent/Window"));
    EXPECT_TRUE(game->HasEnded());
}

TEST_F(SecondChance, TheSixthFailureOffersNothingAndEndsTheLevel) {
    HadFreeContinue();
    BuildLevel();
    Begin();
    // Five retries count as used, so this failure raises the count to 6 and no offer follows. The
    // test waits for the end of the level, because waiting for an offer would not finish.
    game->retryCount = 5;
    Fail(true, false);
    RunUntil([this] { return game->HasEnded(); });
    EXPECT_EQ(game->retryCount, 6);
    EXPECT_FALSE(game->waitForSecondChance);
    EXPECT_EQ(overlay->currentState()->SiblingIndex(), 0) << "the violate panel has gone too";
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(record().lostCount, 1);
    EXPECT_THAT(TakeEvents(driver, "analytics", {"name"}), Not(Contains("continues_show")));
}

TEST_F(SecondChance, TheVideoIsNeverOfferedBeforeTheFreeContinue) {
    VideosReady();
    EXPECT_FALSE(SecondChanceState::ShouldShowSecondChanceWithVideo());
    HadFreeContinue();
    EXPECT_TRUE(SecondChanceState::ShouldShowSecondChanceWithVideo());
    // Replacing the settings with zeros turns the answer round while the video source itself is
    // still ready.
    AdsController::Instance()->adsSettings = {{"secondChance", 0, 0}};
    EXPECT_FALSE(SecondChanceState::ShouldShowSecondChanceWithVideo()) << "the pacing allows none";
}

TEST_F(SecondChance, TheVideoOfferIsReportedAndAVideoClosedEarlyLeavesTheRestOpen) {
    HadFreeContinue();
    VideosReady();
    SecondChanceState& offer = FailOnce(true, false);
    EXPECT_EQ(offer.object().name, "AdsSecondChanceState");
    EXPECT_THAT(Analytics(), Contains("track_ads_reward {\"source\":\"secondChance\",\"adshow\":1}"));
    // The early close is called on the panel directly, because the test's own video source pays
    // out on each showing. The choice stays open afterwards, so the player can still pay or
    // decline.
    offer.OnUserClosedAds();
    EXPECT_TRUE(offer.AwaitsChoice());
    EXPECT_TRUE(offer.adsDescription);
    EXPECT_FALSE(Offer("SecondChanceState").adsDescription) << "the gems-only panel has none";
}

}  // namespace
}  // namespace corvessa
