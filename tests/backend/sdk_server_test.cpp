/*
 * Starts a BackendServer on a scratch folder and talks to it through an HTTP client, so that
 * addresses, status codes, bodies and written files are tested together. Both tests log in early,
 * because the access token in that answer becomes the bearer header of later calls. The served
 * folder is the state they share with the server: a test puts sdk.json or the creatives there and
 * reads back the event log, the secret and the ad counts.
 */
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/server/backend_server.h"
#include "engine/base/strings.h"
#include "engine/storage/json.h"
#include "support/runtime_test.h"
#include "support/test_data.h"

namespace corvessa {
namespace {

using SdkServer = RuntimeTest;

TEST_F(SdkServer, AnswersTheSdkOverARealSocket) {
    const TemporaryFolder served;
    ReplaceFile(served.path() / "sdk.json", R"({"development": true})");
    // The test itself does not create this creatives folder, and none of its requests asks for a
    // file from it.
    const BackendServer server(served.path(), served.path() / "creatives");
    httplib::Client client(server.Url());

    const auto config = client.Get("/api/config?appId=corvessa&deviceId=lab-device&platform=1");
    // httplib's result is empty when no answer arrived at all, so this has to hold before anything
    // dereferences it.
    ASSERT_TRUE(config);
    EXPECT_EQ(ParseJson(config->body)->at("environment"), 1);

    const auto login =
        client.Post("/api/auth/login", R"({"appId": "corvessa", "deviceId": "lab-device", "version": "1.0", "os": 1})",
                    "application/json");
    ASSERT_TRUE(login);
    ASSERT_EQ(login->status, 200);
    const std::string token = ParseJson(login->body)->at("accessToken");

    // The same address is asked twice, first without the header and then with it, so the token
    // alone turns 401 into 200.
    const auto unauthorised = client.Get("/api/giftcode/sdk/check/WELCOME");
    ASSERT_TRUE(unauthorised);
    EXPECT_EQ(unauthorised->status, 401);

    const httplib::Headers bearer = {{"Authorization", "Bearer " + token}};
    const auto gift = client.Get("/api/giftcode/sdk/check/WELCOME", bearer);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->status, 200);
    EXPECT_EQ(ParseJson(gift->body)->at("code"), 0);

    // The body is a list, here of one event. It is sent with a space after the colon and looked
    // for in the file without one, so the log holds the event written out anew, not the bytes
    // received.
    const auto batch = client.Post("/api/analytic/log/eventbatch", bearer,
                                   R"([{"eventName": "level_log", "parameters": {}}])", "application/json");
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->status, 200);
    EXPECT_THAT(ReadRequiredFile(served.path() / "sdk_events.jsonl"), testing::HasSubstr(R"("eventName":"level_log")"));

    // The file changes while the server runs, so the new setting has to count without a restart.
    // Even a valid token then gets 600.
    ReplaceFile(served.path() / "sdk.json", R"({"maintenance": true})");
    const auto closed = client.Post("/api/user/set", bearer, R"({"lang": "en"})", "application/json");
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->status, 600);
}

TEST_F(SdkServer, AnswersTheAdsOverARealSocketWithAddressesThatLeadBackToIt) {
    const TemporaryFolder served;
    const Path creatives = served.path() / "creatives";
    // The target does not exist yet, so copy creates it. Without the recursive option it takes the
    // files directly in the folder, not those in folders below.
    std::filesystem::copy(TestDataPath("creatives"), creatives);
    const BackendServer server(served.path(), creatives);
    httplib::Client client(server.Url());
    const auto login = client.Post("/api/auth/login", R"({"appId": "corvessa", "deviceId": "d", "version": "1.0"})",
                                   "application/json");
    ASSERT_TRUE(login);
    const httplib::Headers bearer = {
        {"Authorization", "Bearer " + ParseJson(login->body)->at("accessToken").get<std::string>()}};

    const auto campaign = client.Get("/api/ads/request", bearer);
    ASSERT_TRUE(campaign);
    ASSERT_EQ(campaign->status, 200);
    // A copy, because the parsed document is a temporary that is gone after this line; a reference
    // into it would dangle.
    const Json ads = ParseJson(campaign->body)->at("ads");
    ASSERT_EQ(ads.size(), 3);
    for (const Json& ad : ads) {
        const std::string url = ad["url"];
        // This has to stop the test on a mismatch, since the next line cuts the server's own
        // address off the front and asks for the path that is left.
        ASSERT_EQ(url, server.Url() + "/creatives/" + ad["name"].get<std::string>());
        const auto file = client.Get(url.substr(server.Url().size()));
        ASSERT_TRUE(file);
        EXPECT_EQ(file->status, 200);
        EXPECT_EQ(file->body, TestData("creatives/" + ad["name"].get<std::string>())) << url;
    }
    EXPECT_EQ(client.Get("/creatives/house_icon.png")->get_header_value("Content-Type"), "image/png");
    // The folder of creatives lies in the backend's, beside the secret that signs the tokens.
    const std::string secret = ParseJson(ReadRequiredFile(served.path() / "sdk_secret.json"))->at("secret");
    // Three ways out of the folder: encoded dots and slash, plain dots, and an absolute path,
    // which would replace the folder if the two were joined as std::filesystem paths.
    const std::string escapes[] = {"/creatives/%2e%2e%2fsdk_secret.json", "/creatives/../sdk_secret.json",
                                   "/creatives/" + PercentEncode((served.path() / "sdk_secret.json").string())};
    for (const std::string& escape : escapes) {
        const auto refused = client.Get(escape);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 404) << escape;
        EXPECT_THAT(refused->body, testing::Not(testing::HasSubstr(secret))) << escape;
    }

    // A client that names the host otherwise is led back to it, if the name is a plain one.
    const std::string port = server.Url().substr(server.Url().rfind(':') + 1);
    // Each pair is the Host header sent and the origin expected in the answer. A name with a
    // slash, a question mark or an at sign would change where an address built from it leads, so
    // those fall back to the server's own address.
    const std::pair<std::string, std::string> hosts[] = {
        {"localhost:" + port, "http://localhost:" + port},
        {"evil.example/x?", server.Url()},
        {"user@evil.example", server.Url()},
    };
    for (const auto& [host, origin] : hosts) {
        const auto promoted = client.Get("/api/camp/get?appId=hotel-corvessa&os=1", {{"Host", host}});
        ASSERT_TRUE(promoted);
        EXPECT_EQ(ParseJson(promoted->body)->at("result").at(0).at("arrImages").at(0).at("url"),
                  origin + "/creatives/tide_icon.png")
            << host;
    }

    // The show is sent with act 1 and the tap below with act 2. The type comes as a number here
    // and as a string there, and both end up as string keys in the counts.
    const auto shown =
        client.Post("/api/ads/interact", bearer, R"({"campId":"house-2027-01","act":1,"type":6})", "application/json");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->status, 200);
    const auto tapped =
        client.Post("/api/camp/update",
                    R"({"appId":"hotel-corvessa","deviceId":"d","campId":"tide-2027-01","os":1,"act":2,"type":"1"})",
                    "application/json");
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->status, 200);
    // The whole text is compared, so the order of members counts as well: shows stands before
    // clicks, which is not alphabetical.
    EXPECT_EQ(ParseJson(ReadRequiredFile(served.path() / "ad_report_counts.json"))->dump(),
              R"({"inHouse":{"house-2027-01":{"6":{"shows":1,"clicks":0}}},)"
              R"("crossPromotion":{"tide-2027-01":{"1":{"shows":0,"clicks":1}}}})");
}

}  // namespace
}  // namespace corvessa
