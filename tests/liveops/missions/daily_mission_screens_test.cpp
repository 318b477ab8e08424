/*
 * Plays the daily missions in the full game: the lobby button, the popup with its claims and its
 * bonus, the toast and the tutorial. Tests set progress with Pass() and the day's missions with
 * Holding(), then enter the lobby and tap through the popup. Both helpers write to the same saved
 * data that the game reads, so they have to run before EnterLobby(). MissionsShownToday() decides
 * whether the lobby opens the popup by itself or leaves that to the test.
 */
#include <fmt/format.h>

#include "core/config/gift_box_data.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "flow/tutorial/tutorial_steps.h"
#include "liveops/missions/daily_mission_lobby.h"
#include "liveops/missions/daily_mission_state.h"
#include "liveops/missions/mission_controller.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "scenes/game.h"
#include "support/daily_reward_taken.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int COINS = MissionId::COINS_EARNED, HAPPY = MissionId::HAPPY_GUEST, FOOD = MissionId::FOOD_SERVED,
              ROOM = MissionId::RIGHT_ROOM, DOUBLED = MissionId::WIN_REWARD_DOUBLED;

/// The game at its title screen; a test sets the day's missions and opens the lobby.
class MissionScreens : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
    }

    static DataController& data() { return *DataController::Instance(); }
    static MissionController& missions() { return *MissionController::Instance(); }
    // This is the saved list itself and not a copy, in the order the missions were added, whatever
    // order the popup shows.
    static std::vector<MissionProgress>& day() { return data().gameData.missionProgresses; }
    static int Target(int id) { return missions().GetMission(id).target; }

    static void Pass(int passed) {
        // Levels are only ever marked as passed here, never cleared, so a second call in the same
        // test has to raise the number, as 22 and then 23 do.
        for (int id = 1; id <= passed; ++id) data().GetLevelById(1, id)->level = 1;
        for (const GiftBoxModel& box : GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0).arrGiftBoxModel) {
            GiftBoxData::Instance()->SetHaveClaim(1, box.levelBonus);
        }
        // The piggy bank's introduction, due past 18 levels, has been seen.
        data().gameData.tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
        LevelDataController::Instance()->InitCurrentLevel();
        data().SaveData();
    }
    /// Missions by id and progress, with those claimed.
    static void Holding(std::vector<std::pair<int, int>> progresses, std::vector<int> claimed = {}) {
        day().clear();
        for (const auto& [id, progress] : progresses) {
            // The claimed flag is set on the element that emplace_back returns. A mission at its
            // target and not in claimed is one the player can still claim.
            day().emplace_back(id, progress, MissionType::Daily).isDone = std::ranges::count(claimed, id) > 0;
        }
        // Gains collected earlier are dropped, so that the toast reports only what the test itself
        // announces.
        missions().ResetProgressChange();
        data().SaveData();
    }
    // The lobby opens the popup when this key does not hold today's day of the year. Storing the
    // day keeps it closed until a test taps the button.
    static void MissionsShownToday() { Prefs().SetInt("LastLogIn", Time::Local().DayOfYear()); }

    void EnterLobby() {
        // Only the daily reward is put aside. Today's missions are left alone, so a test can also
        // see the popup open by itself.
        TakeTodaysDailyReward();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1);
    }
    static StateMachine& Panels() { return FindObject("SubCanvas")->Need<StateMachine>(); }
    static std::string Panel() {
        const Object* state = Panels().currentState();
        return state ? state->name : "none";
    }
    /// The missions of the rows that are shown, in display order.
    static std::vector<int> Rows() {
        std::vector<int> ids;
        for (const auto& row : FindObject("DailyMissionState")->Need<DailyMissionState>().missionPanels) {
            // Rows without a mission are inactive and are left out, so the result is as long as
            // the number of missions shown.
            if (row->object().activeSelf()) ids.push_back(row->id);
        }
        return ids;
    }
    void OpenPopup() {
        driver.Tap("MissionButton");
        driver.Wait(0.5);
        ASSERT_EQ(Panel(), "DailyMissionState");
    }
};

TEST_F(MissionScreens, TheButtonIsLockedAtTwentyTwoLevelsAndOpensThePopupAtTwentyThree) {
    Pass(22);
    EnterLobby();
    EXPECT_TRUE(driver.IsShown("MissionButtonSlot/LockCaption"));
    EXPECT_FALSE(driver.IsShown("MissionButtonSlot/Caption"));
    EXPECT_FALSE(driver.IsShown("MissionButton/CountDown"));
    driver.Tap("MissionButton");
    driver.Wait(0.5);
    EXPECT_EQ(Panel(), "LockFeatureState");

    Pass(23);
    MissionsShownToday();
    EnterLobby();
    EXPECT_FALSE(driver.IsShown("MissionButtonSlot/LockCaption"));
    EXPECT_TRUE(driver.IsShown("MissionButtonSlot/Caption"));
    EXPECT_TRUE(driver.IsShown("MissionButton/CountDown"));
    EXPECT_THAT(driver.TextOf("MissionButton/CountDown/Label"), testing::MatchesRegex("[0-9]+:[0-9][0-9]:[0-9][0-9]"));
    OpenPopup();
}

TEST_F(MissionScreens, ThePopupListsClaimableThenRunningThenClaimedMissions) {
    Pass(24);
    MissionsShownToday();
    Holding({{COINS, 0}, {HAPPY, Target(HAPPY)}, {FOOD, 3}, {ROOM, Target(ROOM)}, {DOUBLED, Target(DOUBLED)}},
            {DOUBLED});
    EnterLobby();
    EXPECT_TRUE(driver.IsShown("MissionButton/Noti"));
    OpenPopup();
    // Claimable missions come first, then running ones, then claimed ones, and each group keeps
    // the order in which the missions were saved.
    EXPECT_THAT(Rows(), ElementsAre(HAPPY, ROOM, COINS, FOOD, DOUBLED));
    EXPECT_EQ(driver.TextOf("Claimed/BarLine/Count"), "1/5");
    // The number in Mission0 is the row and not the mission id; row 0 is HAPPY here and row 2 is
    // COINS.
    EXPECT_TRUE(driver.IsShown("Mission0/Ends/Claim"));
    EXPECT_FALSE(driver.IsShown("Mission0/Ends/Running"));
    EXPECT_TRUE(driver.IsShown("Mission2/Ends/Running"));
    const DailyMissionState& popup = FindObject("DailyMissionState")->Need<DailyMissionState>();
    EXPECT_EQ(popup.missionPanels[3]->progressText->text(), fmt::format("3/{}", Target(FOOD)));
    EXPECT_TRUE(popup.missionPanels[4]->completedPanel->activeSelf());
    EXPECT_TRUE(driver.IsShown("Bonus/GemCompleted"));
}

TEST_F(MissionScreens, AClaimCreditsThreeGemsOnceHoweverOftenItIsTapped) {
    Pass(24);
    MissionsShownToday();
    Holding({{HAPPY, Target(HAPPY)}, {COINS, 0}});
    data().SetGem(4);
    EnterLobby();
    OpenPopup();
    driver.Tap("Mission0/Ends/Claim");
    // The row now lists the running mission first; a second tap lands on what is there now, never on a claim.
    driver.Wait(0.1);
    EXPECT_EQ(data().Gem(), 7);
    // The row moves to the end of the popup, but the saved mission stays at index 0.
    EXPECT_TRUE(day()[0].isDone);
    EXPECT_THAT(Rows(), ElementsAre(COINS, HAPPY));
    // A direct call for a mission already claimed is refused, so the guard does not depend on the
    // button being hidden.
    EXPECT_FALSE(missions().Claim(HAPPY));
    EXPECT_EQ(data().Gem(), 7);
}

TEST_F(MissionScreens, FinishingAtOnceWithTooFewGemsOpensTheShopAndWithTenShowsClaim) {
    Pass(24);
    MissionsShownToday();
    Holding({{FOOD, 3}});
    // One gem short of the price of 10, which makes this the closest refusal.
    data().SetGem(9);
    EnterLobby();
    OpenPopup();
    driver.Tap("Mission0/Ends/Running/Finish");
    driver.Wait(0.5);
    // The shop opens over the popup, and nothing is taken.
    EXPECT_TRUE(driver.IsShown("ShopPanel"));
    EXPECT_EQ(day()[0].progress, 3);
    EXPECT_EQ(data().Gem(), 9);
    FindObject("Sub2Canvas")->Need<StateMachine>().ChangeState(0);

    data().SetGem(15);
    driver.Wait(1.2);
    driver.Tap("Mission0/Ends/Running/Finish");
    driver.Wait(0.2);
    // Paying fills the progress up to the target but does not claim the reward: 15 less 10 leaves
    // 5 gems, and the claim is still to come.
    EXPECT_EQ(day()[0].progress, Target(FOOD));
    EXPECT_EQ(data().Gem(), 5);
    EXPECT_TRUE(driver.IsShown("Mission0/Ends/Claim"));
}

TEST_F(MissionScreens, TheLastClaimFillsTheBarAndBringsTheBonusASecondLater) {
    Pass(24);
    MissionsShownToday();
    Holding({{COINS, Target(COINS)},
             {HAPPY, Target(HAPPY)},
             {FOOD, Target(FOOD)},
             {ROOM, Target(ROOM)},
             {DOUBLED, Target(DOUBLED)}},
            {COINS, HAPPY, FOOD, ROOM});
    data().SetGem(0);
    EnterLobby();
    OpenPopup();
    // Four missions are already claimed, so the one remaining is claimable and stands in row 0.
    driver.Tap("Mission0/Ends/Claim");
    driver.Wait(0.1);
    EXPECT_EQ(driver.TextOf("Claimed/BarLine/Count"), "5/5");
    EXPECT_TRUE(driver.IsShown("Bonus/Tick"));
    EXPECT_FALSE(driver.IsShown("Bonus/GemCompleted"));
    EXPECT_EQ(data().Gem(), 3);
    driver.Wait(0.6);
    // About 0.7 after the claim the bonus panel must still be away; it follows roughly a second
    // after the claim.
    EXPECT_FALSE(driver.IsShown("RewardPanel"));
    driver.Wait(3);
    EXPECT_FLOAT_EQ(FindObject("DailyMissionState")->Need<DailyMissionState>().progressMask->fillAmount, 1);
    ASSERT_TRUE(driver.IsShown("RewardPanel"));
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Wait(2);
    // The 3 gems of the last claim are credited at once, the bonus on top of them.
    EXPECT_EQ(data().Gem(), 3 + MissionController::BONUS_GEMS);
}

TEST_F(MissionScreens, QuittingBeforeTheBonusPanelStillCreditsTheBonusOnce) {
    Pass(24);
    MissionsShownToday();
    // A day with a single mission is complete after one claim, so the bonus falls due without
    // further steps.
    Holding({{COINS, Target(COINS)}});
    data().SetGem(0);
    EnterLobby();
    OpenPopup();
    driver.Tap("Mission0/Ends/Claim");
    // Short enough that the bonus panel has not come up yet, so the credit cannot depend on it.
    driver.Wait(0.3);
    driver.Quit();
    driver.Launch();
    driver.Until("Splash");
    EXPECT_EQ(data().Gem(), MissionController::CLAIM_GEMS + MissionController::BONUS_GEMS);
    EXPECT_TRUE(day()[0].isDone);
}

TEST_F(MissionScreens, ClosingThePopupBeforeTheBonusBringsItAtOnce) {
    Pass(24);
    MissionsShownToday();
    Holding({{COINS, Target(COINS)}});
    data().SetGem(0);
    EnterLobby();
    OpenPopup();
    driver.Tap("Mission0/Ends/Claim");
    // The popup closes while the bonus is still waiting, so the panel has to come from the closing
    // and not from the delay.
    driver.Tap("DailyMissionState/Window/Close");
    driver.Wait(0.5);
    EXPECT_EQ(Panel(), "EmptyState");
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Wait(2);
    EXPECT_EQ(data().Gem(), MissionController::CLAIM_GEMS + MissionController::BONUS_GEMS);
    // Once only.
    driver.Wait(3);
    // The original delay has passed by now and must not bring the panel a second time.
    EXPECT_FALSE(driver.IsShown("RewardPanel"));
    EXPECT_EQ(data().Gem(), MissionController::CLAIM_GEMS + MissionController::BONUS_GEMS);
}

TEST_F(MissionScreens, GoClosesThePopupIntoTheMissionsPanel) {
    Pass(24);
    MissionsShownToday();
    // An unfinished mission shows Go, which leads to the panel where this mission can be done.
    Holding({{MissionId::UPGRADE_STARTED, 0}});
    EnterLobby();
    OpenPopup();
    driver.Tap("Mission0/Ends/Running/Go");
    driver.Wait(0.5);
    EXPECT_EQ(Panel(), "UpgradePanelState");
}

TEST_F(MissionScreens, TheLobbyOpensThePopupOnceADayAndCloseLetsTheQueueGoOn) {
    Pass(24);
    // MissionsShownToday() is left out on purpose, so that this first visit of the day opens the
    // popup without a tap.
    EnterLobby();
    driver.Wait(1);
    ASSERT_EQ(Panel(), "DailyMissionState");
    EXPECT_EQ(Prefs().GetInt("LastLogIn"), Time::Local().DayOfYear());
    driver.Tap("DailyMissionState/Window/Close");
    driver.Wait(0.5);
    EXPECT_EQ(Panel(), "EmptyState");
    // The holder has to be released on closing, since the popup queue goes on only after that.
    EXPECT_FALSE(Panels().object().Need("DailyMissionState").Need<DailyMissionState>().popupHolder);

    EnterLobby();
    driver.Wait(1);
    // The day was stored by the first visit, so a second one on the same day stays quiet.
    EXPECT_EQ(Panel(), "EmptyState");
}

TEST_F(MissionScreens, AReportInTheLobbyMovesTheMarkAndTheToastThenClearsTheGains) {
    Pass(24);
    MissionsShownToday();
    Holding({{HAPPY, Target(HAPPY)}, {COINS, 0}, {FOOD, 0}});
    EnterLobby();
    EXPECT_TRUE(driver.IsShown("MissionButton/Noti"));

    // The mark now follows the reported mission alone. COINS is not at its target, so the mark
    // goes out although HAPPY can still be claimed.
    Announce(YarroMessageType::OnProgressingMission, {COINS, 10});
    EXPECT_FALSE(driver.IsShown("MissionButton/Noti")) << "hidden until the button is enabled again";
    Announce(YarroMessageType::OnProgressingMission, {FOOD, Target(FOOD)});
    EXPECT_TRUE(driver.IsShown("MissionButton/Noti")) << "the reported mission reaches its target";

    // The toast starts about a second after the report and gives each mission about two, in the
    // order reported: COINS, then FOOD. After the last one it disappears.
    driver.Wait(1.1);
    EXPECT_TRUE(driver.IsShown("MissionToast"));
    EXPECT_EQ(driver.TextOf("MissionToast/Line/Name"), "Coin Collector");
    driver.Wait(2);
    EXPECT_EQ(driver.TextOf("MissionToast/Line/Name"), "Room Service");
    EXPECT_TRUE(driver.IsShown("MissionToast/Line/Tick"));
    driver.Wait(2.1);
    EXPECT_FALSE(driver.IsShown("MissionToast"));
    // The gains are cleared once shown, so the next toast does not repeat them.
    EXPECT_EQ(missions().progressChanges[COINS], 0);
    EXPECT_EQ(missions().progressChanges[FOOD], 0);
}

TEST_F(MissionScreens, WinningTheTwentyThirdLevelBringsTheTutorialThatLeadsIntoThePopup) {
    Pass(23);
    Holding({{HAPPY, Target(HAPPY)}, {COINS, 0}});
    LevelDataController& levels = *LevelDataController::Instance();
    // The level counts as won just now, which is what the tutorial looks for. It is fetched after
    // Pass() has marked it as passed.
    levels.latestPassLevel = levels.GetLevelData(1, 23);
    levels.totalCoinGain = 100;
    data().SetGem(0);
    EnterLobby();
    ASSERT_TRUE(driver.RunUntil([&] { return driver.IsShown("Step0_greeting/TutorialTap"); }, 6));
    // Won just now: the entry check leaves the popup to the tutorial.
    EXPECT_EQ(Panel(), "EmptyState");
    driver.Tap("Step0_greeting/TutorialTap");
    ASSERT_TRUE(driver.RunUntil([&] { return Panel() == "DailyMissionState"; }, 3));
    // The claim waits until no tutorial is left, since its layer may still be over the popup.
    ASSERT_TRUE(driver.RunUntil([] { return FindAllOfType<TutorialRoot>().empty(); }, 8));
    driver.Tap("Mission0/Ends/Claim");
    // COINS is still running, so this claim does not complete the day and no bonus is added.
    EXPECT_EQ(data().Gem(), MissionController::CLAIM_GEMS);
    driver.Tap("DailyMissionState/Window/Close");
    driver.Wait(0.5);
    EXPECT_EQ(Panel(), "EmptyState");
}

}  // namespace
}  // namespace corvessa
