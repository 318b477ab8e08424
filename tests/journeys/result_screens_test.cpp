/*
 * Ends real levels at once with chosen counters and checks what the win and lose screens show,
 * pay, save and report. EndLevel swaps in a prepared level, starts it by taps, writes the counters
 * and lets the time run out; the counters alone decide which screen follows. Won then waits for
 * the win screen's count to finish. The reward travels through totalCoinGain, which the result
 * screen fills and which is still set when the lobby has loaded. Payment is checked against the
 * coin balance and against the analytics events the driver collects.
 */
#include "core/config/level_data_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/storage/preferences.h"
#include "flow/game_controller.h"
#include "flow/level/lose_state.h"
#include "flow/level/win_state.h"
#include "flow/tutorial/tutorial_data.h"
#include "online/ads/ads_controller.h"
#include "scenes/game.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// Notes the missions that are reported.
struct Missions : Tracked, IMessageHandle {
    // The ids are kept in order of arrival, repeats included. Handle reads an int from each
    // message, so it may be subscribed only to types that carry one.
    std::vector<int> ids;
    void Handle(const Message& message) override { ids.push_back(message.Get<int>()); }
};

/// The game from its title screen, with a level of the first hotel that ends a moment after its start: a level with
/// a goal of 100 coins and two conditions.
class ResultScreens : public RuntimeTest {
protected:
    // The 100 coins meet the goal exactly, and with both conditions kept the level pays 221 before
    // any bonus.
    static constexpr LevelCounters GOOD_DAY{.coinGain = 100, .servedGain = 1, .likeGain = 3, .happyGain = 2};

    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        // A player who has seen the level's tutorials, which would stop the level to point at its rules.
        for (const TutorialTriggerData& trigger : Tutorials().triggers) {
            DataController::Instance()->gameData.tutorialsData.push_back(trigger.id);
        }
        // Saved before the restart, so that the game which starts next loads these tutorials as
        // already seen.
        DataController::Instance()->SaveData();
        driver.Restart();
        driver.Until("Splash");
        // With no ad source no video is ready, so the win screen offers no doubling unless a test
        // calls GiveReadyVideos.
        TakeAwayAdSources(driver);
    }

    /// Ends the level with these counters, when its time is up.
    void EndLevel(const LevelCounters& counters) {
        const auto levels = LevelDataController::Instance();
        // A copy, so the changes below do not touch the loaded level data. currentLevel then
        // points into the fixture, whose member outlives the level that is played. The id stays
        // 24, which is why the events name the level "1_24".
        level = *levels->GetLevelData(1, 24);
        level.objectiveId = 0;
        level.objective = 100;
        level.conditions = {0, 1};
        levels->currentLevel = &level;
        SceneController::Instance()->LoadScene("Hotel_1", false);
        driver.Until("TargetState");
        driver.Tap("Start");
        // The goal panel takes a quarter of a second to close and start the level.
        driver.Wait(0.5);
        GameController& game = *GameController::Instance();
        // The cast makes this assign only the counters the controller inherits; the rest of the
        // running level stays as it is.
        static_cast<LevelCounters&>(game) = counters;
        // Moves the start back by the whole length of the level, so its time is over at the next
        // check. With a length of 120 seconds, a start at 1000 becomes 880, and at 1000.5 the
        // level has run for 120.5. It works only once the level has started, hence the wait above.
        game.startTimeStamp -= game.TotalTime();
    }

    /// The win screen, once the count has reached the reward.
    WinState& Won() {
        driver.Until("WinState/Window/Body/Buttons/Continue");
        driver.Wait(4.5);
        // The reference belongs to the loaded scene and must not be used once the lobby has
        // replaced it.
        return *Scenes::Instance().Active().GetInChildren<WinState>();
    }

    static int Coins() { return DataController::Instance()->Coin(); }
    static int TotalCoinGain() { return LevelDataController::Instance()->totalCoinGain; }

    LevelData level;
};

TEST_F(ResultScreens, ContinuePaysTheRewardOnceEvenWhenTappedAgainAndItIsSaved) {
    Prefs().SetInt("SkinSelect", 2);  // a coin bonus of 10 %
    const int before = Coins();
    EndLevel(GOOD_DAY);
    WinState& win = Won();
    // The bonus is applied to the base of 221: 221 × 1.1 = 243.1, paid as 243 whole coins.
    EXPECT_EQ(TotalCoinGain(), 243);
    EXPECT_EQ(driver.TextOf("CoinGain"), "243");
    EXPECT_EQ(win.textBonus->text(), "Coin Bonus + 10%");
    EXPECT_TRUE(win.textBonus->object().activeSelf());

    driver.Tap("Continue");
    EXPECT_EQ(Coins(), before + 243);
    driver.Wait(1.2);
    // The button is still there to be tapped while the screen is leaving, and the second tap must
    // not pay again.
    driver.Tap("Continue");
    EXPECT_EQ(Coins(), before + 243);
    driver.Until(SceneName::MENU);
    EXPECT_EQ(TotalCoinGain(), 243);

    // A fresh start reads the balance from storage, so this shows that the payment was saved and
    // not just held in memory.
    driver.Restart();
    driver.Until("Splash");
    EXPECT_EQ(Coins(), before + 243);
    const auto sent = TakeEvents(driver, "analytics", {"name", "parameters"});
    EXPECT_THAT(
        sent,
        IsSupersetOf({R"(track_level {"level_name":"1_24","winTurn":1})",
                      R"(earn_virtual_currency {"virtual_currency_name":"coin","value":243,"item_name":"level"})"}));
    // The space after the name keeps longer event names with the same beginning out of the count.
    EXPECT_EQ(std::ranges::count_if(sent, [](const std::string& line) { return line.starts_with("level_win "); }), 1);
    EXPECT_EQ(std::ranges::count_if(sent, [](const std::string& line) { return line.starts_with("earn_virtual"); }), 1);
}

TEST_F(ResultScreens, TheTutorialsContinueAlsoPaysOnceAndLeadsToItsScene) {
    const int before = Coins();
    EndLevel(GOOD_DAY);
    WinState& win = Won();
    // Called directly and not by a tap, with the lobby as its scene. No skin is chosen, so the
    // base of 221 is paid, and the repeated call adds nothing.
    win.OnClickMenuTutorialContinue(SceneName::MENU);
    driver.Wait(1.2);
    win.OnClickMenuTutorialContinue(SceneName::MENU);
    EXPECT_EQ(Coins(), before + 221);
    driver.Until(SceneName::MENU);
    EXPECT_EQ(Coins(), before + 221);
}

TEST_F(ResultScreens, WithoutASkinBonusTheRewardIsTheBaseAndTheCaptionStaysHidden) {
    EndLevel(GOOD_DAY);
    WinState& win = Won();
    EXPECT_EQ(TotalCoinGain(), 221);
    EXPECT_EQ(driver.TextOf("CoinGain"), "221");
    EXPECT_FALSE(win.textBonus->object().activeSelf());
    EXPECT_FALSE(win.x2RewardBtn->activeSelf()) << "no video is ready";
    // The animation tells the two cases apart: "win1" when no doubling is offered, "win2" in the
    // test where a video is ready.
    EXPECT_EQ(win.skeletonController->currentAnim, "win1");
    // The level has conditions 0 and 1, each worth 50 coins.
    for (int id = 0; id < WinState::CONDITION_COUNT; ++id) {
        // One id indexes the slots and both sprite lists, so all three need an entry for each
        // condition. Ids 0 and 1 show their first child and the lit sprite, the others the off
        // sprite.
        const WinState::ConditionSlot& slot = win.conditions[std::size_t(id)];
        EXPECT_EQ(slot.children.front()->activeSelf(), id < 2) << id;
        EXPECT_EQ(slot.image->sprite, (id < 2 ? win.conditionSprites : win.conditionOffSprites)[std::size_t(id)]);
    }
    EXPECT_EQ(win.conditions[0].text->text(), "+50");
}

TEST_F(ResultScreens, AWatchedVideoDoublesTheRewardThatContinuePays) {
    // The video has to be ready before the level ends, because the win screen shows the Double
    // button only then.
    ASSERT_TRUE(GiveReadyVideos(driver));
    Prefs().SetInt("SkinSelect", 2);
    Missions missions;
    Subscribe(missions, {YarroMessageType::OnProgressingMission});
    const int before = Coins();
    EndLevel(GOOD_DAY);
    driver.Until("Double");
    driver.Wait(0.5);
    WinState& win = *Scenes::Instance().Active().GetInChildren<WinState>();
    EXPECT_EQ(win.skeletonController->currentAnim, "win2");
    driver.Tap("Double");
    // Doubling includes the skin's bonus: 2 × 243 = 486, not 2 × 221 = 442.
    ASSERT_TRUE(driver.RunUntil([] { return TotalCoinGain() == 486; }, 5));
    EXPECT_THAT(missions.ids, Contains(MissionId::WIN_REWARD_DOUBLED));
    // The label counts up again to the new sum, so its text is read only after that.
    driver.Wait(4.5);
    EXPECT_EQ(driver.TextOf("CoinGain"), "486");
    EXPECT_EQ(win.continueBtn->position.x, 0) << "Continue moves to the middle";
    EXPECT_FALSE(win.x2RewardBtn->activeSelf());
    EXPECT_EQ(AdsController::Instance()->adsDataCollection.GetAdsDataByName("x2Win").adsCount, 1);
    EXPECT_THAT(TakeEvents(driver, "analytics", {"name", "parameters"}),
                IsSupersetOf({R"(track_ads_reward {"source":"x2Win","adshow":1})",
                              R"(track_ads_reward {"source":"x2Win","adviewed":1})"}));

    driver.Tap("Continue");
    // The payment is 486 in all. The video changes only the pending reward, and the balance rises
    // when Continue is tapped.
    EXPECT_EQ(Coins(), before + 486);
}

TEST_F(ResultScreens, BothButtonsOfTheLoseScreenTellTheLobbyOfTheLossAndGoThere) {
    // Both cases stop at 20 of 100 coins and so miss the goal. The first also has a throw, which
    // breaks a condition and brings the condition icon and the other animation. Counters that are
    // not named keep their defaults.
    const struct {
        const char* button;
        LevelCounters counters;
        bool broken;
    } cases[] = {
        {"Continue", {.coinGain = 20, .throwCount = 1}, true},
        {"Retry", {.coinGain = 20}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The previous round leaves the loss mark here, which would make the check right after the
        // tap fail in the second round.
        LevelDataController::Instance()->totalCoinGain = 0;
        EndLevel(c.counters);
        driver.Until("SecondChanceState");
        driver.Wait(0.5);
        // A second chance is offered before the loss is final, and closing it leads on to the lose
        // screen.
        driver.Tap("Close");
        driver.Until("LoseState/Window/Body/Buttons/Retry");
        driver.Wait(0.5);
        const LoseState& lose = *Scenes::Instance().Active().GetInChildren<LoseState>();
        EXPECT_EQ(lose.conditionIcon->activeSelf(), c.broken);
        EXPECT_EQ(lose.skeletonController->currentAnim, c.broken ? "lose2" : "lose1");
        EXPECT_EQ(driver.TextOf("Current"), "20");
        EXPECT_EQ(driver.TextOf("Target"), "/100");

        driver.Tap(c.button);
        EXPECT_EQ(TotalCoinGain(), 0) << "not before the screen has gone";
        driver.Wait(0.3);
        // The mark is set once the screen has gone and must still be there when the lobby has
        // loaded, since that is how the lobby learns of the loss.
        EXPECT_EQ(TotalCoinGain(), LoseState::LOST);
        EXPECT_EQ(Time::Scale(), 1);
        driver.Until(SceneName::MENU);
        EXPECT_EQ(TotalCoinGain(), LoseState::LOST);
    }
    const auto sent = TakeEvents(driver, "analytics", {"name", "parameters"});
    // One event for each of the two rounds. The check below asks only for the first lost turn, so
    // the second round may report a different number.
    EXPECT_EQ(std::ranges::count(sent, "level_lose {}"), 2);
    EXPECT_THAT(sent, Contains(R"(track_level {"level_name":"1_24","loseTurn":1})"));
}

}  // namespace
}  // namespace corvessa
