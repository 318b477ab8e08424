/*
 * Takes a level from the title screen through its goal, play, pause and quit screens by tapping
 * buttons, as a player would. SetUp leaves each test at the goal panel, and the tests then follow
 * the main state machine by the name of its current state. Time scale is the second thing they
 * watch: it is 0 behind the panels and 1 in play. Quitting ends in the lobby, where the losing
 * streak and the event progress show what the quit cost.
 */
#include <limits>

#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/utils.h"
#include "engine/runtime/time.h"
#include "flow/game_controller.h"
#include "flow/level/play_state.h"
#include "lab/bot.h"
#include "scenes/game.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/stations/rest_room.h"
#include "support/outside_services.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::Contains;

/// A level of the first hotel, opened from the title screen.
class InLevel : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        const auto levels = LevelDataController::Instance();
        // The level is chosen before the hotel scene is loaded, so that the scene opens with it.
        levels->currentLevel = levels->GetLevelData(1, 5);
        SceneController::Instance()->LoadScene("Hotel_1", false);
        driver.Until("TargetState");
    }

    // Gives an empty name while the machine has no current state, so a comparison fails instead of
    // crashing.
    static std::string Current() {
        Object* state = GameController::Instance()->mainStateMachine->currentState();
        return state ? state->name : "";
    }
    static PlayState& play() { return *Scenes::Instance().Active().GetInChildren<PlayState>(); }
    static std::string TimeShown() { return play().timeCountDown->text(); }

    /// Gives up the level through its pause panel, and waits for the lobby.
    void QuitThroughPause() {
        driver.Tap("Pause");
        driver.Wait(0.5);
        driver.Tap("Quit");
        driver.Wait(0.5);
        driver.Tap("Confirm");
        driver.Until(SceneName::MENU);
    }
};

TEST_F(InLevel, TheGoalPanelStopsTheLevelAndClosesOnce) {
    ASSERT_TRUE(driver.RunUntil([] { return Time::Scale() == 0; }, 1)) << "the level stands still behind the panel";
    driver.Tap("Start");
    driver.Wait(0.3);
    EXPECT_EQ(Current(), "PlayState");
    EXPECT_EQ(Time::Scale(), 1);
    // The player pauses before the panel's own close would have come: it does not come, and the pause holds.
    driver.Tap("Pause");
    // Three seconds are enough for an untouched goal panel to give way to play, as the next test
    // relies on, so a close still pending after the tap would show up here.
    driver.Wait(3);
    EXPECT_EQ(Current(), "PauseState");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(InLevel, PauseFreezesTheScreenAndContinueResumesIt) {
    driver.Wait(3);
    ASSERT_EQ(Current(), "PlayState");
    // Waiting over a second lets the clock text refresh at least once, so the text kept below
    // belongs to a running level.
    driver.Wait(1.1);
    const std::string before = TimeShown();
    driver.Tap("Pause");
    driver.Wait(5);
    EXPECT_EQ(TimeShown(), before);
    driver.Tap("Continue");
    driver.Wait(1.2);
    EXPECT_EQ(Current(), "PlayState");
    EXPECT_NE(TimeShown(), before) << "the first refresh comes within a second";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(InLevel, QuittingLosesTheLevelAndGoesToTheLobby) {
    driver.Wait(3);
    const int lost = DataController::Instance()->gameData.lostCount;
    driver.Tap("Pause");
    driver.Wait(0.5);
    driver.Tap("Quit");
    driver.Wait(0.5);
    ASSERT_EQ(Current(), "QuitState");
    EXPECT_EQ(Time::Scale(), 0);
    driver.Tap("Cancel");
    driver.Wait(0.5);
    // Cancel goes one step back, to the pause panel, and not straight into play.
    EXPECT_EQ(Current(), "PauseState");
    driver.Tap("Quit");
    driver.Wait(0.5);
    // Taking the events here empties the list, so the check at the end sees what the confirmed
    // quit itself reported.
    TakeEvents(driver, "analytics", {"name"});
    driver.Tap("Confirm");
    driver.Until(SceneName::MENU);
    EXPECT_EQ(DataController::Instance()->gameData.lostCount, lost + 1);
    EXPECT_EQ(LevelDataController::Instance()->totalCoinGain, -9);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(TakeEvents(driver, "analytics", {"name"}), Contains("level_quit"));
}

TEST_F(InLevel, QuittingWithAStreakAtStakeAsksFirstAndTheStayKeepsTheLevelAndTheStreak) {
    GameData& record = DataController::Instance()->gameData;
    // The event id is 300000 plus the chapter, here 1, and 4 is the streak that the quit puts at
    // risk. The entry is the last in the list, which is why back() finds it later.
    record.eventProgresses.emplace_back(300001, 4, 72, Utils::Now());
    driver.Tap("Start");
    driver.Wait(1);
    driver.Tap("Pause");
    driver.Wait(0.5);
    driver.Tap("Quit");
    driver.Wait(0.5);
    driver.Tap("Confirm");
    driver.Wait(0.5);
    ASSERT_TRUE(driver.IsShown("ReputationConfirmEvent/Window"));
    // Full paths are used from here on because the quit panel and the streak's panel each have a
    // button named Confirm.
    driver.Tap("ReputationConfirmEvent/Window/Body/Buttons/Stay");
    driver.Wait(0.5);
    EXPECT_EQ(Current(), "QuitState");
    EXPECT_EQ(record.eventProgresses.back().progress, 4);

    driver.Tap("QuitState/Window/Body/Buttons/Confirm");
    driver.Wait(0.5);
    driver.Tap("ReputationConfirmEvent/Window/Body/Buttons/Confirm");
    driver.Until(SceneName::MENU);
    EXPECT_EQ(record.eventProgresses.back().progress, 0) << "the quit is a lost level";
}

TEST_F(InLevel, QuittingWithTheEventEndedLeavesAtOnce) {
    // The same streak as above, but marked as done. QuitThroughPause taps Confirm a single time,
    // so a second question would keep the lobby from being reached.
    DataController::Instance()->gameData.eventProgresses.emplace_back(300001, 4, 72, Utils::Now()).isDone = true;
    driver.Tap("Start");
    driver.Wait(1);
    QuitThroughPause();
}

TEST_F(InLevel, TheLongestLosingStreakThatARecordCanHoldStaysSo) {
    // A record from outside may hold any streak; one more loss must not wrap it round.
    driver.Wait(3);
    // Adding 1 to the largest int is undefined in C++, so the count has to stop at the maximum.
    DataController::Instance()->gameData.lostCount = std::numeric_limits<int>::max();
    QuitThroughPause();
    EXPECT_EQ(DataController::Instance()->gameData.lostCount, std::numeric_limits<int>::max());
}

TEST_F(InLevel, CandyAndMagicActOnlyAboveTheStockTheyAskFor) {
    driver.Wait(3);
    ASSERT_TRUE(driver.RunUntil(
        [] { return !Scenes::Instance().Active().GetAllInChildren<CustomerController>().empty(); }, 30));
    // The longest wait among the guests present, or 0 when there are none. It must pass 1 second
    // before Candy is tried, so that a drop below 0.1 can only come from a reset.
    const auto waited = [] {
        float most = 0;
        for (CustomerController* guest : Scenes::Instance().Active().GetAllInChildren<CustomerController>()) {
            most = std::max(most, guest->timeEslapse);
        }
        return most;
    };
    ASSERT_TRUE(driver.RunUntil([&] { return waited() > 1; }, 30));
    DataController& data = *DataController::Instance();
    const int stock = data.GetBoostQuantity(int(BoostType::Candy));
    // The argument is the amount asked for, and the stock must be strictly greater than it. An
    // amount equal to the stock is therefore refused, while -1 lies below even an empty stock and
    // lets the effect run.
    play().OnClickCandyBtn(stock);
    EXPECT_GT(waited(), 0.1f) << "a stock equal to the amount asked for does nothing";
    play().OnClickCandyBtn(-1);
    EXPECT_LE(waited(), 0.1f);
    EXPECT_EQ(data.GetBoostQuantity(int(BoostType::Candy)), stock) << "the effect takes nothing";

    RestRoom& room = *Scenes::Instance().Active().GetAllInChildren<RestRoom>()[0];
    // The room is made dirty by hand, so Magic has something to clean whatever the guests have
    // done so far.
    room.state = RoomState::Dirt;
    play().OnClickMagicBtn(data.GetBoostQuantity(int(BoostType::Magic)));
    EXPECT_EQ(room.state, RoomState::Dirt);
    play().OnClickMagicBtn(-1);
    EXPECT_EQ(room.state, RoomState::Idle);
}

}  // namespace
}  // namespace corvessa
