#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/local_backend.h"
#include "engine/storage/json.h"
#include "support/runtime_test.h"
#include "support/test_data.h"

namespace corvessa {

/// A local backend whose creatives are a copy of tests/data/creatives, free to change, on a clock of its own.
class AdsBackend : public RuntimeTest {
protected:
    AdsBackend() { std::filesystem::copy(TestDataPath("creatives"), creatives); }

    HttpResponse Send(std::string method, const std::string& path, std::string body = {},
                      std::string authorization = {}) {
        HttpRequest request{.method = std::move(method), .url = origin + path, .body = std::move(body)};
        request.headers.emplace_back("Content-Type", "application/json");
        if (!authorization.empty()) request.headers.emplace_back("Authorization", std::move(authorization));
        return backend.Handle(request);
    }

    /// "Bearer <token>" from a login of the device.
    std::string Bearer(std::string_view device = "device-a") {
        const HttpResponse answer =
            Send("POST", "/api/auth/login",
                 PrintJson(Json{{"appId", "corvessa"}, {"deviceId", device}, {"version", "1.0"}}));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return "Bearer " + ParseJson(answer.body)->at("accessToken").get<std::string>();
    }

    Path dir = folder.path() / "local-backend";
    Path creatives = folder.path() / "creatives";
    /// Where the requests go, as the game's embedded client sends them.
    std::string origin = std::string(LOCAL_BACKEND_URL);
    double now = 1'800'000'000;
    LocalBackend backend{dir, creatives, [this] { return now; }};
};

}  // namespace corvessa
