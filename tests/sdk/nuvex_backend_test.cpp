/*
 * Runs one player's session end to end: log in, send ten analytics events, then redeem the same
 * gift code twice. The fixture points the SDK's hosts at the local server before the login. Later
 * steps rely on that login, and they wait with RealUntil because answers arrive over a real
 * connection.
 */
#include "backend/server/backend_server.h"
#include "engine/storage/files.h"
#include "lab/temporary_folder.h"
#include "sdk/nuvex_analytics.h"
#include "sdk/nuvex_fixture.h"
#include "sdk/nuvex_user.h"

namespace corvessa::nuvex_test {
namespace {

/// The SDK against the game's own local backend, served on 127.0.0.1 and reached through libcurl.
class NuvexWithBackend : public NuvexFixture {
protected:
    NuvexWithBackend() {
        // The earlier hook is kept and run first, so the addresses set here win over its own.
        driver_.options().adjustSetup = [this, earlier = driver_.options().adjustSetup](RuntimeSetup& setup) {
            if (earlier) earlier(setup);
            for (const char* name : {"domainNuvexConfig", "domainNuvex", "domainSSO", "domainGame", "domainAds"}) {
                setup.settings.Set(name, server.Url());
            }
        };
        driver_.Restart();
    }

    // Declared before the server, which takes its paths from this folder when it is constructed.
    TemporaryFolder served;
    BackendServer server{served.path(), served.path() / "creatives"};
};

TEST_F(NuvexWithBackend, LogsInSendsABatchAndRedeemsAGiftCodeOnce) {
    NuvexCore& core = MakeCore();
    core.Init(NuvexEnvironment::Production);
    ASSERT_TRUE(RealUntil([&] { return core.IsLoggedIn(); }));

    for (int i = 1; i <= 10; ++i)
        NuvexAnalytics::LogEvent(fmt::format("level_log_{}", i), {{"level", std::int64_t(i)}});
    ASSERT_TRUE(RealUntil([&] {
        // The file may not exist yet, so an empty result just means waiting on.
        const auto stored = ReadFile(served.path() / "sdk_events.jsonl");
        return stored && stored->find("level_log_10") != std::string::npos;
    })) << "the batch of ten reaches the backend";

    std::vector<std::string> gifts, refusals;
    const auto redeem = [&] {
        ValidatorGiftCode::RedeemGiftCode(
            "welcome", [&](std::string gift) { gifts.push_back(std::move(gift)); },
            [&](std::string refusal) { refusals.push_back(std::move(refusal)); });
    };
    redeem();
    // Counting both lists ends the wait on either outcome, and the next check then tells which one
    // came.
    ASSERT_TRUE(RealUntil([&] { return gifts.size() + refusals.size() == 1; }));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_THAT(gifts.front(), HasSubstr("gem"));
    redeem();
    ASSERT_TRUE(RealUntil([&] { return gifts.size() + refusals.size() == 2; }));
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals.front(), "You have already used this giftcode");
}

}  // namespace
}  // namespace corvessa::nuvex_test
