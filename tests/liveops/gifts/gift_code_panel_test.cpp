#include "liveops/gifts/gift_code_panel.h"

#include "engine/storage/files.h"
#include "liveops/gifts/gift_views.h"
#include "liveops/gifts/menu_test.h"
#include "liveops/gifts/subscription_offer.h"
#include "liveops/rewards/reward_panel.h"
#include "screens/lobby/lobby_state.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GiftCodes : public MenuTest {
protected:
    /// Opened as the settings panel opens it.
    GiftCodePanel& Open() {
        GiftCodePanel& panel = Instantiate(BuildGiftCodePanel);
        driver.Wait(0.5);
        return panel;
    }
    /// Types a code into the field and redeems it, as a player does.
    void Redeem(const std::string& code) {
        driver.Tap("Code");
        driver.Type(code);
        driver.Tap("Redeem");
    }
    static GiftCodePanel* Popup() { return FindOfType<GiftCodePanel>(); }
    static RewardPanel* Reward() { return FindOfType<RewardPanel>(); }
    static bool Shown(const Ref<Object>& part) { return part && part->active(); }
    void ClaimReward() {
        ASSERT_TRUE(driver.RunUntil([] { return Reward() && Reward()->claimBtn->active(); }, 5));
        driver.Wait(0.5);
        driver.Tap("Continue");
        driver.Wait(0.5);
    }
};

TEST_F(GiftCodes, ARedeemedCodeClosesThePopupAndItsBundleComesOutOfABoxAndIsCreditedOnce) {
    ASSERT_TRUE(LoggedIn());
    GiftCodePanel& panel = Open();
    EXPECT_FALSE(Shown(panel.failPanel));
    EXPECT_FALSE(Shown(panel.retryBtn));
    EXPECT_FALSE(Shown(panel.blockPanel));
    const int gems = data().Gem(), coins = data().Coin();

    Redeem("welcome");
    ASSERT_TRUE(driver.RunUntil([] { return Reward() != nullptr; }, 5));
    driver.Wait(0.3);
    EXPECT_EQ(Popup(), nullptr) << "it closes as the box comes";
    EXPECT_EQ(Reward()->panelStates->currentState()->name, "Reveal") << "the box opens first";
    EXPECT_FALSE(Reward()->watchAdRewardBtn->activeSelf()) << "a gift is never doubled";
    EXPECT_EQ(data().Gem(), gems) << "credited on the claim";
    ClaimReward();
    EXPECT_EQ(data().Gem(), gems + 50);
    EXPECT_EQ(data().Coin(), coins + 500);

    Restart();
    EXPECT_EQ(data().Gem(), gems + 50);
    EXPECT_EQ(data().Coin(), coins + 500);
}

TEST_F(GiftCodes, ARefusalShowsItsReasonAsItCameAndRetryEmptiesTheFieldForAnother) {
    ASSERT_TRUE(LoggedIn());
    const struct {
        const char* code;
        const char* reason;
    } cases[] = {
        {"NOSUCHCODE", "This giftcode does not exist"},
        {"   ", "giftCode is blank!!"},
    };
    GiftCodePanel& panel = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Redeem(c.code);
        ASSERT_TRUE(driver.RunUntil([&] { return Shown(panel.failPanel); }, 5));
        EXPECT_EQ(panel.failMessage->text(), c.reason);
        EXPECT_FALSE(Shown(panel.redeemBtn));
        EXPECT_FALSE(Shown(panel.blockPanel));
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(c.reason)));
        driver.Wait(1.2);
        driver.Tap("Retry");
        EXPECT_EQ(panel.inputField->text(), "");
        EXPECT_TRUE(Shown(panel.redeemBtn));
        EXPECT_FALSE(Shown(panel.retryBtn));
        EXPECT_FALSE(Shown(panel.failPanel));
        driver.Wait(1.2);
    }
    // After the refusals a good code still goes through.
    Redeem("CORVESSA");
    ASSERT_TRUE(driver.RunUntil([] { return Reward() != nullptr; }, 5));
    ClaimReward();
    EXPECT_EQ(data().Gem(), 20);
    EXPECT_EQ(Reward(), nullptr);
}

TEST_F(GiftCodes, WithoutAnAnswerTheCoverLiftsAfterFifteenSecondsAndThePopupStaysUsable) {
    // A backend under maintenance gives no login, so the check is dropped and nothing answers.
    ReplaceFile(folder.path() / "local-backend/sdk.json", R"({"maintenance": true})");
    Restart();
    TakeErrors();
    GiftCodePanel& panel = Open();
    Redeem("WELCOME");
    driver.Wait(1);
    EXPECT_TRUE(Shown(panel.blockPanel));
    EXPECT_THROW(driver.Tap("Close"), DriverError) << "covered";
    driver.Wait(14.2);
    EXPECT_FALSE(Shown(panel.blockPanel));
    EXPECT_FALSE(Shown(panel.failPanel));
    EXPECT_TRUE(Shown(panel.redeemBtn));
    driver.Tap("Close");
    driver.Wait(0.5);
    EXPECT_EQ(Popup(), nullptr);
    TakeErrors();
}

TEST_F(GiftCodes, ABundleThatIsAnsweredAfterThePopupHasGoneIsHandedOutAllTheSame) {
    ASSERT_TRUE(LoggedIn());
    GiftCodePanel& panel = Open();
    Redeem("GRANDOPENING");
    // Gone before the backend's answer, which comes at the next frame, as when the player closes the popup once its
    // cover has lifted and the answer is slower still. The backend has spent the code by then.
    Destroy(panel.object());
    ASSERT_TRUE(driver.RunUntil([] { return Reward() != nullptr; }, 5));
    ClaimReward();
    EXPECT_EQ(data().Gem(), 200);
}

TEST_F(GiftCodes, ACodeIsSentOnceWhileItIsBeingChecked) {
    ASSERT_TRUE(LoggedIn());
    GiftCodePanel& panel = Open();
    Redeem("WELCOME");
    // As the Enter key of the field does, under the cover.
    panel.OnClickRedeem();
    ASSERT_TRUE(driver.RunUntil([] { return Reward() != nullptr; }, 5));
    driver.Wait(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "no second check, which the backend would refuse";
    ClaimReward();
    EXPECT_EQ(data().Gem(), 50);
}

TEST_F(GiftCodes, EveryAnswerHasTheLobbyCheckItsSubscribeButton) {
    ASSERT_TRUE(LoggedIn());
    // A player to whom the lobby offers the subscribe page, whose button the test hides before each answer.
    for (LevelState& level : data().gameData.levels) level.level = level.chapterId == 1 && level.id <= 6 ? 1 : 0;
    Object& button = *FindObject("LobbyState")->Need<LobbyState>().subscribeBtn;
    const auto checked = [&] { return button.activeSelf(); };
    button.SetActive(false);
    GiftCodePanel& panel = Open();
    Redeem("NOSUCHCODE");
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(panel.failPanel); }, 5));
    EXPECT_TRUE(checked());
    TakeErrors();
    driver.Wait(1.2);
    button.SetActive(false);
    driver.Tap("Retry");
    Redeem("WELCOME");
    ASSERT_TRUE(driver.RunUntil([] { return Reward() != nullptr; }, 5));
    EXPECT_TRUE(checked());
    ClaimReward();

    // Also when the popup has gone by the time of the answer.
    button.SetActive(false);
    GiftCodePanel& again = Open();
    Redeem("CORVESSA");
    Destroy(again.object());
    ASSERT_TRUE(driver.RunUntil([] { return Reward() != nullptr; }, 5));
    EXPECT_TRUE(checked());
    ClaimReward();
}

}  // namespace
}  // namespace corvessa
