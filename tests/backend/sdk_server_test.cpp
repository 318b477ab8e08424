#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/server/backend_server.h"
#include "engine/storage/json.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using SdkServer = RuntimeTest;

TEST_F(SdkServer, AnswersTheSdkOverARealSocket) {
    const TemporaryFolder served;
    ReplaceFile(served.path() / "sdk.json", R"({"development": true})");
    const BackendServer server(served.path(), served.path() / "creatives");
    httplib::Client client(server.Url());

    const auto config = client.Get("/api/config?appId=corvessa&deviceId=lab-device&platform=1");
    ASSERT_TRUE(config);
    EXPECT_EQ(ParseJson(config->body)->at("environment"), 1);

    const auto login =
        client.Post("/api/auth/login", R"({"appId": "corvessa", "deviceId": "lab-device", "version": "1.0", "os": 1})",
                    "application/json");
    ASSERT_TRUE(login);
    ASSERT_EQ(login->status, 200);
    const std::string token = ParseJson(login->body)->at("accessToken");

    const auto unauthorised = client.Get("/api/giftcode/sdk/check/WELCOME");
    ASSERT_TRUE(unauthorised);
    EXPECT_EQ(unauthorised->status, 401);

    const httplib::Headers bearer = {{"Authorization", "Bearer " + token}};
    const auto gift = client.Get("/api/giftcode/sdk/check/WELCOME", bearer);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->status, 200);
    EXPECT_EQ(ParseJson(gift->body)->at("code"), 0);

    const auto batch = client.Post("/api/analytic/log/eventbatch", bearer,
                                   R"([{"eventName": "level_log", "parameters": {}}])", "application/json");
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->status, 200);
    EXPECT_THAT(ReadRequiredFile(served.path() / "sdk_events.jsonl"), testing::HasSubstr(R"("eventName":"level_log")"));

    ReplaceFile(served.path() / "sdk.json", R"({"maintenance": true})");
    const auto closed = client.Post("/api/user/set", bearer, R"({"lang": "en"})", "application/json");
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->status, 600);
}

}  // namespace
}  // namespace corvessa
