/*
 * Drives the lobby of a player in the first hotel through taps and reads the results from the
 * saved data and the screen. The fixture marks levels 1 to 5 as passed and then loads the menu
 * scene. The first test plays real levels from there, while the wheel and daily reward tests skip
 * the playing and write the state a win would leave before loading the menu. All tests share the
 * singletons behind the lobby, so balances are read just before the action that changes them.
 * Fixed waits let animations and popups finish before the next tap.
 */
#include "core/config/gift_box_data.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "flow/tutorial/tutorial_steps.h"
#include "journeys/level_journey.h"
#include "liveops/daily_reward/daily_reward_controller.h"
#include "liveops/rewards/reward_panel.h"
#include "liveops/wheel/lucky_wheel.h"
#include "liveops/wheel/spin_data_controller.h"
#include "support/lobby_play.h"
#include "support/play_out.h"

namespace corvessa {
namespace {

/// A player of the first hotel who has passed five levels and opened their gift box, in the lobby.
class LobbyJourney : public LevelJourney {
protected:
    void SetUp() override {
        LevelJourney::SetUp();
        DataController& data = *DataController::Instance();
        for (int id = 1; id <= 5; ++id) data.GetLevelById(1, id)->level = 1;
        // The limit reaches one past the five passed levels, so a box for level 6, which the first
        // test wins, already counts as claimed when that win returns to the lobby.
        for (const GiftBoxModel& box : GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0).arrGiftBoxModel) {
            if (box.levelBonus <= 6) GiftBoxData::Instance()->SetHaveClaim(1, box.levelBonus);
        }
        data.SaveData();
        EnterLobby();
    }

    void EnterLobby() {
        // Chooses the current level from the passed ones, and Next() reads that choice: with 1 to
        // 5 passed it gives 6. It has to run again after a relaunch, which is why it sits here and
        // not in SetUp.
        LevelDataController::Instance()->InitCurrentLevel();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        // Past the guard that lifts the cover after the lobby has opened.
        driver.Wait(3.5);
    }

    void PlayNextLevel() { PlayNextLevelFromLobby(driver); }

    /// Taps Continue on whatever the won level unlocked.
    void TakeAnnouncements() {
        // Ends as soon as no panel is up. The limit of three keeps a panel that will not close
        // from looping forever.
        for (int shown = 0; shown < 3 && driver.IsShown("UnlockFeaturePanel"); ++shown) {
            driver.Tap("UnlockFeaturePanel/Window/Body/Continue");
            driver.Wait(2.5);
        }
    }

    static int Hearts() { return DataController::Instance()->Heart(); }
    static int Next() { return LevelDataController::Instance()->currentLevel->id; }
};

TEST_F(LobbyJourney, PlayingOnSpendsAHeartThatAWinGivesBackAndTimeRefills) {
    EXPECT_EQ(Next(), 6);
    PlayNextLevel();
    EXPECT_EQ(Hearts(), 4) << "the play panel's Play takes a heart";
    ASSERT_EQ(PlayOut(driver), "won");
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Until(SceneName::MENU);
    driver.Wait(3.5);
    // The balance goes 5, 4 on Play, then 5 again, and the last step is checked only after the
    // lobby has settled.
    EXPECT_EQ(Hearts(), 5) << "the win gives it back in the lobby";
    TakeAnnouncements();
    EXPECT_EQ(Next(), 7);

    // Two levels given up cost two hearts, which come back while the player is away.
    for (int attempt = 0; attempt < 2; ++attempt) {
        driver.Wait(2);
        PlayNextLevel();
        Quit();
    }
    EXPECT_EQ(Hearts(), 3);
    driver.Quit();
    // The clock moves while the game is not running, so the hearts must come from the time away.
    // Two refill periods cover both missing hearts, 3 + 2 = 5, and the extra minute keeps the
    // check off the exact boundary.
    driver.ShiftClock(2 * DataController::HEART_REPLENISH_TIME + 60);
    driver.Launch();
    driver.Until("Splash");
    EnterLobby();
    EXPECT_EQ(Hearts(), 5);
    // Giving up passes no level, so the two attempts leave level 7 as the next one.
    EXPECT_EQ(Next(), 7);
}

/// Comes back to the lobby from winning level `won` of the first hotel, as the win screen's Continue does.
void ComeBackFromWinning(Driver& driver, int won) {
    DataController& data = *DataController::Instance();
    // Marks every level up to `won`, so a call with 16 after one with 15 adds just the sixteenth.
    for (int id = 1; id <= won; ++id) data.GetLevelById(1, id)->level = 1;
    data.SaveData();
    LevelDataController& levels = *LevelDataController::Instance();
    levels.currentLevel = levels.GetLevelData(1, won);
    // The level just won is still both the current and the latest passed one here; the lobby is
    // loaded in that state, without InitCurrentLevel moving on to the next level.
    levels.latestPassLevel = levels.currentLevel;
    levels.totalCoinGain = 100;
    SceneController::Instance()->LoadScene(SceneName::MENU, false);
    driver.Until(SceneName::MENU);
}

RewardPanel* ShownReward() {
    return Scenes::Instance().Active().GetInChildren<RewardPanel>();
}

/// Taps the reward panel's claim once it can be taken.
void ClaimShownReward(Driver& driver) {
    // The panel is tested for null first because it may not have opened yet when the polling
    // starts.
    ASSERT_TRUE(driver.RunUntil([] { return ShownReward() && ShownReward()->claimBtn->active(); }, 8));
    driver.Wait(0.4);
    driver.Tap("Continue");
    driver.Wait(1);
}

TEST_F(LobbyJourney, TheSixteenthWinBringsTheWheelsTutorialWhoseFreeSpinPaysItsPrize) {
    // Today's daily reward is taken already.
    Prefs().SetInt(DailyRewardController::LAST_REWARD_DAY, Time::Local().DayOfYear());
    ComeBackFromWinning(driver, 15);
    driver.Wait(3.5);
    EXPECT_FALSE(driver.IsShown("WheelButton")) << "before 16 passed levels there is no wheel";
    ComeBackFromWinning(driver, 16);
    driver.Wait(2);
    for (int shown = 0; shown < 3 && driver.IsShown("Continue"); ++shown) {
        driver.Tap("Continue");
        driver.Wait(1.5);
    }
    ASSERT_TRUE(driver.RunUntil([&] { return driver.IsShown("Step0_greeting/TutorialTap"); }, 5));
    EXPECT_TRUE(driver.IsShown("WheelButton"));
    driver.Tap("Step0_greeting/TutorialTap");
    ASSERT_TRUE(driver.RunUntil([&] { return driver.IsShown("Step1_tap/Pointer/Look"); }, 3));
    EXPECT_TRUE(driver.IsShown("LuckyWheel"));
    // Read before the spin, as both later checks are differences: the spin itself must cost
    // nothing, and the claim must add exactly the prize.
    const int coins = DataController::Instance()->Coin(), gems = DataController::Instance()->Gem();
    driver.Tap("FreeSpin");
    EXPECT_EQ(SpinDataController::countSpinInDay(), 1);
    EXPECT_EQ(DataController::Instance()->Coin(), coins) << "the first spin of the day is free";
    // The winning slot is already known right after the tap, while the wheel still turns. The pack
    // is copied here and compared with the balance after the claim.
    const Pack prize = *SpinDataController::Instance()->PackAt(
        FindObject("SubCanvas")->Need("LuckyWheel").Need<LuckyWheel>().indexAngle);
    driver.Wait(4);
    ClaimShownReward(driver);
    EXPECT_EQ(DataController::Instance()->Coin(), coins + prize.coin);
    EXPECT_EQ(DataController::Instance()->Gem(), gems + prize.gem);
    ASSERT_TRUE(driver.RunUntil([] { return FindAllOfType<TutorialRoot>().empty(); }, 3));

    // The wheel closes by its cross, and its button now names the price of the next spin.
    driver.Tap("LuckyWheel/Window/Close");
    driver.Wait(1);
    EXPECT_FALSE(driver.IsShown("LuckyWheel"));
    EXPECT_EQ(driver.TextOf("PriceMark/Label"), "200");
}

TEST_F(LobbyJourney, TheDailyRewardComesAfterTheTenthLevelAndIsTakenByATap) {
    ComeBackFromWinning(driver, 10);
    driver.Wait(2);
    // Also stops once the daily reward is up, so that no tap goes to a Continue while that panel
    // waits for its own claim.
    for (int shown = 0; shown < 3 && !driver.IsShown("DailyRewardPanel") && driver.IsShown("Continue"); ++shown) {
        driver.Tap("Continue");
        driver.Wait(1.5);
    }
    ASSERT_TRUE(driver.RunUntil([&] { return driver.IsShown("DailyRewardPanel/Window/Body/Buttons/Claim"); }, 5));
    const int coins = DataController::Instance()->Coin();
    // The first pack is the one due, since this player has not taken a daily reward before.
    const int dayCoins = DailyRewardController::ReadRewards()->packs[0].coin;
    driver.Tap("DailyRewardPanel/Window/Body/Buttons/Claim");
    ClaimShownReward(driver);
    EXPECT_EQ(DataController::Instance()->Coin(), coins + dayCoins);
    EXPECT_FALSE(driver.IsShown("DailyRewardPanel"));
}

}  // namespace
}  // namespace corvessa
