/*
 * Runs the daily reward popup inside a whole game that the driver steps, taps and restarts. A test
 * puts its starting state into the preferences, opens the lobby through the save record and the
 * menu scene, taps a claim and takes the reward panel that follows. The results are then read from
 * where the game keeps them: coins, gems and skins in the record, the day, cycle and claim count
 * in the preferences. State has to be in place before the lobby is entered, since the popup opens
 * by itself soon after. A second boot in mid-test stands for a quit and shows what had been stored
 * by then.
 */
#include <algorithm>

#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "liveops/daily_reward/daily_reward_controller.h"
#include "liveops/rewards/reward_panel.h"
#include "scenes/game.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(DailyRewardDoubling, DoublesEveryAmountOfThePackInPlace) {
    Pack pack{
        .id = "day", .gem = 3, .coin = 50, .unlimitedHeartTime = 900, .items = {1000000, 4000000}, .amounts = {2, 1}};
    Pack& doubled = DailyRewardController::getX2Pack(pack);
    // The pack is changed where it lies, so a caller that still needs the single amounts must
    // double a copy.
    EXPECT_EQ(&doubled, &pack);
    EXPECT_EQ(pack.coin, 100);
    EXPECT_EQ(pack.gem, 6);
    EXPECT_EQ(pack.unlimitedHeartTime, 1800);
    EXPECT_THAT(pack.amounts, ElementsAre(4, 2));
    EXPECT_THAT(pack.items, ElementsAre(1000000, 4000000));
    // Twice 2000000000 is 4000000000, past what an int holds, so the result stops at 2147483647
    // instead of wrapping.
    Pack huge{.coin = 2000000000};
    EXPECT_EQ(DailyRewardController::getX2Pack(huge).coin, 2147483647) << "a doubling saturates";
}

/// The game at its title, from which a test opens the lobby with the first `passed` levels of the first hotel won.
class DailyRewardTest : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        Boot();
    }

    // Used for the first start and again as a quit. It saves nothing itself, so what a test reads
    // afterwards is what the game stored on its own.
    void Boot() {
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
    }

    // The default of ten won levels is just enough for the popup, nine are not. The last wait
    // gives it time to open, because tests look for it right after this returns.
    void EnterLobby(int passed = 10) {
        DataController& data = *DataController::Instance();
        for (int id = 1; id <= passed; ++id) data.GetLevelById(1, id)->level = 1;
        data.SaveData();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1.5);
    }

    // Searched afresh on each call and null when none is found, so a test asks again after a claim
    // instead of holding a pointer to a closed popup.
    static DailyRewardController* Popup() { return Scenes::Instance().Active().GetInChildren<DailyRewardController>(); }
    static RewardPanel* Reward() { return Scenes::Instance().Active().GetInChildren<RewardPanel>(); }
    static DataController& data() { return *DataController::Instance(); }
    // Counts from 1, so the lowest date stored is 0, for the day before 1 January, and a fallback
    // of -1 cannot be mistaken for a day.
    static int Today() { return Time::Local().DayOfYear(); }
    static int Pref(std::string_view key, int fallback) { return Prefs().GetInt(key, fallback); }
    // A copy of the pack, counted from 0: day one is 0.
    static Pack DayPack(int day) { return DailyRewardController::ReadRewards()->packs[std::size_t(day)]; }
    static bool HasBonusSkin() {
        return std::ranges::count(data().gameData.skins, DailyRewardController::BONUS_SKIN) == 1;
    }

    /// Waits for the reward panel and takes what it shows.
    void ClaimReward() {
        // A failure here leaves this helper but not the test that called it.
        ASSERT_TRUE(driver.RunUntil([] { return Reward() && Reward()->claimBtn->active(); }, 8));
        driver.Wait(0.4);
        driver.Tap("Continue");
        driver.Wait(0.8);
    }
};

TEST_F(DailyRewardTest, BeforeTheTenthLevelOfTheFirstHotelThePopupNeverOpens) {
    EnterLobby(9);
    driver.Wait(2);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(Pref(DailyRewardController::LAST_REWARD_DAY, -1), -1);
}

TEST_F(DailyRewardTest, TheDaysClaimPaysDayOneOnceAndTheSameDayOpensNoMorePopup) {
    EnterLobby();
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Pref(DailyRewardController::LAST_REWARD_DAY, -1), Today() - 1) << "the first opening dates it yesterday";
    EXPECT_EQ(driver.TextOf("Bonus/Words/Line/Count"), "0/30");
    const int coins = data().Coin();
    const Pack first = DayPack(0);
    driver.Tap("Buttons/Claim");
    // The buttons hide at once; a second claim that comes all the same takes nothing more.
    Popup()->OnClickClaim();
    // Called directly because a tap needs a visible button. A second plain claim would bring the
    // count below to 2, a doubled one to 3.
    Popup()->OnclickClaimX2();
    ClaimReward();
    EXPECT_EQ(data().Coin(), coins + first.coin);
    EXPECT_THAT(TakeEvents(driver, "analytics", {"name", "parameters"}),
                Contains(R"(lucky_wheel {"wheel_action":"freespin_reward"})"));
    EXPECT_EQ(Pref(DailyRewardController::DAILY_REWARD_PROGRESS, 0), 1);
    EXPECT_EQ(Pref(DailyRewardController::LAST_REWARD_DAY, -1), Today());
    EXPECT_EQ(DailyRewardController::countReward(), 1);
    EXPECT_FALSE(Popup());

    SceneController::Instance()->LoadScene(SceneName::MENU, false);
    driver.Until(SceneName::MENU);
    driver.Wait(1.5);
    EXPECT_FALSE(Popup());
    // Moves the day number on without a restart; the record and preferences stay as they are.
    driver.ShiftClock(24 * 3600);
    SceneController::Instance()->LoadScene(SceneName::MENU, false);
    driver.Until(SceneName::MENU);
    driver.Wait(1.5);
    EXPECT_TRUE(Popup()) << "the next day it comes again";
}

TEST_F(DailyRewardTest, AClaimOnTheLastOfDecemberOpensThePopupOnTheFirstOfJanuary) {
    // This day is number 365 and the next is number 1, so a rule that opened the popup just for a
    // greater day number would keep it shut.
    driver.clock().SetLocal(DateTime(2026, 12, 31, 20));
    EnterLobby();
    ASSERT_TRUE(Popup());
    driver.Tap("Buttons/Claim");
    ClaimReward();
    EXPECT_EQ(Pref(DailyRewardController::LAST_REWARD_DAY, -1), 365);
    driver.clock().SetLocal(DateTime(2027, 1, 1, 9));
    EXPECT_TRUE(DailyRewardController::ShouldOpenDailyReward());
}

TEST_F(DailyRewardTest, TheSeventhClaimOfACycleOpensTheBoxAndTheNextTakesDayOneAgain) {
    // Six claims of the cycle are behind, so index 6, the seventh pack, is next, and the claim
    // takes the progress back to 0.
    Prefs().SetInt(DailyRewardController::DAILY_REWARD_PROGRESS, 6);
    Prefs().SetInt(DailyRewardController::COUNT_REWARD, 6);
    EnterLobby();
    ASSERT_TRUE(Popup());
    driver.Tap("Buttons/Claim");
    ASSERT_TRUE(driver.RunUntil([] { return Reward() != nullptr; }, 3));
    EXPECT_TRUE(Reward()->lootBox && Reward()->lootBox->object().active()) << "the seventh day opens a box";
    ClaimReward();
    EXPECT_EQ(Pref(DailyRewardController::DAILY_REWARD_PROGRESS, -1), 0);
}

TEST_F(DailyRewardTest, ADoubledClaimCreditsTwiceThePackAndCountsTwo) {
    ASSERT_TRUE(GiveReadyVideos(driver));
    EnterLobby();
    ASSERT_TRUE(Popup());
    const int coins = data().Coin();
    const Pack first = DayPack(0);
    driver.Tap("Buttons/ClaimX2");
    ClaimReward();
    EXPECT_EQ(data().Coin(), coins + 2 * first.coin);
    EXPECT_EQ(DailyRewardController::countReward(), 2);
    // Doubling works in place, so this would read twice the coins if the claim had doubled the
    // loaded document itself.
    EXPECT_EQ(DayPack(0).coin, first.coin) << "the document is not changed by the doubling";
}

TEST_F(DailyRewardTest, TheThirtiethClaimGivesTheSkinAndTheBonusOnceAndEndsTheCount) {
    // One claim short of the bonus. The cycle progress is separate and still 0, so the day paid is
    // day one. Two reward panels follow each other, the day's and then the bonus.
    Prefs().SetInt(DailyRewardController::COUNT_REWARD, 29);
    EnterLobby();
    ASSERT_TRUE(Popup());
    const Pack bonus = DayPack(DailyRewardController::BONUS_PACK);
    const Pack day = DayPack(0);
    const int gems = data().Gem();
    driver.Tap("Buttons/Claim");
    ClaimReward();
    EXPECT_TRUE(HasBonusSkin());
    EXPECT_TRUE(Popup()) << "at 30 the popup stays for the bonus";
    driver.Wait(1.2);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Popup()->txtCountDayBonus->text(), "30/30");
    EXPECT_FLOAT_EQ(Popup()->maskBonusBar->fillAmount, 1);
    ClaimReward();
    EXPECT_EQ(data().Gem(), gems + day.gem + bonus.gem);
    EXPECT_EQ(DailyRewardController::countReward(), -1);
    EXPECT_FALSE(Popup());
}

TEST_F(DailyRewardTest, AQuitWithTheBonusPanelOpenCreditsTheBonusOnceAndNeverAgain) {
    Prefs().SetInt(DailyRewardController::COUNT_REWARD, 29);
    EnterLobby();
    const Pack bonus = DayPack(DailyRewardController::BONUS_PACK);
    const Pack day = DayPack(0);
    const int gems = data().Gem();
    driver.Tap("Buttons/Claim");
    ClaimReward();
    ASSERT_TRUE(driver.RunUntil([] { return Reward() != nullptr; }, 5));
    driver.Wait(1);
    // The bonus panel is open and not yet taken, so its gems and the count of -1 must have been
    // stored before Continue.
    Boot();
    EXPECT_EQ(data().Gem(), gems + day.gem + bonus.gem);
    EXPECT_EQ(DailyRewardController::countReward(), -1);

    driver.ShiftClock(24 * 3600);
    EnterLobby();
    ASSERT_TRUE(Popup());
    driver.Tap("Buttons/Claim");
    ClaimReward();
    driver.Wait(3);
    EXPECT_EQ(data().Gem(), gems + day.gem + bonus.gem + DayPack(1).gem) << "the next day pays its day alone";
    EXPECT_FALSE(Reward());
    EXPECT_EQ(DailyRewardController::countReward(), -1);
}

TEST_F(DailyRewardTest, AQuitJustAfterTheClaimStillPaysTheDay) {
    EnterLobby();
    const int coins = data().Coin();
    driver.Tap("Buttons/Claim");
    // Too soon for the reward panel to be taken. Pay and date must both be stored by now: the date
    // alone would lose the day, the pay alone would let it be claimed twice.
    driver.Wait(0.1);
    Boot();
    EXPECT_EQ(data().Coin(), coins + DayPack(0).coin);
    EXPECT_EQ(Pref(DailyRewardController::LAST_REWARD_DAY, -1), Today());
}

}  // namespace
}  // namespace corvessa
