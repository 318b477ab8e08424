/*
 * Sends requests to the advert routes of the local backend and compares the answers, often to the
 * letter. `AdRoutes` wraps the two campaign requests, the in-house one with a token and the
 * cross-promotion without; the wrappers check for status 200, so the tests can compare bodies
 * alone. The tests change campaigns and switches by replacing files, and the age of a token by
 * moving `now`. Reports are checked by what they leave in the journal and the counts, and broken
 * files by the errors they raise.
 */
#include "backend/ad_routes.h"

#include "backend/ad_reports.h"
#include "backend/ads_fixture.h"
#include "backend/sdk_access.h"
#include "engine/base/strings.h"

namespace corvessa {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::SizeIs;

// One whole campaign as the cross-promotion must print it, key order included. `WithOrigin` fills
// in the host, which changes with the request.
constexpr const char* TIDE_CAMPAIGN = R"({"id":"tide-2027-01","pknId":"com.example.tidewater",)"
                                      R"("targetUrl":"https://store.example.com/tidewater-inn","arrImages":[)"
                                      R"({"type":"1","url":"{origin}/creatives/tide_icon.png","name":"tide_icon.png",)"
                                      R"("targetUrl":"https://store.example.com/tidewater-inn",)"
                                      R"("pknId":"com.example.tidewater","id":"tide-2027-01"},)"
                                      R"({"type":"6","url":"{origin}/creatives/tide_video_portrait.mp4",)"
                                      R"("name":"tide_video_portrait.mp4",)"
                                      R"("targetUrl":"https://store.example.com/tidewater-inn",)"
                                      R"("pknId":"com.example.tidewater","id":"tide-2027-01"}],"time":1798761600})";

std::string WithOrigin(std::string_view text, std::string_view origin) {
    return ReplaceAll(text, "{origin}", origin);
}

// For text known to be JSON, as the result of `ParseJson` is used without a check.
Json Parse(const std::string& text) {
    return *ParseJson(text);
}

std::vector<Json> Lines(const Path& file) {
    std::vector<Json> lines;
    // A journal that does not exist yet counts as one without lines.
    const std::string text = ReadFile(file).value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        // The line break at the end of the journal leaves an empty piece after it.
        if (!line.empty()) lines.push_back(Parse(std::string(line)));
    }
    return lines;
}

class AdRoutes : public AdsBackend {
protected:
    std::string InHouse(const std::string& authorization) {
        const HttpResponse answer = Send("GET", "/api/ads/request", "", authorization);
        EXPECT_EQ(answer.status, 200);
        return answer.body;
    }
    std::string CrossPromotion(std::string_view query = "?appId=hotel-corvessa&os=1") {
        const HttpResponse answer = Send("GET", "/api/camp/get" + std::string(query));
        EXPECT_EQ(answer.status, 200);
        return answer.body;
    }
    std::vector<std::string> AdUrls(const std::string& authorization) {
        std::vector<std::string> urls;
        // Held in a variable because the loop refers into it; a temporary would be gone before the
        // first round.
        const Json campaign = Parse(InHouse(authorization));
        for (const Json& ad : campaign["ads"]) urls.push_back(ad["url"]);
        return urls;
    }
};

TEST_F(AdRoutes, TheInHouseCampaignLeadsToItsCreativesOnTheHostOfTheRequest) {
    const std::string token = Bearer();
    // Compared as text, so a change in the order of the keys or in a number's type would show too.
    EXPECT_EQ(InHouse(token),
              WithOrigin(R"({"id":"house-2027-01","ads":[)"
                         R"({"type":1,"url":"{origin}/creatives/house_icon.png","name":"house_icon.png",)"
                         R"("installLink":"https://store.example.com/lantern-lane-bakery"},)"
                         R"({"type":4,"url":"{origin}/creatives/house_full_portrait.jpg",)"
                         R"("name":"house_full_portrait.jpg",)"
                         R"("installLink":"https://store.example.com/lantern-lane-bakery"},)"
                         R"({"type":6,"url":"{origin}/creatives/house_video_portrait.mp4",)"
                         R"("name":"house_video_portrait.mp4",)"
                         R"("installLink":"https://store.example.com/lantern-lane-bakery"}]})",
                         LOCAL_BACKEND_URL));

    // Each address downloads its file.
    for (const std::string& url : AdUrls(token)) {
        ASSERT_TRUE(url.starts_with(LOCAL_BACKEND_URL)) << url;
        // Only the address is given, without a token: a creative downloads by its link alone.
        const HttpResponse file = backend.Handle({.url = url});
        EXPECT_EQ(file.status, 200) << url;
        EXPECT_EQ(file.body, TestData("creatives/" + url.substr(url.rfind('/') + 1))) << url;
    }

    // Each pair holds the origin of the request and the one its links must carry. The two loopback
    // hosts are kept with their ports, the second in lower case. An empty origin, one with a user
    // part and one of another scheme give way to LOCAL_BACKEND_URL, so a request cannot point the
    // links at a host of its own choosing.
    const std::pair<std::string, std::string_view> origins[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://LocalHost:9", "http://localhost:9"},
        {"", LOCAL_BACKEND_URL},
        {"http://user@evil.example", LOCAL_BACKEND_URL},
        {"gopher://evil.example", LOCAL_BACKEND_URL},
    };
    for (const auto& [given, linked] : origins) {
        origin = given;
        EXPECT_THAT(AdUrls(token), ElementsAre(std::string(linked) + "/creatives/house_icon.png",
                                               std::string(linked) + "/creatives/house_full_portrait.jpg",
                                               std::string(linked) + "/creatives/house_video_portrait.mp4"))
            << given;
    }
}

TEST_F(AdRoutes, TheCrossPromotionAnswersItsKnownAppsAlone) {
    origin = "http://127.0.0.1:8080";
    const std::string tide = WithOrigin(TIDE_CAMPAIGN, origin);
    const Json all = Parse(CrossPromotion());
    EXPECT_EQ(all["code"], 0);
    ASSERT_THAT(all["result"], SizeIs(2));
    EXPECT_EQ(PrintJson(all["result"][0]), tide);
    EXPECT_EQ(all["result"][1]["id"], "orchard-2027-01");
    EXPECT_EQ(all["result"][1]["arrImages"][1]["type"], "5");
    EXPECT_EQ(CrossPromotion("?appId=hotel-corvessa"), PrintJson(all)) << "the system does not matter";

    // A refusal still has status 200, which `CrossPromotion` checks; only the code in the body
    // tells it from a success.
    const std::string refused = R"({"code":1,"result":null})";
    // The app's id must be there and match in case: "Hotel-Corvessa" is not "hotel-corvessa".
    for (const char* query : {"", "?os=1", "?appId=&os=1", "?appId=another-game&os=1", "?appId=Hotel-Corvessa"}) {
        EXPECT_EQ(CrossPromotion(query), refused) << query;
    }

    // The list in the file is the whole list: the app that was known until now is refused, and the
    // new one is answered.
    ReplaceBackendFile(dir / "crosspromo.json", R"({"appKeys": ["another-game"]})");
    EXPECT_EQ(CrossPromotion(), refused);
    EXPECT_EQ(Parse(CrossPromotion("?appId=another-game&os=2"))["code"], 0);

    // A creative's own link and ids stand; what it leaves out comes from its campaign.
    Json campaigns = Parse(TestData("creatives/campaigns.json"));
    campaigns["crossPromotion"][0]["arrImages"][0]["targetUrl"] = "https://store.example.com/tidewater-inn?from=icon";
    ReplaceFile(creatives / "campaigns.json", PrintJson(campaigns));
    const Json image = Parse(CrossPromotion("?appId=another-game"))["result"][0]["arrImages"][0];
    EXPECT_EQ(image["targetUrl"], "https://store.example.com/tidewater-inn?from=icon");
    EXPECT_EQ(image["id"], "tide-2027-01");
}

TEST_F(AdRoutes, TheSdkAdEndpointsTakeItsTokenAndCloseForMaintenance) {
    const std::string token = Bearer();
    // Among these are the bare token, cut after the seven characters of "Bearer ", and the good
    // token with one character too many.
    const std::string refused[] = {"", "Bearer", "Basic abc", token.substr(7), token + "0", "Bearer x.1.y"};
    const std::tuple<std::string, std::string, std::string> calls[] = {
        {"GET", "/api/ads/request", ""},
        {"POST", "/api/ads/interact", R"({"campId": "house-2027-01", "act": 1, "type": 6})"},
        {"GET", "/api/ads/getAdSource?type=6", ""},
    };
    for (const auto& [method, path, body] : calls) {
        for (const std::string& authorization : refused) {
            EXPECT_EQ(Send(method, path, body, authorization).status, 401) << path << " with " << authorization;
        }
        // The good token is tried after the refused ones, on the same call, which shows that the
        // 401 was due to the authorization and not to the request.
        EXPECT_EQ(Send(method, path, body, token).status, 200) << path;
    }
    // Brings the token to an age of exactly 86,400 seconds, at which it no longer holds.
    now += 24 * 3600;
    for (const auto& [method, path, body] : calls) EXPECT_EQ(Send(method, path, body, token).status, 401) << path;

    // Fetched before maintenance begins, so the calls below fail for no other reason than the
    // maintenance.
    const std::string fresh = Bearer();
    ReplaceBackendFile(dir / "sdk.json", R"({"maintenance": true, "maintenanceMessage": "Back at noon"})");
    for (const auto& [method, path, body] : calls) {
        // Maintenance is answered before the token is looked at: a call without one gets 600 as
        // well, not 401.
        for (const std::string& authorization : {fresh, std::string()}) {
            const HttpResponse answer = Send(method, path, body, authorization);
            EXPECT_EQ(answer.status, 600) << path;
            EXPECT_EQ(Parse(answer.body), Json({{"Message", "Back at noon"}})) << path;
        }
    }
    // The cross-promotion is no endpoint of the SDK's, and takes no token.
    EXPECT_EQ(Parse(CrossPromotion())["code"], 0);
    // Nine calls to interact were turned away above: six for their authorization, one for age and
    // two for maintenance. None of them may leave a line in the journal counted below.
    const std::string report =
        R"({"appId":"hotel-corvessa","deviceId":"d","campId":"tide-2027-01","os":1,"act":1,"type":"1"})";
    EXPECT_EQ(Send("POST", "/api/camp/update", report).status, 200);
    // The in-house show of the first round, and the cross-promotion report.
    EXPECT_THAT(Lines(dir / AdReports::JOURNAL), SizeIs(2));
}

TEST_F(AdRoutes, TheAdSourceOfAKindFollowsItsSwitch) {
    const std::string token = Bearer();
    // Gives the body of a success and otherwise the status as text, so one table can hold both
    // kinds of answer.
    const auto source = [&](std::string_view query) {
        const HttpResponse answer = Send("GET", "/api/ads/getAdSource" + std::string(query), "", token);
        return answer.status == 200 ? answer.body : std::to_string(answer.status);
    };
    for (int kind = 1; kind <= 7; ++kind) EXPECT_EQ(source(fmt::format("?type={}", kind)), "0") << kind;

    // Kinds 5 and 7 are not listed here and must still answer "0". In the queries, the type has to
    // be a whole number: "6.0" is refused like "six", and so is a missing or empty one.
    ReplaceBackendFile(dir / "ads.json", R"({"adSource": {"1": 0, "4": 1, "6": 1}})");
    const std::pair<const char*, const char*> cases[] = {
        {"?type=1", "0"}, {"?type=4", "1"},  {"?type=5", "0"},     {"?type=6", "1"},     {"?type=7", "0"},
        {"", "400"},      {"?type=", "400"}, {"?type=six", "400"}, {"?type=6.0", "400"}, {"?kind=6", "400"},
    };
    for (const auto& [query, answer] : cases) EXPECT_EQ(source(query), answer) << query;
    EXPECT_EQ(FindHeader(Send("GET", "/api/ads/getAdSource?type=4", "", token).headers, "Content-Type"), "text/plain");

    // A switch other than 0 or 1, a kind that is no number, and a list in place of an object.
    for (const char* broken : {R"({"adSource": {"6": 2}})", R"({"adSource": {"video": 1}})", R"({"adSource": [1]})"}) {
        ReplaceBackendFile(dir / "ads.json", broken);
        EXPECT_EQ(source("?type=6"), "500") << broken;
        // `source` was called once, so exactly one error is due, and it must name the file to
        // mend.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ads.json"))) << broken;
    }
}

TEST_F(AdRoutes, ReportsAreJournalledAndCounted) {
    const std::string token = Bearer("device-a");
    const std::string userId = SdkUserId("corvessa", "device-a");
    // The second member is a word that the refusal must contain, or null where the report is
    // accepted. Numbers may come as text, as in "4", but not with a space behind them. The last
    // type, 4294967302, is 2^32 + 6: cut to 32 bits it would pass for a 6, so the range has to be
    // checked before any narrowing.
    const std::pair<const char*, const char*> inHouse[] = {
        {R"({"campId":"house-2027-01","act":1,"type":6})", nullptr},
        {R"({"campId":"house-2027-01","act":2,"type":6})", nullptr},
        {R"({"campId":"house-2027-01","act":"1","type":"4"})", nullptr},
        {"", "JSON"},
        {"[1]", "JSON"},
        {R"({"campId":"house-2027-01","act":1,"type":6)", "JSON"},
        {R"({"act":1,"type":6})", "campId"},
        {R"({"campId":"","act":1,"type":6})", "campId"},
        {R"({"campId":7,"act":1,"type":6})", "campId"},
        {R"({"campId":"house-2027-01","act":3,"type":6})", "act"},
        {R"({"campId":"house-2027-01","act":1.5,"type":6})", "act"},
        {R"({"campId":"house-2027-01","type":6})", "act"},
        {R"({"campId":"house-2027-01","act":1,"type":0})", "type"},
        {R"({"campId":"house-2027-01","act":1,"type":8})", "type"},
        {R"({"campId":"house-2027-01","act":1,"type":"6 "})", "type"},
        {R"({"campId":"house-2027-01","act":1,"type":4294967302})", "type"},
    };
    for (const auto& [body, fault] : inHouse) {
        const HttpResponse answer = Send("POST", "/api/ads/interact", body, token);
        EXPECT_EQ(answer.status, fault ? 400 : 200) << body;
        if (fault) EXPECT_THAT(Parse(answer.body)["Message"], HasSubstr(fault)) << body;
        if (!fault) EXPECT_EQ(answer.body, "") << body;
    }

    // The start of a JSON object, left open; the rows that use it add their remaining members and
    // the closing brace.
    const std::string report = R"({"appId":"hotel-corvessa","deviceId":"device-a","campId":"tide-2027-01",)";
    // The system must be given and be 1 or 2, and the app must be a known one; the device's id may
    // not be missing either.
    const std::pair<std::string, int> crossPromotion[] = {
        {report + R"("os":1,"act":2,"type":"1"})", 200},
        {report + R"("os":2,"act":1,"type":1})", 200},
        {report + R"("os":3,"act":1,"type":1})", 400},
        {report + R"("act":1,"type":1})", 400},
        {report + R"("os":1,"act":0,"type":1})", 400},
        {report + R"("os":1,"act":1,"type":"x"})", 400},
        {R"({"appId":"another-game","deviceId":"d","campId":"c","os":1,"act":1,"type":1})", 400},
        {R"({"deviceId":"d","campId":"c","os":1,"act":1,"type":1})", 400},
        {R"({"appId":"hotel-corvessa","campId":"c","os":1,"act":1,"type":1})", 400},
        {"not json", 400},
    };
    for (const auto& [body, status] : crossPromotion) {
        const HttpResponse answer = Send("POST", "/api/camp/update", body);
        EXPECT_EQ(answer.status, status) << body;
        if (status == 200) EXPECT_EQ(answer.body, R"({"code":0})");
    }

    // The clock does not move in this test, so one text serves for all the lines.
    const std::string time = BackendTimeText(now);
    const auto house = [&](int act, int type) {
        return Json{{"time", time}, {"source", "inHouse"}, {"campId", "house-2027-01"},
                    {"act", act},   {"type", type},        {"userId", userId}};
    };
    // The act comes first and the system second. The type is the number 1 in both lines, though
    // one of the reports sent it as text.
    const auto tide = [&](int act, int os) {
        return Json{{"time", time}, {"source", "crossPromotion"}, {"campId", "tide-2027-01"}, {"act", act},
                    {"type", 1},    {"appId", "hotel-corvessa"},  {"deviceId", "device-a"},   {"os", os}};
    };
    // Of the 26 reports sent, the five accepted ones are here in the order of their arrival, and
    // the refused ones have left nothing.
    EXPECT_THAT(Lines(dir / AdReports::JOURNAL),
                ElementsAre(house(1, 6), house(2, 6), house(1, 4), tide(2, 1), tide(1, 2)));
    // Act 1 counts as a show and act 2 as a click, for each type of each campaign. The in-house
    // type 4 was shown once and never clicked, so its clicks stand at 0 rather than being left
    // out. The two systems of the cross-promotion are counted together.
    EXPECT_EQ(Parse(ReadRequiredFile(dir / AdReports::COUNTS)), Parse(R"({
        "inHouse": {"house-2027-01": {"6": {"shows": 1, "clicks": 1}, "4": {"shows": 1, "clicks": 0}}},
        "crossPromotion": {"tide-2027-01": {"1": {"shows": 1, "clicks": 1}}}})"));
}

TEST_F(AdRoutes, TheJournalOfReportsKeepsItsNewestPart) {
    std::string old;
    // Leaves at most 100 bytes free below the limit, so that one more report makes the journal
    // shed old lines.
    for (int i = 0; old.size() < AdReports::JOURNAL_BYTES - 100; ++i) old += fmt::format(R"({{"old":{}}})", i) + "\n";
    ReplaceBackendFile(dir / AdReports::JOURNAL, old);
    ASSERT_EQ(Send("POST", "/api/ads/interact", R"({"campId":"house-2027-01","act":1,"type":6})", Bearer()).status,
              200);

    const std::vector<Json> lines = Lines(dir / AdReports::JOURNAL);
    const std::string kept = ReadRequiredFile(dir / AdReports::JOURNAL);
    EXPECT_LE(kept.size(), AdReports::JOURNAL_BYTES);
    // About half of the journal must remain: dropping everything old would also meet the limit,
    // but lose the reports still worth reading.
    EXPECT_GT(kept.size(), AdReports::JOURNAL_BYTES / 2 - 100);
    // The first line is still a whole old report, so the cut falls between two lines, and the
    // newest report stands last.
    EXPECT_TRUE(lines.front().contains("old"));
    EXPECT_EQ(lines.back()["campId"], "house-2027-01");
}

TEST_F(AdRoutes, CreativesThatAreNotThereAreLeftOut) {
    const std::string token = Bearer();
    // The in-house campaign loses one creative of three and goes on with the others, while the
    // tide campaign loses both of the creatives it has.
    std::filesystem::remove(creatives / "house_icon.png");
    std::filesystem::remove(creatives / "tide_icon.png");
    std::filesystem::remove(creatives / "tide_video_portrait.mp4");
    EXPECT_THAT(AdUrls(token),
                ElementsAre(HasSubstr("house_full_portrait.jpg"), HasSubstr("house_video_portrait.mp4")));
    const Json promoted = Parse(CrossPromotion())["result"];
    ASSERT_THAT(promoted, SizeIs(1)) << "a campaign without creatives goes";
    EXPECT_EQ(promoted[0]["id"], "orchard-2027-01");

    // A name that could lead out of the folder counts as missing.
    Json campaigns = Parse(TestData("creatives/campaigns.json"));
    // This picture was not removed above, so only the form of its name can rule it out.
    campaigns["inHouse"]["ads"] = Json::array({{{"type", 1}, {"name", "../creatives/house_full_portrait.jpg"}}});
    ReplaceFile(creatives / "campaigns.json", PrintJson(campaigns));
    EXPECT_EQ(InHouse(token), "") << "a campaign without creatives is none";

    // First the list goes and then the whole folder. Neither is an error: the in-house answer is
    // empty, and the cross-promotion keeps code 0 with an empty list, unlike the code 1 of an
    // unknown app.
    std::filesystem::remove(creatives / "campaigns.json");
    EXPECT_EQ(InHouse(token), "");
    EXPECT_EQ(CrossPromotion(), R"({"code":0,"result":[]})");
    std::filesystem::remove_all(creatives);
    EXPECT_EQ(InHouse(token), "");
    EXPECT_EQ(CrossPromotion(), R"({"code":0,"result":[]})");
}

TEST_F(AdRoutes, ABrokenFileOfCampaignsGives500AndItsReason) {
    const std::string token = Bearer();
    // Types differ between the two sections: the in-house ones must be numbers and those of the
    // cross-promotion text, so "1" fails in the first and 1 in the second. The other rows have a
    // type out of range, a campaign without an id, an object in place of the list, and text that
    // is no JSON.
    const char* broken[] = {
        R"({"inHouse": {"id": "h", "ads": [{"type": 9, "name": "house_icon.png"}]}})",
        R"({"inHouse": {"id": "h", "ads": [{"type": "1", "name": "house_icon.png"}]}})",
        R"({"inHouse": {"ads": [{"type": 1, "name": "house_icon.png"}]}})",
        R"({"crossPromotion": [{"id": "t", "arrImages": [{"type": 1, "name": "tide_icon.png"}]}]})",
        R"({"crossPromotion": [{"id": "t", "arrImages": [{"type": "0", "name": "tide_icon.png"}]}]})",
        R"({"crossPromotion": {}})",
        "{",
    };
    for (const char* text : broken) {
        ReplaceFile(creatives / "campaigns.json", text);
        // Both routes are asked for each text, since a fault in either section fails the two of
        // them.
        EXPECT_EQ(Send("GET", "/api/ads/request", "", token).status, 500) << text;
        EXPECT_EQ(Send("GET", "/api/camp/get?appId=hotel-corvessa").status, 500) << text;
        // One error for each of the two requests.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("campaigns.json"), HasSubstr("campaigns.json"))) << text;
    }
}

}  // namespace
}  // namespace corvessa
