/*
 * Enters the lobby as a level's end or a fresh start would and checks what it does with the win,
 * the hearts, the Play button, its prompts and its cover. Pass and ComeBackFromWinning prepare the
 * record and the level controller first; EnterLobby then takes today's daily reward and loads the
 * scene, and the test waits and reads the screen. The lobby uses up a win when it shows it, so a
 * test that wants another one has to prepare it again.
 */
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/utils.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "liveops/vip/vip_member_data.h"
#include "scenes/game.h"
#include "screens/lobby/lobby_state.h"
#include "support/daily_reward_taken.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The game started to its title screen, from which a test opens the lobby as a level's end would.
class Lobby : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
    }

    /// The first `passed` levels of the first hotel passed.
    static void Pass(int passed) {
        DataController& data = *DataController::Instance();
        // Levels are only raised, never taken back: a later call with a smaller number would leave
        // the higher ones passed. A test that calls this repeatedly must go upwards, as from 3 to
        // 6.
        for (int id = 1; id <= passed; ++id) data.GetLevelById(1, id)->level = 1;
        data.SaveData();
    }

    /// Back from winning level `won` of the first hotel, which paid `coins`.
    static void ComeBackFromWinning(int won, int coins = 120) {
        Pass(won);
        LevelDataController& levels = *LevelDataController::Instance();
        // Play is left on the level just won; moving it to the next one is the lobby's work.
        levels.currentLevel = levels.GetLevelData(1, won);
        levels.latestPassLevel = levels.currentLevel;
        levels.totalCoinGain = coins;
    }

    void EnterLobby() {
        TakeTodaysDailyReward();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
    }

    static LobbyState& Screen() { return FindObject("LobbyState")->Need<LobbyState>(); }
    static int Hearts() { return DataController::Instance()->Heart(); }
    static std::string PlayNumber() { return Screen().levelText->text(); }
};

TEST_F(Lobby, AWonLevelMovesPlayOnGivesTheHeartBackAndKeepsTheFingerOffMeanwhile) {
    ComeBackFromWinning(5);
    // Three hearts leave room to see the one given back, 4, without reaching the limit of five.
    DataController::Instance()->SetHeart(3);
    EnterLobby();
    EXPECT_TRUE(driver.IsShown("BlockRayCast"));
    driver.Wait(1.5);
    EXPECT_EQ(Hearts(), 4);
    EXPECT_EQ(PlayNumber(), "6");
    EXPECT_EQ(LevelDataController::Instance()->currentLevel->id, 6);
    // The win has been used up, which is why the second entry below changes neither the hearts nor
    // the level number.
    EXPECT_EQ(LevelDataController::Instance()->latestPassLevel, nullptr);
    driver.Wait(2);
    EXPECT_FALSE(driver.IsShown("BlockRayCast"));

    // A later entry has no win to show.
    EnterLobby();
    driver.Wait(4);
    EXPECT_EQ(Hearts(), 4);
    EXPECT_EQ(PlayNumber(), "6");
}

TEST_F(Lobby, TheTenthLevelOfTheFirstHotelCompletesTheTutorialOnce) {
    ComeBackFromWinning(10);
    // Throws away the events sent so far, so that the count at the end covers just the two
    // entries.
    TakeEvents(driver, "analytics", {"name"});
    EnterLobby();
    driver.Wait(1);
    EnterLobby();
    driver.Wait(1);
    EXPECT_EQ(std::ranges::count(TakeEvents(driver, "analytics", {"name"}), "tutorial_complete"), 1);
}

TEST_F(Lobby, HeartsComeBackForTheTimeAwayButNotForAClockSetBack) {
    // A heart takes 1800 seconds. 4000 seconds hold two whole refills, so 2 becomes 4. 20000 hold
    // eleven, but the hearts stop at 5. At -7200 the stamp lies two hours ahead, as after a clock
    // set back, and hearts are neither added nor taken.
    const struct {
        int hearts;
        double since;
        int after;
    } cases[] = {{2, 4000, 4}, {1, 20000, 5}, {2, -7200, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hearts << " hearts, the last " << c.since << " s ago");
        // From the title screen, where no bar counts the hearts meanwhile.
        driver.Restart();
        driver.Until("Splash");
        DataController& data = *DataController::Instance();
        data.SetHeart(c.hearts);
        data.gameData.heartTimeStamp = Utils::Now() - c.since;
        EnterLobby();
        driver.Wait(0.2);
        EXPECT_EQ(Hearts(), c.after);
    }
}

TEST_F(Lobby, MissingHeartsAreAnnouncedForWhenTheLastComesBackCountingWholeRefillsFromNow) {
    for (const int hearts : {3, 5}) {
        SCOPED_TRACE(testing::Message() << hearts << " hearts");
        DataController& data = *DataController::Instance();
        data.SetHeart(hearts);
        // A third of a refill has passed; the notice does not count it.
        data.gameData.heartTimeStamp = Utils::Now() - 600;
        // Clears earlier notices out, so that those read below come from this entry.
        TakeEvents(driver, "notification", {"id"});
        // With 3 hearts two are missing, which puts the notice 3600 seconds from now; the 600
        // already waited would otherwise make it 3000. The time is taken before the lobby is
        // entered, hence the two seconds of tolerance below.
        const DateTime due = Time::Local().AddSeconds((DataController::MAX_ENERGY - hearts) * 1800.0);
        EnterLobby();
        driver.Wait(0.2);
        std::vector<std::string> scheduled;
        for (const std::string& line : TakeEvents(driver, "notification", {"action", "id", "channel", "at"})) {
            // Each line holds the fields in the order asked for, parted by blanks, so this prefix
            // picks what was scheduled under id 1 and passes over other actions and ids.
            if (line.starts_with("scheduled 1 ")) scheduled.push_back(line);
        }
        if (hearts == DataController::MAX_ENERGY) {
            EXPECT_THAT(scheduled, testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(scheduled.size(), 1u);
        EXPECT_THAT(scheduled[0], HasSubstr(" news_channel2 "));
        // The time is the last field, so it is whatever follows the last blank.
        const auto at = DateTime::Parse(scheduled[0].substr(scheduled[0].rfind(' ') + 1));
        ASSERT_TRUE(at);
        EXPECT_NEAR(*at - due, 0, 2);
    }
}

TEST_F(Lobby, BelowFourPassedLevelsPlayStartsTheLevelWithoutAHeart) {
    Pass(3);
    EnterLobby();
    driver.Wait(1);
    EXPECT_EQ(PlayNumber(), "4");
    driver.Tap("Play");
    driver.Until("TargetState");
    EXPECT_EQ(LevelDataController::Instance()->currentLevel->id, 4);
    // Still full once the level has started; a heart paid for it would leave 4.
    EXPECT_EQ(Hearts(), 5);
}

TEST_F(Lobby, AFingerPointsAtPlayAfterFourIdleSecondsForNewcomersOnly) {
    for (const int passed : {3, 6}) {
        SCOPED_TRACE(testing::Message() << passed << " levels passed");
        Pass(passed);
        EnterLobby();
        driver.Wait(2);
        // A touch anywhere starts the four seconds again.
        driver.Tap(Vec2{640, 400});
        // By now 5.5 seconds have passed since the lobby opened but only 3.5 since the touch, so
        // the finger must not show yet. The next second makes it 4.5.
        driver.Wait(3.5);
        EXPECT_FALSE(driver.IsShown("SuggestPlayTut"));
        driver.Wait(1);
        EXPECT_EQ(driver.IsShown("SuggestPlayTut"), passed <= LobbyState::IDLE_HINT_LAST);
    }
}

TEST_F(Lobby, ARatePromptFollowsTheTwelfthWinUnlessThePlayerHasRated) {
    // The rated case goes first, so that no prompt left open by the other case can be mistaken for
    // one of its own.
    for (const bool rated : {true, false}) {
        SCOPED_TRACE(rated ? "rated" : "not rated");
        Prefs().SetInt("rate_us", rated ? 1 : 0);
        // Prepared anew in each round, because the entry before has already used up its win.
        ComeBackFromWinning(12);
        EnterLobby();
        driver.Wait(1);
        EXPECT_EQ(driver.IsShown("RatePanel"), !rated);
    }
}

TEST_F(Lobby, WithEveryLevelOfItsHotelPassedPlaySaysComingSoonAndDoesNothing) {
    Pass(LevelDataController::Instance()->GetTotalHotelLevels(1));
    // The piggy bank's introduction, due past 18 levels, has been seen.
    DataController::Instance()->gameData.tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
    // Today's missions have been shown.
    Prefs().SetInt("LastLogIn", Time::Local().DayOfYear());
    EnterLobby();
    driver.Wait(1);
    EXPECT_THAT(PlayNumber(), HasSubstr("Coming"));
    driver.Tap("Play");
    driver.Wait(1);
    EXPECT_EQ(Scenes::Instance().Active().name, SceneName::MENU);
}

TEST_F(Lobby, PastTheSecondHotelsFifteenthLevelTheVipButtonStaysBetweenSalesWithoutItsTag) {
    // An hour after it opened the sale is on, with its tag and countdown; after 72 hours it is
    // over, and the button stays without them.
    const struct {
        double saleHoursAgo;
        bool tagged;
    } cases[] = {{1, true}, {72, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a sale window that opened " << c.saleHoursAgo << " hours ago");
        // The game is started afresh that long after the window opened.
        Prefs().SetString(VipMemberData::START_KEY, Utils::TimeStampToText(Utils::Now() - c.saleHoursAgo * 3600));
        driver.Restart();
        driver.Until("Splash");
        DataController& data = *DataController::Instance();
        for (LevelState& level : data.gameData.levels) {
            if (level.chapterId == 1 || (level.chapterId == 2 && level.id <= 15)) level.level = 1;
        }
        // Seen already: the piggy bank's introduction, the second hotel's welcome, today's missions and VIP popup.
        data.gameData.tutorialsData.insert(data.gameData.tutorialsData.end(), {PiggyBankController::TUTORIAL_ID, 2});
        Prefs().SetInt("LastLogIn", Time::Local().DayOfYear());
        Prefs().SetFloat(VipMemberData::LOBBY_POPUP_KEY, float(Utils::Now()));
        LevelDataController& levels = *LevelDataController::Instance();
        // Level 16 is the first of the second hotel not yet passed, so play stands in that hotel
        // when the lobby opens.
        levels.currentLevel = levels.GetLevelData(2, 16);
        EnterLobby();
        driver.Wait(1);
        EXPECT_TRUE(driver.IsShown("VipButton"));
        EXPECT_EQ(driver.IsShown("TagVipIcon"), c.tagged);
        EXPECT_EQ(driver.IsShown("TextCountDownVip"), c.tagged);
    }
}

TEST_F(Lobby, AWorldChangeIsCoveredByFogForTwoThirdsOfASecondEachWay) {
    EnterLobby();
    // Past the guard that lifts the cover three seconds after the lobby opens.
    driver.Wait(3.5);
    LobbyState& lobby = Screen();
    lobby.ChangeWorldWithDelay(1);
    // Two thirds of a second each way make about 1.33 in all. The checks fall at 0.1 and 1.3
    // seconds, with the cover still there, and at 1.4, when it must be gone.
    driver.Wait(0.1);
    EXPECT_TRUE(driver.IsShown("BlockRayCast"));
    driver.Wait(1.2);
    EXPECT_TRUE(driver.IsShown("BlockRayCast"));
    driver.Wait(0.1);
    EXPECT_FALSE(driver.IsShown("BlockRayCast"));
}

}  // namespace
}  // namespace corvessa
