/*
 * Brings levels to a stop, by the clock or by a broken condition, and follows the player through
 * ViolateState to the second chance. The first two tests decline the offer and check the lose
 * screen and the count of losses; the last one accepts each kind of continue and checks what it
 * costs and gives. Each call of Analytics() empties the events gathered so far, so the exact lists
 * cover only what was sent since the call before.
 */
#include <functional>

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "flow/level/lose_state.h"
#include "journeys/level_journey.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsSupersetOf;

constexpr std::string_view VIOLATE_REASON = "ViolateState/Window/Body/Well/Description";

/// The level logs of the SDK that have reached the backend, each as its level, its status and its duration; the app
/// goes to the background for a moment to send them.
std::vector<std::string> SdkLevelLogs(Driver& driver, const Path& dataFolder) {
    const Path file = dataFolder / "local-backend/sdk_events.jsonl";
    driver.runtime().SetPaused(true);
    driver.Step();
    driver.runtime().SetPaused(false);
    // EXPECT and not ASSERT, which GoogleTest allows only in functions that return void; after a
    // failure the code therefore goes on to the read below.
    EXPECT_TRUE(driver.RunUntil([&] { return std::filesystem::exists(file); }, 5));
    std::vector<std::string> logs;
    const std::string stored = ReadRequiredFile(file);
    for (const std::string_view line : Split(stored, '\n')) {
        // The empty piece that a closing newline can leave is not JSON and must not reach the
        // parser.
        if (line.empty()) continue;
        const Json event = *ParseJson(line);
        if (event.at("eventName") != "level_log") continue;
        const Json& parameters = event.at("parameters");
        // All three values are stored as strings, the duration too: "2", "lose" and "152" become
        // "2 lose 152s".
        logs.push_back(fmt::format("{} {} {}s", parameters.at("currentLevel").get<std::string>(),
                                   parameters.at("levelStatus").get<std::string>(),
                                   parameters.at("duration").get<std::string>()));
    }
    return logs;
}

TEST_F(LevelJourney, ALevelLeftAloneRunsOutOfTimeAndIsLostOnceTheSecondChanceIsDeclined) {
    // In the second level nobody runs out of patience, so only the clock can stop play.
    Open(2);
    // The limit leaves 10 s beyond the 150 s of the level.
    driver.Until("ViolateState", 160);
    EXPECT_LE(game().RemainTime(), 0);
    // Game time stands still from here, which keeps the stay on the violate and second chance
    // screens out of the duration logged at the end.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(driver.TextOf(VIOLATE_REASON), "Time is up!");

    driver.Until("SecondChanceState", 3.5);
    driver.Wait(0.5);
    // Running out of time brings the Limit offer, with guests and seconds for 20 gems; a broken
    // condition brings the Condition offer, with boosts for 10, as the next test shows.
    EXPECT_TRUE(driver.IsShown("Well/Limit"));
    EXPECT_FALSE(driver.IsShown("Well/Condition"));
    EXPECT_EQ(driver.TextOf("Gems/Description"), "+3 Guests, +60 Seconds");
    EXPECT_EQ(driver.TextOf("Buy/Price"), "Continue 20");
    EXPECT_FALSE(driver.IsShown("Watch")) << "no video is ready";

    driver.Tap("Close");
    driver.Until("LoseState/Window/Body/Buttons/Continue");
    driver.Wait(0.5);
    EXPECT_EQ(driver.TextOf("Current"), "0");
    EXPECT_EQ(driver.TextOf("Target"), "/50");
    EXPECT_FALSE(driver.IsShown("Result/Condition"));
    driver.Tap("LoseState/Window/Body/Buttons/Continue");
    driver.Until(SceneName::MENU);
    EXPECT_EQ(TotalCoinGain(), LoseState::LOST);
    EXPECT_THAT(
        Analytics(),
        ElementsAre(R"(level_start {"level_name":"1_2"})", R"(track_level {"level_name":"1_2","startTurn":1})",
                    R"(continues_show {"1":1})", "level_lose {}", R"(track_level {"level_name":"1_2","loseTurn":1})"));
    // The 150 s of the level and the 2 s before the lose screen, in game time.
    EXPECT_THAT(SdkLevelLogs(driver, folder.path()), ElementsAre("2 start 0s", "2 lose 152s"));

    // The restart makes the count of losses come from the save and not from memory.
    driver.Restart();
    driver.Until("Splash");
    EXPECT_EQ(record().lostCount, 1);
    EXPECT_FALSE(DataController::Instance()->GetLevelById(1, 2)->Passed());
}

TEST_F(LevelJourney, EachBrokenConditionStopsPlayAndLosesTheLevelOnceTheSecondChanceIsDeclined) {
    const struct {
        int condition;
        /// What the player does to break it; nothing, for a guest who walks out of the line.
        std::function<void()> play;
        // Points at the counter that the case must raise, so that one line below can check a
        // different field of the game for each condition.
        int LevelCounters::* broken;
        const char* reason;
    } cases[] = {
        {0, nullptr, &LevelCounters::guestOut, "A guest walked out of the line."},
        {1, [this] { ThrowACroissant(); }, &LevelCounters::throwCount, "Something was thrown away."},
        {2, [this] { CheckInAGuest(); }, &LevelCounters::noServeCount, "A guest went unserved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        // The level gets this one condition in place of its own, so no other rule can be what
        // stops it.
        Open(5, std::vector{c.condition});
        // The first case holds an empty function, which must not be called; there the test just
        // waits until a guest gives up.
        if (c.play) c.play();
        driver.Until("ViolateState", 120);
        EXPECT_GT(game().RemainTime(), 0) << "before the time is up";
        EXPECT_EQ(game().*c.broken, 1);
        EXPECT_EQ(driver.TextOf(VIOLATE_REASON), c.reason);

        driver.Until("SecondChanceState", 3.5);
        driver.Wait(0.5);
        EXPECT_TRUE(driver.IsShown("Well/Condition"));
        EXPECT_FALSE(driver.IsShown("Well/Limit"));
        EXPECT_EQ(driver.TextOf("Gems/Description"), "Continue\n+1 Yummy Candy, +1 Magic Hat");
        EXPECT_EQ(driver.TextOf("Buy/Price"), "Continue 10");

        driver.Tap("Close");
        driver.Until("LoseState/Window/Body/Buttons/Retry");
        driver.Wait(0.5);
        EXPECT_EQ(driver.TextOf("Result/Condition/Text"), c.reason);
        driver.Tap("Retry");
        driver.Until(SceneName::MENU);
        EXPECT_THAT(Analytics(), IsSupersetOf({R"(continues_show {"1":1})", "level_lose {}",
                                               R"(track_level {"level_name":"1_5","loseTurn":1})"}));
    }
    // The cases run without a restart in between, so their losses add up to three; leaving by
    // Retry counts as a loss like any other.
    EXPECT_EQ(record().lostCount, 3);
}

TEST_F(LevelJourney, EachContinueIsTakenByATapAndGivesWhatItsOfferSays) {
    const std::string twenty =
        R"(spend_virtual_currency {"virtual_currency_name":"gem","value":20,"item_name":"retry"})";
    const std::string ten = R"(spend_virtual_currency {"virtual_currency_name":"gem","value":10,"item_name":"retry"})";
    const std::string forTheLimit = R"(used_retry_hetkhach {"level_name":"1_2"})";
    const std::string forTheCondition = R"(used_retry_vipham_condition {"level_name":"1_5"})";
    const std::string continued = R"(continues_gem {"1":1})";
    const std::string watched = R"(track_ads_reward {"source":"secondChance","adviewed":1})";
    const struct {
        const char* kind;
        bool free, video, condition;
        const char* button;
        int gemsLeft, guests, seconds;
        std::vector<std::string> sent;
    } cases[] = {
        {"free", true, false, false, "Finger", 65, 3, 60, {forTheLimit, continued}},
        {"gems for the limit", false, false, false, "Buy", 45, 3, 60, {twenty, forTheLimit, continued}},
        {"gems for a condition", false, false, true, "Buy", 55, 0, 0, {ten, forTheCondition, continued}},
        {"a video for the limit", false, true, false, "Watch", 65, 1, 20, {watched}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<int>& seen = record().tutorialsData;
        // Taken out first in every case, because an earlier one has left it there; the case then
        // decides whether the continue is still free.
        std::erase(seen, SecondChanceState::FREE_CONTINUE_TUTORIAL);
        if (!c.free) seen.push_back(SecondChanceState::FREE_CONTINUE_TUTORIAL);
        // Set again for each case, so that gemsLeft stands alone: 65 - 20 = 45 for the limit, 65 -
        // 10 = 55 for a condition, and 65 when nothing is paid.
        DataController::Instance()->SetGem(65);
        // Nothing in the loop takes the videos away again, so this case stands last; one placed
        // after it could be offered a video too.
        if (c.video) ASSERT_TRUE(GiveReadyVideos(driver));
        // The second level runs out of time; the fifth, with its first rule, loses a guest from the line.
        if (c.condition) {
            Open(5, std::vector{0});
        } else {
            Open(2);
        }
        driver.Until(c.video ? "AdsSecondChanceState" : "SecondChanceState", 160);
        driver.Wait(0.5);
        EXPECT_EQ(driver.IsShown("Buy/Free"), c.free);
        EXPECT_EQ(driver.IsShown("SecondChanceTutorial/Pointer/Finger"), c.free) << "the hand points at it";
        EXPECT_EQ(driver.IsShown("Watch"), c.video);
        std::vector<std::string> shown = {R"(continues_show {"1":1})"};
        if (c.video) shown.emplace_back(R"(track_ads_reward {"source":"secondChance","adshow":1})");
        EXPECT_THAT(Analytics(), IsSupersetOf(shown));
        // Time that has run out can read slightly below zero, and the extra seconds are expected
        // to count from zero: 0 + 60 after the clock has stopped play, or what was left + 0 after
        // a broken condition.
        const float remained = std::max(game().RemainTime(), 0.f);
        const int candies = StockOf(BoostType::Candy), hats = StockOf(BoostType::Magic);

        driver.Tap(c.button);
        // Checked before the wait below, during which the guests' waiting times grow again.
        if (c.condition) EXPECT_LE(LongestWait(), 0.1f) << "Candy has given every guest its patience back";
        driver.Wait(0.5);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(driver.IsShown("OverlayStates/SecondChanceState") ||
                     driver.IsShown("OverlayStates/AdsSecondChanceState"));
        EXPECT_FALSE(driver.IsShown("SecondChanceTutorial"));
        EXPECT_FALSE(game().HasEnded());
        EXPECT_EQ(DataController::Instance()->Gem(), c.gemsLeft);
        EXPECT_EQ(game().bonusCustomer, c.guests);
        EXPECT_EQ(game().bonusTime, c.seconds);
        // The tolerance covers the half second that play has gone on since the tap.
        EXPECT_NEAR(game().RemainTime(), remained + float(c.seconds), 0.5f);
        // In the condition case this was 1 when play stopped; the continue has to clear it, or the
        // rule would still count as broken.
        EXPECT_EQ(game().guestOut, 0);
        EXPECT_EQ(StockOf(BoostType::Candy), candies) << "the continue's Candy and Magic are not the player's";
        EXPECT_EQ(StockOf(BoostType::Magic), hats);
        // The events up to the offer were taken above, so this exact list holds only what
        // accepting it sent.
        EXPECT_THAT(Analytics(), ElementsAreArray(c.sent));
        // Holds after the free continue as well, which marks itself as used so that the next one
        // has to be paid for.
        EXPECT_THAT(seen, Contains(SecondChanceState::FREE_CONTINUE_TUTORIAL));
        Quit();
    }
}

}  // namespace
}  // namespace corvessa
