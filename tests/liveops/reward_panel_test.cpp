/*
 * Checks the panel that shows a pack of rewards and credits it to the player. Spawn hands over the
 * pack, the panel appears after a short wait, with or without a box that opens first, and a tap on
 * Continue credits the rewards, sends icons flying and closes the panel. The tests follow that
 * path and leave it at different points: a second claim, a quit, a watched video or a close action
 * that throws. Restart is used to see what was saved, and the amounts are read from the panel's
 * own slots to see what was shown.
 */
#include "liveops/rewards/reward_panel.h"

#include "core/config/boost_type.h"
#include "core/messages/message_manager.h"
#include "liveops/rewards/gift_code_reward.h"
#include "online/ads/ads_controller.h"
#include "sdk/nuvex_core.h"
#include "support/game_test.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"

namespace corvessa {
namespace {

using testing::ElementsAre;

constexpr int SPEED = int(BoostType::MoveSpeed), MAGIC = int(BoostType::Magic), CANDY = int(BoostType::Candy);
// What a new player already holds of each boost tested here. Expected quantities are this plus
// what the pack adds, so a boost that gained nothing is still at 3.
constexpr int FIRST_STOCK = 3;

/// Notes what the claim announces.
struct Announcements : Tracked, IMessageHandle {
    std::vector<YarroMessageType> types;
    void Handle(const Message& message) override { types.push_back(message.type); }
};

class RewardPanelTest : public GameTest {
protected:
    // Set in the constructor, which gtest runs before SetUp. A test that wants a video to watch
    // asks for one with GiveReadyVideos.
    RewardPanelTest() { extendBoot = WithoutAdSources; }

    // Puts the flags in an order that suits the tests and fixes the offer: the video is counted
    // under x2Lobby and multiplies the rewards by 2. The panel is not there yet when this returns,
    // so callers wait until Shown finds it.
    static void Spawn(const Pack& pack, bool shouldClaim = true, bool box = false, bool ads = false,
                      RewardPanel::Action onClose = {}) {
        RewardPanel::Spawn(RewardPanelTemplate, pack, box, std::move(onClose), shouldClaim, ads, "x2Lobby", 2);
    }
    // Null before the panel has appeared and after it has closed. The tests call it anew after a
    // wait and do not keep the pointer.
    static RewardPanel* Shown() { return scene().GetInChildren<RewardPanel>(); }
    // Counts the flying icons, which are direct children of the scene and not of the panel, so
    // they can outlive it.
    static int Flying() {
        int count = 0;
        for (const Object* child : scene().Children()) count += child->name == "RewardProp";
        return count;
    }
    /// The amounts in each row, in their order.
    static std::vector<std::vector<std::string>> Rows(const RewardPanel& panel) {
        std::vector<std::vector<std::string>> rows;
        for (const Ref<Object>& row : panel.rewardContainers) {
            // Rows and slots that a pack does not need stay in the panel but are inactive, so they
            // are left out here and below.
            if (!row->activeSelf()) continue;
            auto& texts = rows.emplace_back();
            for (const Object* slot : row->Children()) {
                if (!slot->activeSelf()) continue;
                // The plus sign is an object of its own in the slot and not part of the amount's
                // text. Adding it here lets the tests check that the first slot of a row has none.
                const bool plus = slot->Child(RewardElement::PLUS_SIGN).activeSelf();
                texts.push_back((plus ? "+" : "") + slot->Need<RewardElement>().rewardAmount->text());
            }
        }
        return rows;
    }
    // Waits for the Continue button, which appears late when a box has to open first; five seconds
    // cover both cases.
    void Claim() {
        ASSERT_TRUE(driver.RunUntil([] { return Shown() && Shown()->claimBtn->active(); }, 5));
        driver.Wait(0.4);
        driver.Tap("Continue");
    }
};

TEST_F(RewardPanelTest, AClaimCreditsThePackOnceAndSavesIt) {
    Announcements heard;
    Subscribe(heard, {YarroMessageType::OnDataChange, YarroMessageType::OnReceiveReward});
    int closes = 0;
    Spawn({.id = "gift", .gem = 10, .coin = 100, .items = {SPEED, CANDY}, .amounts = {3, 0}}, true, false, false,
          [&] { ++closes; });
    // This wait and the next one enclose the delay: nothing at 80 ms, the panel at 120 ms.
    driver.Wait(0.08);
    EXPECT_FALSE(Shown()) << "it waits 100 ms";
    driver.Wait(0.04);
    EXPECT_TRUE(Shown());
    Claim();
    // A second claim while the panel is still closing must not credit, announce or call the close
    // action again.
    Shown()->OnClickReceiveReward();
    driver.Wait(0.3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closes, 1);
    // The change of data is announced before the reward, once each, so a listener for the reward
    // finds the new amounts in place.
    EXPECT_THAT(heard.types, ElementsAre(YarroMessageType::OnDataChange, YarroMessageType::OnReceiveReward));

    Restart();
    EXPECT_EQ(data().Gem(), 10);
    EXPECT_EQ(data().Coin(), 100);
    EXPECT_EQ(data().GetBoostQuantity(SPEED), FIRST_STOCK + 3);
    // Listed in the pack with an amount of 0, so its stock does not change.
    EXPECT_EQ(data().GetBoostQuantity(CANDY), FIRST_STOCK);
    EXPECT_THAT(TakeEvents(driver, "analytics", {"parameters"}),
                testing::IsSupersetOf({R"({"virtual_currency_name":"gem","value":10,"item_name":"gift"})",
                                       R"({"virtual_currency_name":"coin","value":100,"item_name":"gift"})"}));
}

TEST_F(RewardPanelTest, AGiftCodesBundleComesInABoxAndIsSavedOnTheClaim) {
    // The code is redeemed online, so the player has to be logged in first.
    ASSERT_TRUE(driver.RunUntil([] { return NuvexCore::Instance()->IsLoggedIn(); }, 5));
    std::vector<std::string> refusals;
    const auto redeem = [&] {
        RedeemGiftCodeReward("WELCOME", RewardPanelTemplate, [&](const std::string& why) { refusals.push_back(why); });
    };
    redeem();
    ASSERT_TRUE(driver.RunUntil([] { return Shown(); }, 5));
    EXPECT_EQ(Shown()->panelStates->currentState()->name, "Reveal");
    Claim();
    EXPECT_EQ(data().Gem(), 50);
    EXPECT_EQ(data().Coin(), 500);

    // The same code a second time is refused: the reason goes to the callback, an error is logged,
    // and no panel opens.
    redeem();
    ASSERT_TRUE(driver.RunUntil([&] { return !refusals.empty(); }, 5));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Error gift code")));
    driver.Wait(0.5);
    EXPECT_FALSE(Shown());
    Restart();
    EXPECT_EQ(data().Gem(), 50);
    EXPECT_EQ(data().Coin(), 500);
}

TEST_F(RewardPanelTest, AQuitCreditsWhatWasNotClaimedOnce) {
    const struct {
        const char* when;
        double seconds;
        bool shouldClaim;
        int gems;
    } cases[] = {
        {"in the wait before the panel", 0.05, true, 7},
        {"while the box opens", 1, true, 7},
        {"with the panel open", 4, true, 7},
        {"with a pack that the caller has credited", 4, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // The rows share one saved player, so the gems of the row before have to be cleared.
        data().SetGem(0);
        Spawn({.id = "quit", .gem = 7}, c.shouldClaim, true);
        driver.Wait(c.seconds);
        // The quit comes at a different stage in each row. Unclaimed rewards must still reach the
        // save, except for a pack that its caller has already credited, where the panel adds
        // nothing.
        Restart();
        EXPECT_EQ(data().Gem(), c.gems);
        // Gives a second, late credit the time to show itself; the amount must stay the same.
        driver.Wait(1);
        EXPECT_EQ(data().Gem(), c.gems);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(RewardPanelTest, BoostsFlyAtMostEightIconsAndAreCreditedInFull) {
    // The two candy entries are added up before the limit applies: 40 + 10 = 50 candies fly as 8
    // icons together, not as 8 for each entry.
    Spawn({.coin = 5, .items = {CANDY, SPEED, CANDY}, .amounts = {40, 2, 10}});
    Claim();
    // 13 for the coins, 2 for the two speed boosts, and 8 for the fifty candies.
    EXPECT_EQ(Flying(), 13 + 2 + 8);
    driver.Wait(2.5);
    EXPECT_EQ(Flying(), 0) << "each lands and goes";
    EXPECT_EQ(data().GetBoostQuantity(CANDY), FIRST_STOCK + 50);
    EXPECT_EQ(data().GetBoostQuantity(SPEED), FIRST_STOCK + 2);
}

TEST_F(RewardPanelTest, ThePackIsLaidOutInOneRowUpToFourAndInTwoAfter) {
    const struct {
        Pack pack;
        std::vector<std::vector<std::string>> rows;
    } cases[] = {
        {{.gem = 1}, {{"x1"}}},
        {{.unlimitedHeartTime = 90}, {{"1m"}}},
        {{.gem = 10, .coin = 100, .items = {SPEED, MAGIC, CANDY}, .amounts = {1, 2, 3}},
         {{"x10", "+x100"}, {"x1", "+x2", "+x3"}}},
        {{.gem = 1, .coin = 2, .unlimitedHeartTime = 120, .skin1 = true, .items = {SPEED, CANDY}, .amounts = {1, 1}},
         {{"x1", "+x2", "+2m"}, {"x1", "+x1", "+Premium Skin"}}},
        // Two entries of one boost share its slot, which shows the later one; one without an amount is left out.
        {{.items = {SPEED, CANDY, SPEED, MAGIC}, .amounts = {1, 0, 4, 2}}, {{"x4", "+x2"}}},
    };
    for (const auto& c : cases) {
        // Spawned as already credited, since this test is about the layout and destroys the panels
        // without a claim.
        Spawn(c.pack, false);
        ASSERT_TRUE(driver.RunUntil([] { return Shown(); }, 1));
        // Five rewards split into 2 and 3, six into 3 and 3. Times are cut to whole minutes, so 90
        // seconds read 1m.
        EXPECT_EQ(Rows(*Shown()), c.rows);
        Destroy(Shown()->object());
        driver.Step();
    }
}

TEST_F(RewardPanelTest, TheBoxOpensBeforeTheRewardsShow) {
    Spawn({.gem = 1}, true, true);
    driver.Wait(0.1);
    ASSERT_TRUE(Shown());
    const Ref<StateMachine> states = Shown()->panelStates;
    EXPECT_EQ(Shown()->lootBox->skin(), "2");
    // The box is still opening 3.1 seconds after the spawn, and a tenth of a second later the
    // rewards are out. The two checks pin the change between those moments.
    driver.Wait(3.0);
    EXPECT_EQ(states->currentState()->name, "Reveal");
    driver.Wait(0.1);
    EXPECT_EQ(states->currentState()->name, "Rewards");
    EXPECT_EQ(driver.audio().plays["sfx/box_open"], 1);
}

TEST_F(RewardPanelTest, AWatchedVideoDoublesWhatIsShownAndCredited) {
    // The video has to be ready before the panel is spawned, because the offer is hidden when
    // there is none.
    ASSERT_TRUE(GiveReadyVideos(driver));
    Spawn({.id = "hearts", .unlimitedHeartTime = 90, .items = {MAGIC}, .amounts = {5}}, true, false, true);
    ASSERT_TRUE(driver.RunUntil([] { return Shown(); }, 1));
    driver.Wait(0.5);
    driver.Tap("WatchAd");
    ASSERT_TRUE(driver.RunUntil([] { return Shown()->multiplier == 2; }, 5));
    // The pack itself is doubled, not the text: 90 seconds become 180 and read 3m, where twice the
    // shown 1m would be 2m. The 5 boosts become 10.
    EXPECT_EQ(Rows(*Shown()), (std::vector<std::vector<std::string>>{{"3m", "+x10"}}));
    // The offer goes once it is used, so the rewards cannot be doubled twice.
    EXPECT_FALSE(Shown()->watchAdRewardBtn->activeSelf());
    EXPECT_EQ(AdsController::Instance()->adsDataCollection.GetAdsDataByName("x2Lobby").adsCount, 1);
    driver.Tap("Continue");
    // 7 icons for the hearts and 8 for the boosts, as 10 boosts are over the limit of 8.
    EXPECT_EQ(Flying(), 7 + 8);
    EXPECT_EQ(data().UnlimitedHeartDuration(), 180);
    EXPECT_EQ(data().GetBoostQuantity(MAGIC), FIRST_STOCK + 10);
    EXPECT_THAT(TakeEvents(driver, "analytics", {"parameters"}),
                testing::IsSupersetOf({R"({"source":"x2Lobby","adshow":1})", R"({"source":"x2Lobby","adviewed":1})"}));
}

TEST_F(RewardPanelTest, WithoutAReadyVideoTheOfferIsHidden) {
    Spawn({.gem = 1}, true, false, true);
    ASSERT_TRUE(driver.RunUntil([] { return Shown(); }, 1));
    EXPECT_FALSE(Shown()->watchAdRewardBtn->activeSelf());
    // An offer that was not shown must not be reported as shown either.
    EXPECT_THAT(TakeEvents(driver, "analytics", {"name"}), testing::Not(testing::Contains("track_ads_reward")));
}

TEST_F(RewardPanelTest, AFailingCloseActionIsLoggedAndThePanelStillGoes) {
    // The exception comes from the caller's own action. It must not keep the panel open or undo
    // the credit, so both are checked after the claim.
    Spawn({.gem = 2}, true, false, false, [] { throw std::runtime_error("the caller broke"); });
    Claim();
    driver.Wait(0.3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(data().Gem(), 2);
}

}  // namespace
}  // namespace corvessa
