/*
 * Checks what the SDK reports about a player and how it reads the answers: decoding, event
 * parameters, level and play time, user properties and gift codes. Analytics events wait in the
 * core's queue, and Flush pauses the runtime to push them out and hands them back as parsed JSON.
 * Play moves game time in exact steps, so durations can be compared as whole numbers. Tests that
 * relaunch the runtime must log in again and renew the core pointer before going on.
 */
#include <nlohmann/json.hpp>

#include "engine/runtime/time.h"
#include "engine/storage/data_folder.h"
#include "sdk/nuvex_analytics.h"
#include "sdk/nuvex_duration.h"
#include "sdk/nuvex_fixture.h"
#include "sdk/nuvex_user.h"

namespace corvessa::nuvex_test {
namespace {

using testing::ElementsAre;

TEST(NuvexDecoding, EmptyAndForeignBodiesDecodeToNothing) {
    EXPECT_EQ(StringFormatter().Deserialize(""), "");
    // Valid UTF-8 passes through unchanged, while the byte 0xff below can never occur in UTF-8 and
    // empties the whole result.
    EXPECT_EQ(StringFormatter().Deserialize("h\xc3\xa9"), "h\xc3\xa9");
    EXPECT_EQ(StringFormatter().Deserialize("bad \xff byte"), "");
    EXPECT_TRUE(MailBoxItemFormatter().Deserialize("").empty());
    EXPECT_TRUE(MailBoxItemFormatter().Deserialize(R"({"Items":[]})").empty());
    // The second item has no fields at all and still counts as an item, with its flags false.
    const auto items = MailBoxItemFormatter().Deserialize(R"({"Items":[{"read":true,"metaData":"m"},{}]})");
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0].read);
    EXPECT_FALSE(items[0].used);
    EXPECT_EQ(items[0].metaData, "m");
    EXPECT_FALSE(items[1].read);
}

TEST(NuvexEvents, RepeatedParametersKeepTheirPlaceAndTakeTheLaterValue) {
    EventItem event{"e", {{"a", "1"}, {"b", std::int64_t{-2}}, {"a", 0.5}, {"c", nullptr}}};
    // Values of every kind used here become strings, and null becomes an empty one. The repeated
    // "a" stays first but carries 0.5.
    EXPECT_EQ(event.ToJson(), R"({"eventName":"e","parameters":{"a":"0.5","b":"-2","c":""}})");
}

class NuvexAnalyticsTest : public NuvexFixture {
protected:
    /// Game time that adds up without rounding.
    void Play(double seconds) {
        // One frame is 1/16 second, which a double holds exactly, so 62.5 seconds are 1000 frames.
        // A remainder below 1/16 is cut off.
        for (int i = 0; i < int(seconds * 16); ++i) {
            driver_.clock().Advance(0.0625);
            driver_.runtime().Frame();
        }
    }

    /// The events of a pause, as parsed JSON.
    std::vector<Json> Flush() {
        const std::size_t size = std::size_t(Constants::Current().LogBatchSize);
        // Rounds up, so 6 events at a size of 50 give 1 batch, and an empty queue gives 0 and no
        // wait. It must be read before the pause, which empties the queue.
        const std::size_t batches = (core_->QueuedEvents() + size - 1) / size;
        driver_.runtime().SetPaused(true);
        EXPECT_TRUE(RealUntil([&] { return backend.Count(BATCH) == batches; }, 5, false));
        driver_.runtime().SetPaused(false);
        std::vector<Json> events;
        // Taking the requests resets the count, so the next Flush again starts from zero.
        for (const Seen& seen : backend.Take(BATCH)) {
            for (const Json& event : Json::parse(seen.body)) events.push_back(event);
        }
        return events;
    }

    NuvexCore* core_ = nullptr;
};

TEST_F(NuvexAnalyticsTest, LevelTimesAreWholeSecondsOfGameTime) {
    // A batch size of 50 keeps the six events together until Flush. The first Flush discards
    // whatever the login itself has queued.
    core_ = &LoggedIn(R"(,"logBatchSize":50)");
    driver_.Step();
    Flush();
    NuvexAnalytics::LevelLog(7, LevelTrackingStatus::start, "", "whale", "");
    Play(62.5);
    // Level 3 was never started, so its duration is 0.
    NuvexAnalytics::LevelLog(3, LevelTrackingStatus::win, "", "whale", "");
    NuvexAnalytics::LevelLog(7, LevelTrackingStatus::win, "", "whale", "");
    NuvexAnalytics::LevelLog(8, LevelTrackingStatus::start, "", "", "");
    Play(60);
    // With the scale at 0 the next ten seconds add no game time, so level 8 lasts 60 + 3.5 = 63.5
    // seconds.
    Time::SetScale(0);
    Play(10);
    Time::SetScale(1);
    Play(3.5);
    NuvexAnalytics::LevelLog(8, LevelTrackingStatus::lose, "", "", "");
    NuvexAnalytics::AdsLog(8, AdType::reward, "wheel", "", "whale", AdActionType::view, "");
    const auto events = Flush();
    ASSERT_EQ(events.size(), 6);
    std::vector<std::string> durations;
    for (const Json& event : events) {
        if (event["eventName"] == "level_log") durations.push_back(event["parameters"]["duration"]);
    }
    // Halves round to the even number: 62.5 becomes 62 and 63.5 becomes 64. Cutting off would give
    // 63 for the last one, and rounding halves up would give 63 for level 7.
    EXPECT_THAT(durations, ElementsAre("0", "0", "62", "0", "64"));
    // The time stamp differs from run to run, so it is copied from the event itself. Comparing the
    // dumped text also fixes the order of the parameters.
    EXPECT_EQ(events[2]["parameters"].dump(),
              R"({"utcTime":")" + events[2]["parameters"]["utcTime"].get<std::string>() +
                  R"(","sdkVersion":"1.1.3.0","currentLevel":"7","levelStatus":"win","duration":"62","group":"",)"
                  R"("subGroup":"","userType":"whale"})");
    EXPECT_EQ(events[5]["parameters"]["adType"], "2");
    EXPECT_EQ(events[5]["parameters"]["actionType"], "3");
}

TEST_F(NuvexAnalyticsTest, NamelessEventsAndParametersAreDropped) {
    core_ = &LoggedIn();
    NuvexAnalytics::LogEvent(" ", {{"a", "1"}});
    NuvexAnalytics::LogEvent("kept", {{"", "1"}, {"b", "2"}});
    EXPECT_THAT(TakeErrors(), ElementsAre("eventName is null or empty!!", "Parameter name is null or empty!!"));
    const auto events = Flush();
    ASSERT_EQ(events.size(), 1);
    // The three are b and the utcTime and sdkVersion that the SDK adds itself. The unnamed
    // parameter is dropped without losing its event.
    EXPECT_EQ(events[0]["parameters"].size(), 3);
    driver_.device().reachable = false;
    NuvexAnalytics::LogEvent("offline", {});
    // An event logged offline is not queued at all, unlike events queued earlier, which outlast a
    // loss of the network.
    EXPECT_EQ(core_->QueuedEvents(), 0);
}

TEST_F(NuvexAnalyticsTest, AnUnfinishedLevelKeepsItsSecondsForTheNextLaunch) {
    core_ = &LoggedIn();
    driver_.Step();
    NuvexAnalytics::LevelLog(4, LevelTrackingStatus::start, "", "", "");
    Play(10);
    driver_.Quit();
    EXPECT_EQ(DataFolder(folder_.path()).Read("nuvex_level_duration.dat"), R"({"4":10.0})");
    driver_.Launch();
    core_ = &LoggedIn();
    driver_.Step();
    Play(5);
    driver_.runtime().SetPaused(true);
    // Time spent paused does not count, so the total is 10 from the file + 5 + 2 = 17.
    Play(100);
    driver_.runtime().SetPaused(false);
    Play(2);
    EXPECT_EQ(NuvexLevelDuration::GetInstance().GetLevelDuration(4), 17);

    driver_.Quit();
    // The damage must come after the quit, which writes this file, and before the next launch
    // reads it. The error is logged once and the level starts again from 0.
    DataFolder(folder_.path()).Replace("nuvex_level_duration.dat", "{oops");
    driver_.Launch();
    core_ = &LoggedIn();
    driver_.Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("NuvexDuration GetDataFromFile: ")));
    EXPECT_EQ(NuvexLevelDuration::GetInstance().GetLevelDuration(4), 0);
}

TEST_F(NuvexAnalyticsTest, EachLoginSendsThePlayTimeSinceTheLast) {
    core_ = &LoggedIn();
    driver_.Step();
    Play(12);
    core_->Init(NuvexEnvironment::Production);
    // The core was logged in already, so waiting for IsLoggedIn alone could end before the new
    // login has even been sent.
    ASSERT_TRUE(driver_.RunUntil([&] { return backend.Count(LOGIN) == 1; }, 5));
    ASSERT_TRUE(driver_.RunUntil([&] { return core_->IsLoggedIn(); }, 5));
    const auto events = Flush();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]["eventName"], "time_play_log");
    EXPECT_EQ(events[0]["parameters"]["duration"], "12");
}

class NuvexUserTest : public NuvexFixture {};

TEST_F(NuvexUserTest, APropertySetMadeOfflineWaitsAndOnlyTheLatestGoes) {
    backend.Put(LOGIN, {200, R"({"accessToken":")" + std::string(TOKEN) + R"("})"});
    NuvexCore& core = MakeCore();
    driver_.Step();
    NuvexUser::SetUserProperties({{PropertyPreset::name, std::string("Ann")}});
    // This set replaces the earlier one as a whole. Its name is refused for the bar character, and
    // Ann does not come back in its place. The language may hold a bar, and the later of its two
    // values wins.
    NuvexUser::SetUserProperties({{PropertyPreset::name, std::string("A|nn")},
                                  {PropertyPreset::lang, std::string("f|r")},
                                  {PropertyPreset::scene, std::int64_t{3}},
                                  {PropertyPreset::lang, std::string("d|e")}});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "checked when it is sent";
    driver_.Step(5);
    EXPECT_EQ(backend.Count("/api/user/set"), 0);
    core.Init(NuvexEnvironment::Production);
    ASSERT_TRUE(driver_.RunUntil([&] { return backend.Count("/api/user/set") == 1; }, 5));
    // The extra frames give a wrongly kept first set time to go out as a second request.
    driver_.Step(30);
    const auto sent = backend.Take("/api/user/set");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].body, R"({"lang":"d|e","scene":3})");
    EXPECT_EQ(sent[0].authorization,
              "Bearer tok"
              "en-1");
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid character in A|nn"));
}

TEST_F(NuvexUserTest, GiftCodesGoAsOnePathSegmentAndAnswerWithTheGiftOrAReason) {
    NuvexCore& core = LoggedIn();
    // A "-" means that the callback was not called, which keeps a gift that is an empty string
    // apart from no gift. A refusal without a message gets a standard text, and an answer without
    // a result counts as a server error.
    const struct {
        std::string code;
        FakeBackend::Answer answer;
        std::string success, error;
    } cases[] = {
        {"a/b?c d", {200, R"({"code":0,"result":{"gift":"","giftType":2,"message":"m"}})"}, "", "-"},
        {"GIFT", {200, R"({"code":0,"result":{"gift":"{\"gems\":5}"}})"}, R"({"gems":5})", "-"},
        {"USED", {200, R"({"code":1,"result":{"message":"Already used"}})"}, "-", "Already used"},
        {"USED2", {200, R"({"code":1,"result":{}})"}, "-", "This giftcode out of quota"},
        {"NORESULT", {200, R"({"code":0})"}, "-", "Server error!"},
        {"GARBLED", {200, "<html>"}, "-", "Server error!"},
        {"DOWN", {500, R"({"Message":"Try later"})"}, "-", "Try later"},
        {" \t ", {}, "-", "giftCode is blank!!"},
    };
    for (const auto& c : cases) {
        // The answer is registered under the plain code, while the request carries it escaped.
        // That is why the raw targets are checked separately below.
        backend.Put("/api/giftcode/sdk/check/" + c.code, c.answer);
        std::string success = "-", error = "-";
        ValidatorGiftCode::RedeemGiftCode(
            c.code, [&](const std::string& gift) { success = gift; }, [&](const std::string& text) { error = text; });
        (void)driver_.RunUntil([&] { return success != "-" || error != "-"; }, 3);
        EXPECT_EQ(success, c.success) << c.code;
        EXPECT_EQ(error, c.error) << c.code;
    }
    const auto targets = backend.RawTargets();
    EXPECT_THAT(targets, testing::Contains("/api/giftcode/sdk/check/a%2Fb%3Fc%20d"));
    // This is how the blank code would begin once escaped, so its absence shows that the code was
    // refused before a request was made.
    EXPECT_THAT(targets, Not(testing::Contains(HasSubstr("%20%09"))));
    (void)TakeErrors();
    (void)core;
}

}  // namespace
}  // namespace corvessa::nuvex_test
