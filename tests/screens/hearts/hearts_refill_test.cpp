/*
 * Opens the heart refill panel over the lobby and checks what gems, a video and the unlimited
 * offer do to the player's record and to the panel's buttons. Have writes hearts, gems and the
 * heart clock straight into the record, and Open then taps the bar's heart. Tests that need an
 * exact moment enter the panel through its state machine instead. SetUp takes the ad sources away,
 * so a test that wants a video asks for one before it opens the panel.
 */
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/utils.h"
#include "engine/ui/button.h"
#include "online/ads/ads_controller.h"
#include "scenes/game.h"
#include "screens/hearts/refill_energy_state.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The game in the lobby, with no advert ready but a test's own.
class HeartsRefill : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1);
    }

    /// A player with these hearts and gems, the last heart given `since` seconds ago.
    static void Have(int hearts, int gems, int since = 0) {
        DataController& data = *DataController::Instance();
        data.SetGem(gems);
        data.SetHeart(hearts);
        // Moving the stamp back stands for time already waited: with `since` at 1750, a refill of
        // 1800 seconds has 50 left.
        data.gameData.heartTimeStamp = Utils::Now() - since;
    }

    /// Opened by a tap on the bar's heart, as a player opens it.
    RefillEnergyState& Open() {
        // The result is dropped on purpose: taking the events here clears out the older ones, so
        // the test's next call returns what was sent from the opening on.
        Analytics();
        driver.Wait(1.2);
        driver.Tap("HeartPlus");
        driver.Wait(0.6);
        return Panel();
    }

    static RefillEnergyState& Panel() {
        return FindObject("SubCanvas")->Need("RefillEnergyState").Need<RefillEnergyState>();
    }

    std::vector<std::string> Analytics() { return TakeEvents(driver, "analytics", {"name", "parameters"}); }
    static int Hearts() { return DataController::Instance()->Heart(); }
    static int Gems() { return DataController::Instance()->Gem(); }
    static bool Enabled(const Ref<Object>& button) { return RefillEnergyState::IsButtonEnabled(button.get()); }
};

TEST_F(HeartsRefill, TheBarsHeartOpensThePanelWhichSaysSoAndClosesByItsCross) {
    EXPECT_THAT(Analytics(), Not(Contains("energy_panel_open {}"))) << "the lobby opens without the panel";
    Have(3, 20);
    RefillEnergyState& panel = Open();
    EXPECT_TRUE(panel.object().active());
    EXPECT_THAT(Analytics(), Contains("energy_panel_open {}"));
    EXPECT_FALSE(driver.IsShown("HeartPlus")) << "the bar's own heart button hides while the panel is open";
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "GemEnergy");
    driver.Tap("Close");
    driver.Wait(0.5);
    EXPECT_FALSE(panel.object().active());
    EXPECT_TRUE(driver.IsShown("HeartPlus"));
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "GemCoinEnergy");
}

TEST_F(HeartsRefill, GemsBuyOneHeartWhenThereAreEnoughAndNothingWhenShort) {
    // A heart costs five gems. 4 hearts with 5 gems end as 5 and 0, and the button goes off
    // because the hearts are full. 3 hearts with 4 gems are one gem short, so nothing changes and
    // the button stays on. 2 hearts with 20 gems become 3 and 15.
    const struct {
        int hearts, gems, heartsAfter, gemsAfter;
        bool gemButtonAfter;
    } cases[] = {{4, 5, 5, 0, false}, {3, 4, 3, 4, true}, {2, 20, 3, 15, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hearts << " hearts, " << c.gems << " gems");
        Have(c.hearts, c.gems);
        RefillEnergyState& panel = Open();
        // On in the second case too: a lack of gems does not switch the button off, since the tap
        // is what leads to the shop.
        ASSERT_TRUE(Enabled(panel.gemButton));
        driver.Tap("BuyGem");
        driver.Wait(0.2);
        EXPECT_EQ(Hearts(), c.heartsAfter);
        EXPECT_EQ(Gems(), c.gemsAfter);
        EXPECT_EQ(Enabled(panel.gemButton), c.gemButtonAfter);
        const bool bought = c.heartsAfter > c.hearts;
        const std::vector<std::string> events = Analytics();
        EXPECT_EQ(std::ranges::count(events, "energy_panel_purchase {}"), bought ? 1 : 0);
        // Short of gems, the shop opens over the panel instead.
        StateMachine& overlay = FindObject("Sub2Canvas")->Need<StateMachine>();
        // With nothing over the panel currentState may be null, so it is tested before its name is
        // read.
        EXPECT_EQ(overlay.currentState() && overlay.currentState()->name == "ShopPanel", !bought);
        overlay.ChangeState(0);
        // The record is saved with the heart.
        EXPECT_EQ(DataController::Instance()->gameData.heart, c.heartsAfter);
        panel.ClickClose();
        ASSERT_TRUE(driver.RunUntil([&] { return !panel.object().active(); }, 1));
        EXPECT_EQ(driver.IsShown("HeartPlus"), c.heartsAfter < 5) << "the bar's heart offers more while hearts lack";
        driver.Wait(1);
    }
}

TEST_F(HeartsRefill, AVideoBuysOneHeartAndCountsAgainstTheHeartPlacement) {
    // SetUp left no advert, so the videos have to be ready before the panel opens for its video
    // button to be on.
    ASSERT_TRUE(GiveReadyVideos(driver));
    AdsController& ads = *AdsController::Instance();
    Have(3, 0);
    RefillEnergyState& panel = Open();
    ASSERT_TRUE(Enabled(panel.adButton));
    EXPECT_THAT(Analytics(), Contains(AllOf(StartsWith("track_ads_reward"), HasSubstr("\"adshow\":1"),
                                            HasSubstr("\"source\":\"heart\""))));
    driver.Tap("WatchAd");
    driver.Wait(0.3);
    EXPECT_EQ(Hearts(), 4);
    // The count is kept by placement: the video adds one to "heart" and leaves "secondChance" at
    // 0.
    EXPECT_EQ(ads.adsDataCollection.GetAdsDataByName("heart").adsCount, 1);
    EXPECT_EQ(ads.adsDataCollection.GetAdsDataByName("secondChance").adsCount, 0);
    // The placement's cooldown keeps the next video back.
    EXPECT_FALSE(ads.CanShowAds("heart"));
    EXPECT_FALSE(Enabled(panel.adButton));
    EXPECT_TRUE(Enabled(panel.gemButton));
    // Once the click's guard has passed, the switched-off button still buys nothing.
    driver.Wait(1.5);
    // Called on the panel itself, past the button, so that the handler has to refuse on its own.
    panel.ClickWatchAd();
    driver.Wait(0.3);
    EXPECT_EQ(Hearts(), 4);
    EXPECT_EQ(ads.adsDataCollection.GetAdsDataByName("heart").adsCount, 1);
}

TEST_F(HeartsRefill, HeartsThatFillByThemselvesWhileThePanelIsOpenAreNeitherSoldNorRaisedAboveFive) {
    ASSERT_TRUE(GiveReadyVideos(driver));
    Have(4, 20);
    RefillEnergyState& panel = Open();
    ASSERT_TRUE(Enabled(panel.gemButton));
    ASSERT_TRUE(Enabled(panel.adButton));
    // The fifth heart comes back on its clock, the buttons still on.
    DataController::Instance()->SetHeart(5);
    // The button was switched on at 4 hearts and has not changed since. The purchase must look at
    // the hearts again when clicked, or five gems would go for a sixth heart.
    driver.Tap("BuyGem");
    driver.Wait(0.2);
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(Gems(), 20);
    // The refused click also brings the button up to date with the full hearts.
    EXPECT_FALSE(Enabled(panel.gemButton));
    // A video that had begun before it came pays no sixth heart.
    panel.OnEarnReward();
    driver.Wait(0.2);
    EXPECT_EQ(Hearts(), 5);
}

TEST_F(HeartsRefill, WithoutAReadyVideoTheVideoButtonStaysOff) {
    Have(3, 0);
    RefillEnergyState& panel = Open();
    EXPECT_FALSE(Enabled(panel.adButton));
    driver.Tap("WatchAd");
    driver.Wait(0.3);
    EXPECT_EQ(Hearts(), 3);
}

TEST_F(HeartsRefill, TheTextCountsDownToTheNextHeartOrSaysTheHeartsAreFull) {
    // The text shows 1800 seconds less `since`: 1750 leaves 00:50, 0 leaves 30:00 and 100 leaves
    // 28:20. In the third row 3600 seconds of unlimited hearts switch the gem button off although
    // a heart is missing, while the countdown goes on. With five hearts there is nothing to count
    // down.
    const struct {
        int hearts, since, unlimited;
        std::string text;
        bool buttons;
    } cases[] = {
        {3, 1750, 0, "Energy recovers in 00:50", true},
        {1, 0, 0, "Energy recovers in 30:00", true},
        {4, 100, 3600, "Energy recovers in 28:20", false},
        {5, 0, 0, "Energy is full.", false},
    };
    RefillEnergyState& panel = Panel();
    StateMachine& machine = panel.machine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Have(c.hearts, 50, c.since);
        // Written for every row, zero included, so that the third row's unlimited time does not
        // carry over into the fourth.
        DataController::Instance()->SetUnlimitedHeartDuration(c.unlimited);
        machine.ChangeState("RefillEnergyState");
        // One frame is enough to write the text and short enough that the countdown still shows
        // the row's second.
        driver.Step();
        EXPECT_EQ(panel.countDownText->text(), c.text);
        EXPECT_EQ(Enabled(panel.gemButton), c.buttons);
        machine.ChangeState(0);
    }
}

TEST_F(HeartsRefill, TheUnlimitedOfferAddsTwoHoursToWhatIsLeft) {
    DataController& data = *DataController::Instance();
    for (const int left : {0, 600}) {
        SCOPED_TRACE(left);
        Have(2, 0);
        data.SetUnlimitedHeartDuration(left);
        RefillEnergyState& panel = Panel();
        panel.machine().ChangeState("RefillEnergyState");
        driver.Wait(0.6);
        // With 600 seconds of unlimited hearts left the gem button is off from the start; with
        // none left, two hearts leave it on.
        EXPECT_EQ(Enabled(panel.gemButton), left == 0);
        driver.Tap("BuyPack");
        // The purchase adds to the time left and does not replace it: 0 becomes 7200 and 600
        // becomes 7800, give or take two seconds for the running clock.
        EXPECT_NEAR(data.UnlimitedHeartDuration(), left + 7200, 2);
        EXPECT_THAT(data.gameData.packsHaveBuy, Contains("unlimited_hearts"));
        // The panel hears of it a moment later, and then sells no single hearts.
        EXPECT_EQ(Enabled(panel.gemButton), left == 0);
        driver.Wait(1);
        EXPECT_FALSE(Enabled(panel.gemButton));
        panel.ClickClose();
        driver.Wait(1.2);
    }
}

}  // namespace
}  // namespace corvessa
