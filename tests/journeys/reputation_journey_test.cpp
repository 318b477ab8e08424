#include "core/config/gift_box_data.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "journeys/level_journey.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/reputation_event.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "liveops/rewards/reward_panel.h"
#include "support/daily_reward_taken.h"
#include "support/lobby_play.h"
#include "support/play_out.h"

namespace corvessa {
namespace {

/// A player of the first hotel, in the lobby, whose gift boxes are opened and whose daily popups are had.
class ReputationJourney : public LevelJourney {
protected:
    void SetUp() override {
        LevelJourney::SetUp();
        for (const GiftBoxModel& box : GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0).arrGiftBoxModel) {
            GiftBoxData::Instance()->SetHaveClaim(1, box.levelBonus);
        }
        record().tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
        TakeTodaysDailyReward();
        SeeTodaysMissions();
    }

    static GameData& record() { return DataController::Instance()->gameData; }
    static int Unlock() { return FindOfType<ReputationEvent>()->UnlockOf(1)->level; }
    static const EventProgress* Event() { return EventsController::Instance()->GetEventProgressById(300001); }
    static RewardPanel* Reward() { return Scenes::Instance().Active().GetInChildren<RewardPanel>(); }

    /// Back in the lobby from a won level of the first hotel, as the level loop and the win screen's Continue leave
    /// it; levels before it count as passed.
    void ComeBackFromWinning(int won) {
        DataController& data = *DataController::Instance();
        for (int id = 1; id <= won; ++id) data.GetLevelById(1, id)->level = 1;
        LevelDataController& levels = *LevelDataController::Instance();
        levels.currentLevel = levels.GetLevelData(1, won);
        Announce(YarroMessageType::OnWinGame, {levels.currentLevel});
        data.SaveData();
        levels.latestPassLevel = levels.currentLevel;
        levels.totalCoinGain = 100;
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1.5);
    }

    /// Plays the lobby's next level by taps and wins it, past what the lobby still announces.
    void WinNextLevel() {
        for (int shown = 0; shown < 3 && driver.IsShown("UnlockFeaturePanel/Window/Body/Continue"); ++shown) {
            driver.Tap("UnlockFeaturePanel/Window/Body/Continue");
            driver.Wait(2.5);
        }
        WinNextLevelFromLobby(driver);
        driver.Wait(1.5);
    }

    /// Taps on through what the lobby announces until `shown` is there.
    void TakeUntil(std::string_view shown) {
        ASSERT_TRUE(driver.RunUntil(
            [&] {
                if (driver.IsShown(shown)) return true;
                try {
                    if (driver.IsShown("UnlockFeaturePanel/Window/Body/Continue")) {
                        driver.Tap("UnlockFeaturePanel/Window/Body/Continue");
                    }
                } catch (const DriverError&) {
                    // Under another popup, which comes first.
                }
                return false;
            },
            8))
            << shown;
    }
};

TEST_F(ReputationJourney, TheNoticeTheStartAStreakOfFiveItsChestAndTheResultWhenTheTimeIsOver) {
    const int unlock = Unlock();

    // Ten levels before, the lobby announces the event: the first time with an introduction.
    ComeBackFromWinning(unlock - ReputationEvent::NOTICE_LEVELS - 1);
    TakeUntil("ReputationNoticeIntro/Window/Body/Ok");
    driver.Tap("ReputationNoticeIntro/Window/Body/Ok");
    driver.Wait(0.5);
    ComeBackFromWinning(unlock - ReputationEvent::NOTICE_LEVELS - 1);
    TakeUntil("SimplePanel/Window/Body/Ok");
    driver.Wait(0.5);
    EXPECT_THAT(driver.TextOf("SimplePanel/Window/Body/Well/Description"), testing::HasSubstr(std::to_string(unlock)));
    driver.Tap("SimplePanel/Window/Body/Ok");
    EXPECT_FALSE(Event());

    // At the unlock level it starts, is explained, and its panel opens by itself, the day's first time.
    ComeBackFromWinning(unlock - 1);
    TakeUntil("ReputationTutorial/Window/Body/Ok");
    ASSERT_TRUE(Event());
    driver.Tap("ReputationTutorial/Window/Body/Ok");
    TakeUntil("ReputationEventPanel/Window/Close");
    driver.Wait(0.5);
    driver.Tap("ReputationEventPanel/Window/Close");
    driver.Wait(1);
    EXPECT_TRUE(driver.IsShown("ReputationEvent"));
    EXPECT_EQ(driver.TextOf("ReputationEventSlot/Progress/ProgressNumber"), "0/5");

    // The first win of the streak by taps; the button follows once the like has landed.
    WinNextLevel();
    driver.Wait(4);
    EXPECT_EQ(Event()->progress, 1);
    EXPECT_EQ(driver.TextOf("ReputationEventSlot/Progress/ProgressNumber"), "1/5");

    // Four more, and the panel opens by itself on the reached milestone, whose chest is taken from it.
    const int gems = DataController::Instance()->Gem();
    for (int won = unlock + 1; won <= unlock + 4; ++won) ComeBackFromWinning(won);
    EXPECT_EQ(Event()->milestone, 1);
    ASSERT_TRUE(driver.RunUntil([] { return Reward() && Reward()->claimBtn && Reward()->claimBtn->active(); }, 10));
    driver.Wait(0.4);
    driver.Tap("Continue");
    driver.Wait(2);
    EXPECT_EQ(Event()->rewardProgress, std::vector<int>{1});
    EXPECT_EQ(DataController::Instance()->Gem(), gems + FindOfType<ReputationEvent>()->rewards[0].gem);
    driver.Tap("ReputationEventPanel/Window/Close");
    driver.Wait(1);
    EXPECT_EQ(driver.TextOf("ReputationEventSlot/Progress/ProgressNumber"), "5/10");

    // The time runs out while the lobby is open: its countdown ends the event with the result.
    driver.ShiftClock(Event()->lifeTime);
    TakeUntil("ReputationEndEvent/Window/Body/Buttons/Continue");
    EXPECT_TRUE(Event()->isDone);
    driver.Wait(1.5);
    EXPECT_TRUE(driver.IsShown("ReputationEndEvent/Window/Body/Trophy/StarSlot1/Star"));
    EXPECT_FALSE(driver.IsShown("ReputationEndEvent/Window/Body/Trophy/StarSlot2/Star"));
    driver.Tap("ReputationEndEvent/Window/Body/Buttons/Continue");
    driver.Wait(1);
    EXPECT_FALSE(driver.IsShown("ReputationEvent")) << "the ended event's button goes";
}

}  // namespace
}  // namespace corvessa
