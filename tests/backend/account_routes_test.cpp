/*
 * Signs users in against a local backend and checks who may read, write and remove which database
 * node. Signing in takes two steps: a name is exchanged for a platform token, and that token for a
 * user id and an id token, which opens the user's own node. `SignIn` runs both steps, and `Send`
 * puts a token into the request.
 */
#include "backend/account_routes.h"

#include <nlohmann/json.hpp>

#include "backend/local_backend.h"
#include "engine/storage/json.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// The local backend's sign-in and database, on a clock that the test moves.
class AccountRoutesTest : public RuntimeTest {
protected:
    // An empty token sends no Authorization header at all, rather than one with nothing after
    // "Bearer".
    HttpResponse Send(std::string method, std::string path, std::string body = {}, const std::string& token = {}) {
        HttpRequest request{.method = std::move(method), .url = "http://h" + path, .body = std::move(body)};
        if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
        return backend.Handle(request);
    }

    static std::string Member(const HttpResponse& response, const char* name) {
        return ParseJson(response.body)->at(name).get<std::string>();
    }

    std::string PlatformToken(const std::string& name) {
        return Member(Send("POST", "/api/sign-in/platform", PrintJson(Json{{"name", name}})), "accessToken");
    }

    /// The user and id token that a name signs in as.
    std::pair<std::string, std::string> SignIn(const std::string& name) {
        const HttpResponse answer =
            Send("POST", "/api/auth/sign-in", R"({"provider":"facebook"})", PlatformToken(name));
        EXPECT_EQ(answer.status, 200) << answer.body;
        return {Member(answer, "userId"), Member(answer, "idToken")};
    }

    // The backend's clock reads this anew at each call, so a test ages its tokens by changing it.
    double now = 1.8e9;
    Path dir = folder.path() / "backend";
    // Stands after `dir` because members are built in the order of their declaration, and this one
    // takes `dir`.
    LocalBackend backend{dir, folder.path() / "creatives", [this] { return now; }};
};

TEST_F(AccountRoutesTest, TheSameNameSignsInAsTheSameUserOnEveryDevice) {
    const auto [user, token] = SignIn("Alice");
    EXPECT_EQ(user, AccountUserId("Alice"));
    // Neither case nor outer spaces make another user.
    EXPECT_EQ(SignIn("  alice ").first, user);
    EXPECT_NE(SignIn("Alicia").first, user);
    // The user id ignores case, but the display name keeps the capital letter.
    EXPECT_EQ(
        Member(Send("POST", "/api/auth/sign-in", R"({"provider":"facebook"})", PlatformToken("Alice")), "displayName"),
        "Alice");
}

TEST_F(AccountRoutesTest, ANodeHoldsAJsonValueUntilItIsRemoved) {
    const auto [user, token] = SignIn("bob");
    const std::string node = "/api/database/" + user;
    EXPECT_EQ(Send("GET", node, {}, token).body, "null") << "an account without a copy";
    EXPECT_EQ(Send("PUT", node, R"({"gem":7,"levels":[]})", token).status, 200);
    EXPECT_EQ(*ParseJson(Send("GET", node, {}, token).body), *ParseJson(R"({"gem":7,"levels":[]})"));
    EXPECT_EQ(Send("PUT", node, "not json", token).status, 400);
    // The refused write has left the earlier value whole.
    EXPECT_EQ(*ParseJson(Send("GET", node, {}, token).body), *ParseJson(R"({"gem":7,"levels":[]})"));
    EXPECT_EQ(Send("DELETE", node, {}, token).status, 200);
    EXPECT_EQ(Send("GET", node, {}, token).body, "null");
    EXPECT_FALSE(std::filesystem::exists(dir / "accounts" / (user + ".json")));
    EXPECT_EQ(Send("DELETE", node, {}, token).status, 200) << "removing nothing is no fault";
}

TEST_F(AccountRoutesTest, AUserReachesOnlyTheirOwnNodeAndOnlyWithTheRightKindOfToken) {
    const auto [carol, carolToken] = SignIn("carol");
    const auto [dave, daveToken] = SignIn("dave");
    Send("PUT", "/api/database/" + dave, R"({"gem":1})", daveToken);
    // Signs in with the clock set back two days and then restores it, so the token is 172,800
    // seconds old when the cases use it.
    const std::string expired = [this] {
        const double before = now;
        now -= 2 * 24 * 3600;
        std::string token = SignIn("carol").second;
        now = before;
        return token;
    }();
    // A token that does not hold gives 401; one that holds, but for another user's node, gives
    // 403. For the changed signature the last character becomes '0', or '1' where it was '0'
    // already, so that it surely differs.
    const struct {
        const char* what;
        std::string method, path, token;
        int status;
    } cases[] = {
        {"no token", "GET", "/api/database/" + carol, "", 401},
        {"another's node", "GET", "/api/database/" + dave, carolToken, 403},
        {"writing another's node", "PUT", "/api/database/" + dave, carolToken, 403},
        {"removing another's node", "DELETE", "/api/database/" + dave, carolToken, 403},
        {"a made-up path", "GET", "/api/database/..%2F..%2Fsdk_secret", carolToken, 403},
        {"a platform token for the database", "GET", "/api/database/" + carol, PlatformToken("carol"), 401},
        {"a signature changed", "GET", "/api/database/" + carol,
         carolToken.substr(0, carolToken.size() - 1) + (carolToken.back() == '0' ? "1" : "0"), 401},
        {"an expired token", "GET", "/api/database/" + carol, expired, 401},
    };
    for (const auto& c : cases) {
        // The same body goes with each case, so a write let through by mistake would turn dave's 1
        // into 99 in the check below.
        EXPECT_EQ(Send(c.method, c.path, R"({"gem":99})", c.token).status, c.status) << c.what;
    }
    EXPECT_EQ(*ParseJson(Send("GET", "/api/database/" + dave, {}, daveToken).body), *ParseJson(R"({"gem":1})"));
    EXPECT_EQ(Send("POST", "/api/auth/sign-in", R"({"provider":"facebook"})", carolToken).status, 401)
        << "an id token is no platform token";
}

TEST_F(AccountRoutesTest, APlatformLogInNeedsAPlainNameOfFortyCharactersAtMost) {
    // Forty characters pass and forty-one do not. Blanks alone, a line break, a number as the name
    // and a body that is no object are refused as well.
    const struct {
        Json body;
        int status;
    } cases[] = {
        {{{"name", "Erin"}}, 200},
        {{{"name", std::string(40, 'e')}}, 200},
        {{{"name", std::string(41, 'e')}}, 400},
        {{{"name", "   "}}, 400},
        {{{"name", "a\nb"}}, 400},
        {{{"name", 5}}, 400},
        {Json::array(), 400},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Send("POST", "/api/sign-in/platform", PrintJson(c.body)).status, c.status) << PrintJson(c.body);
    }
    // The platform token is a good one, so the 400 is due to the provider.
    EXPECT_EQ(Send("POST", "/api/auth/sign-in", R"({"provider":"apple"})", PlatformToken("erin")).status, 400);
}

}  // namespace
}  // namespace corvessa
