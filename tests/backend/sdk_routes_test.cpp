/*
 * Runs a whole LocalBackend on a temporary folder and a clock set by hand, and plays the client's
 * part: log in, take the token, then send events, user properties and gift codes with it. Tests
 * steer the backend by writing its settings and code files between requests, and check both the
 * answers and the files it leaves behind. User ids are learned from login answers, as they are the
 * keys under which the backend stores things.
 */
#include "backend/sdk_routes.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "backend/gift_codes.h"
#include "backend/local_backend.h"
#include "engine/base/strings.h"
#include "engine/storage/json.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::Not;

// The quarter of a second is there to show where time is kept exactly and where it is cut to whole
// seconds. It is exact in binary, so the expected values can be compared with ==.
constexpr double START = 1'800'000'000.25;

Json Parse(const std::string& text) {
    return *ParseJson(text);
}

class SdkBackend : public RuntimeTest {
protected:
    HttpResponse Send(std::string method, std::string path, std::string body = {}, std::string authorization = {}) {
        HttpRequest request{.method = std::move(method), .url = "http://h" + path, .body = std::move(body)};
        request.headers.emplace_back("Content-Type", "application/json");
        // An empty authorization leaves the header out altogether, so passing "" means a request
        // without one.
        if (!authorization.empty()) request.headers.emplace_back("Authorization", std::move(authorization));
        return backend.Handle(request);
    }

    // Each call is a real login that checks for 200, so it cannot be used during maintenance.
    // Tests also call it again just to learn a device's user id.
    Json LoginAnswer(std::string_view device) {
        const HttpResponse answer = Send("POST", "/api/auth/login", LoginBody(device));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return Parse(answer.body);
    }
    std::string Bearer(std::string_view device) {
        return "Bearer " + LoginAnswer(device)["accessToken"].get<std::string>();
    }

    static std::string LoginBody(std::string_view device) {
        return PrintJson(Json{{"appId", "corvessa"},
                              {"deviceId", device},
                              {"version", "1.0"},
                              {"os", 1},
                              {"pkName", "house.corvessa"},
                              {"sdkVersion", "1.1.3.0"}});
    }

    // Works on the running backend: the requests after it already follow the new settings.
    void WriteSettings(std::string_view json) { ReplaceBackendFile(dir / "sdk.json", json); }
    Json ReadStored(std::string_view name) { return Parse(ReadRequiredFile(dir / name)); }

    Path dir = folder.path() / "local-backend";
    double now = START;
    // Must stay below dir and now, because members are initialised in order of declaration and
    // this one reads dir. The clock reads now at each call, so a test moves time by assigning to
    // it.
    LocalBackend backend{dir, folder.path() / "creatives", [this] { return now; }};
};

TEST_F(SdkBackend, ALoginGivesTheSameUserATokenThatOpensItsEndpoints) {
    const Json answer = LoginAnswer("device-a");
    const std::string token = answer["accessToken"];
    // The token follows "Bearer " in a header, where a space of its own would split it.
    EXPECT_THAT(token, Not(HasSubstr(" ")));
    // Counted in ticks of 100 nanoseconds: 1,800,000,000.25 s times 10,000,000 gives
    // 18,000,000,002,500,000, so the fraction is kept.
    EXPECT_EQ(answer["utcTime"], std::int64_t{18'000'000'002'500'000});
    EXPECT_EQ(answer["logBatchSize"], 10);
    EXPECT_EQ(answer["delayTimeSendScore"], 20);
    EXPECT_EQ(LoginAnswer("device-a")["userId"], answer["userId"]);
    EXPECT_NE(LoginAnswer("device-b")["userId"], answer["userId"]);

    // The secret stays in its file, and tokens from before a restart still hold.
    const std::string secret = ReadStored("sdk_secret.json")["secret"];
    EXPECT_EQ(secret.size(), 64);
    EXPECT_THAT(token, Not(HasSubstr(secret)));
    const LocalBackend restarted(dir, folder.path() / "creatives", [this] { return now; });
    EXPECT_EQ(Send("POST", "/api/user/set", R"({"lang": "en"})", "Bearer " + token).status, 200);

    // Replaces the defaults of 10 and 20 seen above without a restart. The 0 must come back as 0
    // and not be taken for a missing setting.
    WriteSettings(R"({"logBatchSize": 3, "delayTimeSendScore": 0, "tokenSeconds": 60})");
    EXPECT_EQ(LoginAnswer("device-a")["logBatchSize"], 3);
    EXPECT_EQ(LoginAnswer("device-a")["delayTimeSendScore"], 0);
}

TEST_F(SdkBackend, AMissingWrongOrExpiredTokenGets401) {
    const std::string good = Bearer("device-a");
    const std::string otherUser = LoginAnswer("device-b")["userId"];
    std::string forged = good;
    forged.replace(forged.find(' ') + 1, otherUser.size(), otherUser);

    // A new tokenSecret voids the tokens issued before it, which is why good, valid until now, is
    // among the refused ones below.
    WriteSettings(R"({"tokenSecret": "another secret", "tokenSeconds": 60})");
    // Both logins come after the new secret was written, so both tokens are accepted until they
    // expire.
    const std::string otherSecret = Bearer("device-a");
    const std::string fresh = Bearer("device-a");

    const std::pair<std::string, std::string> endpoints[] = {{"POST", "/api/analytic/log/eventbatch"},
                                                             {"POST", "/api/user/set"},
                                                             {"GET", "/api/giftcode/sdk/check/WELCOME"}};
    // substr(7) cuts off "Bearer ", which leaves a valid token that is refused for lack of its
    // scheme.
    const std::string refused[] = {"", "Bearer", "Bearer ", "Basic abc", fresh.substr(7), "Bearer x.1.y", forged, good};
    for (const auto& [method, path] : endpoints) {
        for (const std::string& authorization : refused) {
            const HttpResponse answer = Send(method, path, "{}", authorization);
            EXPECT_EQ(answer.status, 401) << path << " with " << authorization;
            EXPECT_THAT(Parse(answer.body)["Message"], HasSubstr("log in again"));
        }
    }
    EXPECT_EQ(Send("POST", "/api/user/set", "{}", otherSecret).status, 200);
    // It holds for 60 whole seconds from the second of the login.
    now = std::floor(START) + 59.9;
    EXPECT_EQ(Send("POST", "/api/user/set", "{}", fresh).status, 200);
    // Only 59.75 seconds have passed since the login at .25, yet the token is over, because its
    // life is counted from 1,800,000,000 and ends at 1,800,000,060 exactly.
    now = std::floor(START) + 60;
    EXPECT_EQ(Send("POST", "/api/user/set", "{}", fresh).status, 401);
    // The refused gift code checks never got as far as a redemption, or this file would exist.
    EXPECT_FALSE(std::filesystem::exists(dir / "gift_code_redemptions.json"));
}

TEST_F(SdkBackend, ALoginWithoutAppDeviceOrVersionIsRefused) {
    // A field of blanks counts as missing, and the number 7 is not turned into a text.
    const char* bodies[] = {"", "[]", R"({"appId": "corvessa", "deviceId": "d"})",
                            R"({"appId": "  ", "deviceId": "d", "version": "1"})",
                            R"({"appId": "corvessa", "deviceId": 7, "version": "1"})"};
    for (const char* body : bodies) EXPECT_EQ(Send("POST", "/api/auth/login", body).status, 400) << body;
    EXPECT_EQ(Send("GET", "/api/auth/login").status, 405);
}

TEST_F(SdkBackend, TheDevelopmentSwitchSetsTheEnvironment) {
    const std::pair<const char*, int> cases[] = {
        {nullptr, 0}, {"{}", 0}, {R"({"development": false})", 0}, {R"({"development": true})", 1}};
    for (const auto& [settings, environment] : cases) {
        // The null case has to come first: it shows the default without any sdk.json, and a file
        // written by a later case would stay.
        if (settings) WriteSettings(settings);
        const HttpResponse answer = Send("GET", "/api/config?appId=corvessa&deviceId=d&platform=1");
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(Parse(answer.body), Json({{"environment", environment}, {"data", ""}})) << settings;
    }
    // A setting of the wrong type is neither converted nor ignored: the request fails and the log
    // names the file to mend.
    WriteSettings(R"({"development": "yes"})");
    EXPECT_EQ(Send("GET", "/api/config").status, 500);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sdk.json")));
}

TEST_F(SdkBackend, MaintenanceAnswers600ToAllButTheConfiguration) {
    // Taken before maintenance begins, since a login is then answered with 600 as well.
    const std::string token = Bearer("device-a");
    WriteSettings(R"({"maintenance": true, "maintenanceMessage": "Back at noon"})");
    const std::tuple<std::string, std::string, std::string> calls[] = {
        {"POST", "/api/auth/login", LoginBody("device-a")},
        {"POST", "/api/analytic/log/eventbatch", "[]"},
        {"POST", "/api/user/set", "{}"},
        {"GET", "/api/giftcode/sdk/check/WELCOME", ""},
    };
    for (const auto& [method, path, body] : calls) {
        // Without a token three of these calls would give 401, so 600 in both rounds shows that
        // maintenance is checked before authorization.
        for (const std::string& authorization : {token, std::string()}) {
            const HttpResponse answer = Send(method, path, body, authorization);
            EXPECT_EQ(answer.status, 600) << path;
            EXPECT_EQ(Parse(answer.body), Json({{"Message", "Back at noon"}}));
        }
    }
    EXPECT_EQ(Send("GET", "/api/config").status, 200);

    WriteSettings(R"({"maintenance": false})");
    // The token from before the maintenance still holds afterwards.
    for (const auto& [method, path, body] : calls) EXPECT_EQ(Send(method, path, body, token).status, 200) << path;
}

TEST_F(SdkBackend, AnEventBatchIsStoredWithItsUserAndTime) {
    const Json login = LoginAnswer("device-a");
    const std::string token = "Bearer " + login["accessToken"].get<std::string>();
    const std::string batch = R"([{"eventName": "level_log", "parameters": {"utcTime": "1", "currentLevel": "3"}},
                                  {"eventName": "time_play_log"}])";
    const HttpResponse answer = Send("POST", "/api/analytic/log/eventbatch", batch, token);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(Parse(answer.body)["stored"], 2);

    const std::string stored = ReadRequiredFile(dir / "sdk_events.jsonl");
    const auto lines = Split(stored, '\n');
    // Two events make three pieces, because each line ends in a newline and the last piece is the
    // empty rest after it.
    ASSERT_EQ(lines.size(), 3);
    // The backend adds its own time, cut to the whole second, and the user from the token. The
    // client's utcTime stays untouched among the parameters.
    EXPECT_EQ(Parse(std::string(lines[0])), Json({{"time", "2027-01-15T08:00:00Z"},
                                                  {"userId", login["userId"]},
                                                  {"eventName", "level_log"},
                                                  {"parameters", {{"utcTime", "1"}, {"currentLevel", "3"}}}}));
    // An event sent without parameters is stored with an empty object, so readers of the file find
    // the key on each line.
    EXPECT_EQ(Parse(std::string(lines[1]))["parameters"], Json::object());

    // The sixth batch holds a good event before one whose parameter is a number instead of a text.
    // It is refused as a whole, and the unchanged file below shows that the good event was not
    // stored either.
    const char* broken[] = {"",
                            "{}",
                            "[1]",
                            R"([{"parameters": {}}])",
                            R"([{"eventName": " "}])",
                            R"([{"eventName": "a"}, {"eventName": "b", "parameters": {"n": 1}}])",
                            R"([{"eventName": "a", "parameters": []}])"};
    for (const char* body : broken) {
        EXPECT_EQ(Send("POST", "/api/analytic/log/eventbatch", body, token).status, 400) << body;
    }
    EXPECT_EQ(ReadRequiredFile(dir / "sdk_events.jsonl"), stored);
}

TEST_F(SdkBackend, TheStoredEventsKeepTheirNewestMebibyte) {
    const std::string token = Bearer("device-a");
    const std::string filler(2000, 'x');
    // 100 batches of 10 events with over 2000 bytes each come to more than 2,000,000 bytes, nearly
    // twice the 1,048,576 allowed, so old events must be dropped on the way.
    for (int i = 0; i < 100; ++i) {
        Json batch = Json::array();
        for (int j = 0; j < 10; ++j) {
            batch.push_back({{"eventName", "e"}, {"parameters", {{"n", std::to_string(i * 10 + j)}, {"f", filler}}}});
        }
        ASSERT_EQ(Send("POST", "/api/analytic/log/eventbatch", PrintJson(batch), token).status, 200);
    }
    const std::string text = ReadRequiredFile(dir / "sdk_events.jsonl");
    EXPECT_LE(text.size(), std::size_t{1} << 20);
    // A lower bound as well, so that trimming cannot pass by throwing away nearly everything.
    EXPECT_GT(text.size(), std::size_t{1} << 19);
    const auto lines = Split(text, '\n');
    // The last piece is empty after the final newline, so the newest event is the one before it,
    // and its number is 99 * 10 + 9 = 999.
    EXPECT_EQ(Parse(std::string(lines[lines.size() - 2]))["parameters"]["n"], "999");
    EXPECT_NO_THROW(Parse(std::string(lines.front())));

    // One event whose filler alone takes 524,288 bytes: too long by its size, though the batch
    // holds nothing else.
    const Json tooLong =
        Json::array({{{"eventName", "e"}, {"parameters", {{"f", std::string(std::size_t{1} << 19, 'x')}}}}});
    EXPECT_EQ(Send("POST", "/api/analytic/log/eventbatch", PrintJson(tooLong), token).status, 413);
    Json tooMany = Json::array();
    // These events are tiny, so it is their number that is refused: 1001 is too many however short
    // they are.
    for (int i = 0; i < 1001; ++i) tooMany.push_back({{"eventName", "e"}});
    EXPECT_EQ(Send("POST", "/api/analytic/log/eventbatch", PrintJson(tooMany), token).status, 413);
    EXPECT_EQ(ReadRequiredFile(dir / "sdk_events.jsonl"), text);
}

TEST_F(SdkBackend, UserPropertiesMergeIntoTheirOwnUserAlone) {
    const std::string a = Bearer("device-a"), b = Bearer("device-b");
    // The calls build on each other in this order. A later value replaces the same key and leaves
    // the others, so Ada keeps her name when lang turns to fr. The bar is refused in name and
    // avatar but allowed in lang, and a refused call changes nothing that was stored.
    const std::tuple<std::string, std::string, int> calls[] = {
        {a, R"({"name": "Ada", "lang": "en"})", 200},
        {b, R"({"name": "Bo"})", 200},
        {a, R"({"lang": "fr", "userType": 2})", 200},
        {a, R"({"name": "A|da"})", 400},
        {a, R"({"avatar": "x|y"})", 400},
        {b, R"({"lang": "en|fr"})", 200},
        {b, R"({"": 1})", 400},
        {b, "[]", 400},
    };
    for (const auto& [token, body, status] : calls) {
        EXPECT_EQ(Send("POST", "/api/user/set", body, token).status, status) << body;
    }
    const Json stored = ReadStored("sdk_user_properties.json");
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(LoginAnswer("device-a")["userId"].get<std::string>()),
              Json({{"name", "Ada"}, {"lang", "fr"}, {"userType", 2}}));
    EXPECT_EQ(stored.at(LoginAnswer("device-b")["userId"].get<std::string>()),
              Json({{"name", "Bo"}, {"lang", "en|fr"}}));
}

TEST_F(SdkBackend, AGiftCodeIsRedeemedOncePerUserWithinItsQuota) {
    // The second code holds a slash and a question mark, which reach the backend only when they
    // are percent-encoded in the path.
    ReplaceBackendFile(dir / "gift_codes.json", R"({
        "Lobby": {"quota": 2, "gift": {"id": "lobby", "gem": 5, "items": [1000000], "amounts": [2]}},
        "a/b?c": {"quota": 1, "gift": {"id": "odd"}}})");
    const std::string a = Bearer("device-a"), b = Bearer("device-b"), c = Bearer("device-c");
    const std::string granted = R"({"id":"lobby","gem":5,"items":[1000000],"amounts":[2]})";
    // The order uses up the quota of 2: a takes the first, and a's second try costs nothing, since
    // b still gets the other and c finds none left. Codes match without regard to case or blanks
    // around them. The unknown "a" shows that a/b?c is not cut at its slash.
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {a, "LOBBY", 0, ""},
        {a, "lobby", 1, std::string(GiftCodes::ALREADY_REDEEMED)},
        {b, "%20Lobby%20", 0, ""},
        {c, "Lobby", 1, std::string(GiftCodes::USED_UP)},
        {a, "hall", 1, std::string(GiftCodes::UNKNOWN)},
        {a, "a", 1, std::string(GiftCodes::UNKNOWN)},
        {a, "a%2Fb%3Fc", 0, ""},
        {c, "A%2FB%3FC", 1, std::string(GiftCodes::USED_UP)},
    };
    for (const auto& [token, code, result, message] : cases) {
        const HttpResponse answer = Send("GET", "/api/giftcode/sdk/check/" + code, "", token);
        // A refused code is still a 200; the refusal is told by code 1 and a message in the body.
        ASSERT_EQ(answer.status, 200) << code;
        const Json body = Parse(answer.body);
        EXPECT_EQ(body["code"], result) << code;
        EXPECT_EQ(body["result"]["message"], message) << code;
        EXPECT_EQ(body["result"]["giftType"], 1);
        // The gift travels as a text that itself holds JSON, compact and with its keys in the
        // order of the file, hence the comparison as a string. Only the granted LOBBY case starts
        // with L and has result 0.
        if (result == 0 && code.starts_with('L')) EXPECT_EQ(body["result"]["gift"], granted);
        if (result == 1) EXPECT_EQ(body["result"]["gift"], "");
    }
    // Redemptions are filed under the code in capitals, whatever spelling was sent, with one entry
    // for each of the two users who got it.
    EXPECT_EQ(ReadStored("gift_code_redemptions.json")["LOBBY"].size(), 2);
}

TEST_F(SdkBackend, TheHouseCodesAreWrittenOutWhenThereIsNoFileOfCodes) {
    const std::string token = Bearer("device-a");
    const HttpResponse answer = Send("GET", "/api/giftcode/sdk/check/welcome", "", token);
    // Parsed twice, since the gift is JSON text inside the JSON answer.
    const Json gift = Parse(Parse(answer.body)["result"]["gift"].get<std::string>());
    EXPECT_EQ(gift["gem"], 50);
    const Json codes = Parse(GiftCodes::DEFAULT_CODES);
    EXPECT_EQ(ReadStored("gift_codes.json"), codes);
    // Checks the built-in codes themselves, so a new one without a positive quota or a gift id
    // fails here.
    for (const auto& [code, entry] : codes.items()) {
        EXPECT_GT(entry["quota"].get<int>(), 0) << code;
        EXPECT_TRUE(entry["gift"].contains("id")) << code;
    }

    // An entry without a quota makes the check fail with 500 instead of counting as unlimited or
    // unknown. The log names the file but must not repeat the request's token.
    ReplaceFile(dir / "gift_codes.json", R"({"WELCOME": {"gift": {}}})");
    EXPECT_EQ(Send("GET", "/api/giftcode/sdk/check/WELCOME", "", Bearer("device-b")).status, 500);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("gift_codes.json"), Not(HasSubstr("Bearer")))));
}

}  // namespace
}  // namespace corvessa
