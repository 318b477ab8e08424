/*
 * Enters the lobby with a chosen number of levels passed and reads the reputation event's two
 * buttons and the dot on the map. SetUp marks introductions and today's popups as seen. Begun puts
 * a running event into the record, and a test that wants it on the lobby's button calls it before
 * EnterLobby, which settles the levels, the current level and the active events and then loads the
 * scene. The tests count levels from Unlock, so they do not depend on a fixed unlock level.
 */
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/utils.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/reputation_event.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "scenes/game.h"
#include "screens/lobby/lobby_state.h"
#include "support/daily_reward_taken.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// The lobby of a player who has passed the first hotel and `passed` levels of the second, which the lobby shows.
class LobbyReputation : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
        GameData& record = DataController::Instance()->gameData;
        record.tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
        record.tutorialsData.push_back(2);
        record.tutorialsData.push_back(ReputationEvent::NOTICE_INTRODUCED);
        record.tutorialsData.push_back(ReputationEvent::START_EXPLAINED);
        Prefs().SetInt(ReputationEvent::LATEST_LOGIN, Time::Local().DayOfYear());
        TakeTodaysDailyReward();
        SeeTodaysMissions();
    }

    void EnterLobby(int passed) {
        for (LevelState& level : DataController::Instance()->gameData.levels) {
            // Written both ways, not just raised: the first hotel is passed whole, the second up
            // to `passed`, and every other level goes back to 0, whatever an earlier entry left.
            level.level = level.chapterId == 1 || (level.chapterId == 2 && level.id <= passed) ? 1 : 0;
        }
        DataController::Instance()->SaveData();
        LevelDataController::Instance()->InitCurrentLevel();
        EventsController::Instance()->ConfirmActiveEvents();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1.5);
    }

    // Adds an event of 72 hours that began an hour ago, so 71 are left. The reference points into
    // the record's list, so do not keep it while another entry is added.
    static EventProgress& Begun(int hotel, int streak, int milestone) {
        EventProgress& entry = DataController::Instance()->gameData.eventProgresses.emplace_back(
            ReputationEvent::IdOf(hotel), streak, 72, Utils::Now() - 3600);
        entry.milestone = milestone;
        return entry;
    }
    static LobbyState& Screen() { return FindObject("LobbyState")->Need<LobbyState>(); }
    static int Unlock(int hotel) { return FindOfType<ReputationEvent>()->UnlockOf(hotel)->level; }
};

TEST_F(LobbyReputation, TheNoticeButtonCountsTheLastTenLevelsBeforeTheEventAndNotInTheFirstHotel) {
    // With seven levels short of the unlock passed, play stands six before it, and the button
    // shows 10 - 6 = 4 of 10.
    EnterLobby(Unlock(2) - 7);
    EXPECT_EQ(FindOfType<ReputationEvent>()->LevelUntilUnlockEvent(), 6);
    ASSERT_TRUE(driver.IsShown("ReputationNotiSlot"));
    EXPECT_EQ(driver.TextOf("ReputationNotiSlot/Progress/ProgressNumber"), "4/10");
    EXPECT_NEAR(FindObject("ReputationNotiSlot/Progress/ProgressFill")->Need<Image>().fillAmount, 0.4f, 1e-5);
    // True asks for the count as it was before the latest win, one lower than the record gives.
    Screen().UpdateReputationNotiButton(true);
    EXPECT_EQ(driver.TextOf("ReputationNotiSlot/Progress/ProgressNumber"), "3/10") << "while the like still flies";

    Screen().ChangeWorld(1);
    EXPECT_FALSE(driver.IsShown("ReputationNotiSlot"));
    EXPECT_FALSE(driver.IsShown("ReputationEventSlot"));
}

TEST_F(LobbyReputation, TheEventButtonShowsTheStreakTowardsTheNextMilestoneAndGoesAtFifteen) {
    // A streak of 7 at milestone 1 counts towards 10 and shows the reward picture of index 1; at
    // milestone 0, as in the next test, the count runs towards 5.
    Begun(2, 7, 1);
    EnterLobby(Unlock(2) + 7);
    ASSERT_TRUE(driver.IsShown("ReputationEventSlot"));
    EXPECT_EQ(driver.TextOf("ReputationEventSlot/Progress/ProgressNumber"), "7/10");
    EXPECT_NEAR(FindObject("ReputationEventSlot/Progress/ProgressFill")->Need<Image>().fillAmount, 0.7f, 1e-5);
    // 71 hours are 2 days and 23 hours; the moments spent entering the lobby take the time just
    // below that, and the begun hour is cut off.
    EXPECT_EQ(driver.TextOf("ReputationEventSlot/Countdown"), "2d22h") << "71 hours left, less the lobby's moments";
    EXPECT_EQ(FindObject("ReputationEventSlot/ReputationEvent/Reward")->Need<Image>().sprite, Screen().rewardSprite[1]);

    // The entry is changed behind the lobby's back, so the button has to be updated by hand
    // afterwards.
    EventsController::Instance()->GetEventProgressById(300002)->progress = 15;
    Screen().UpdateReputationButton(false);
    EXPECT_FALSE(driver.IsShown("ReputationEventSlot"));
    Screen().UpdateReputationButton(true);
    EXPECT_TRUE(driver.IsShown("ReputationEventSlot")) << "the fourteenth, before the like lands";
}

TEST_F(LobbyReputation, AfterACountingWinTheLikeFliesToTheLeftBarAndTheStreakMovesOnAsItLands) {
    Begun(2, 3, 0);
    EnterLobby(Unlock(2) + 3);
    EXPECT_TRUE(Screen().HasReputationEvent());
    // Back from the level just won, which the event has counted already.
    LevelDataController& levels = *LevelDataController::Instance();
    // latestPassLevel tells the lobby that it is entered after a win. The record's streak is
    // already 3, so the button has to hold back at 2 until the like arrives.
    levels.latestPassLevel = levels.GetLevelData(2, Unlock(2) + 3);
    levels.totalCoinGain = 120;
    // Loaded directly, because EnterLobby would write the levels and work out the current level
    // once more.
    SceneController::Instance()->LoadScene(SceneName::MENU, false);
    driver.Until(SceneName::MENU);
    driver.Wait(0.6);
    EXPECT_EQ(driver.TextOf("ReputationEventSlot/Progress/ProgressNumber"), "2/5") << "before the like lands";
    // The flight's start is waited for, up to two seconds, so that the 1.2 seconds for landing
    // count from when the prop appears.
    ASSERT_TRUE(driver.RunUntil([] { return FindObject("LikeProp") != nullptr; }, 2));
    driver.Wait(1.2);
    EXPECT_EQ(driver.TextOf("ReputationEventSlot/Progress/ProgressNumber"), "3/5");
}

TEST_F(LobbyReputation, TheMapsDotShowsAnotherHotelsRunningEventButNotTheShownOnes) {
    // No hotel's coin bonus is due.
    for (int hotel = 1; hotel <= 2; ++hotel)
        HotelDataController::Instance()->SetTimeStartCountDownBonus(hotel, Utils::Now());
    Begun(2, 1, 0);
    EnterLobby(Unlock(2) + 1);
    // Called again after each change to the record, so that the dot is worked out from the new
    // entries.
    Screen().SetNotiMap();
    EXPECT_FALSE(Screen().reputationNotiWorld->activeSelf()) << "the shown hotel's own event";
    Begun(1, 1, 0);
    Screen().SetNotiMap();
    EXPECT_TRUE(Screen().reputationNotiWorld->activeSelf());
    EventsController::Instance()->GetEventProgressById(300001)->isDone = true;
    Screen().SetNotiMap();
    EXPECT_FALSE(Screen().reputationNotiWorld->activeSelf()) << "an ended event counts no more";
}

}  // namespace
}  // namespace corvessa
