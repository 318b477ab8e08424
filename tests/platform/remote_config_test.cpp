/*
 * Follows remote values from a JSON file through a fetch to their activation, first with the
 * backend inside the runtime and at the end with a BackendServer over a socket. A fetch alone
 * changes no value that the game reads; Activate does, and the activated values are kept in a file
 * for the next run. Fetch returns the fault as text, so success and failure are compared in the
 * same way.
 */
#include "backend/server/backend_server.h"
#include "platform/http_hosted_backend.h"
#include "support/outside_services.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Pair;

class RemoteConfigs : public RuntimeTest {
protected:
    static RemoteConfig& config() { return Service<RemoteConfig>(); }

    /// The fault, or "fine".
    std::string Fetch() {
        const auto result = config().Fetch();
        // The result may not be there at once, even from the local backend: it arrives while the
        // runtime is stepped.
        EXPECT_FALSE(result.Ready());
        EXPECT_TRUE(driver.RunUntil([&result] { return result.Ready(); }));
        return result.Value().fault.value_or("fine");
    }

    void FetchAndActivate(std::string_view file) {
        WriteRemoteConfig(folder.path(), file);
        EXPECT_EQ(Fetch(), "fine");
        config().Activate();
    }
};

TEST_F(RemoteConfigs, AnyJsonValueArrivesAsItsText) {
    // A text arrives without its quotes, an object as compact JSON with its keys in their own
    // order, and a null leaves no value at all.
    FetchAndActivate(R"({"a": "text", "b": {"z": 1, "y": [2]}, "c": 2.5, "d": true, "e": null})");
    EXPECT_THAT(config().AllValues(),
                ElementsAre(Pair("a", "text"), Pair("b", R"({"z":1,"y":[2]})"), Pair("c", "2.5"), Pair("d", "true")));
    EXPECT_TRUE(config().Boolean("d"));
    EXPECT_FALSE(config().Boolean("a"));
}

TEST_F(RemoteConfigs, ValuesCountOnceActivatedAndOutlastTheRun) {
    FetchAndActivate(R"({"a": "old"})");
    driver.Restart();
    config().ResetDefaults({{"a", "default"}, {"b", "default"}});
    // With its files gone the backend still answers, but with no values. Until that answer is
    // activated "a" stays "old"; afterwards it falls back to its default.
    std::filesystem::remove_all(folder.path() / "local-backend");
    EXPECT_EQ(Fetch(), "fine");
    EXPECT_THAT(config().AllValues(), ElementsAre(Pair("a", "old"), Pair("b", "default")));

    config().Activate();
    EXPECT_EQ(config().Text("a"), "default");
    driver.Restart();
    // The last activated set was empty, and defaults do not outlast a restart, so nothing is left.
    EXPECT_THAT(config().AllValues(), IsEmpty());
}

TEST_F(RemoteConfigs, AFailedFetchLeavesTheValues) {
    FetchAndActivate(R"({"a": "old"})");
    // The first is no JSON at all, the second is valid but not an object; the backend answers both
    // with an error.
    for (const char* broken : {"{", "[]"}) {
        WriteRemoteConfig(folder.path(), broken);
        EXPECT_EQ(Fetch(), "HTTP status 500");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("remote_config.json: ")));
    }
    driver.device().reachable = false;
    EXPECT_EQ(Fetch(), "the network is unreachable");
    // After failed fetches there is nothing new to activate, and this must not put an empty set in
    // place of the last good one.
    config().Activate();
    EXPECT_EQ(config().Text("a"), "old");
}

TEST_F(RemoteConfigs, DamageToTheKeptValuesOrAFullDiskStopsNothing) {
    // The closing brace is missing, so the kept values cannot be read back and the runtime has to
    // start without them.
    ReplaceFile(folder.path() / HttpRemoteConfig::FILE_NAME, R"({"a": 1)");
    driver.Restart();
    // From here on the runtime's writes fail: the new values count in this run although they
    // cannot be kept, which is the one error logged.
    files.FailAfter(0);
    FetchAndActivate(R"({"a": "new"})");
    EXPECT_EQ(config().Text("a"), "new");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
}

TEST_F(RemoteConfigs, AHostInTheSettingsIsAskedOverARealSocket) {
    const TemporaryFolder served;
    ReplaceFile(served.path() / "remote_config.json", R"({"from": "the sérver"})");
    auto server = std::make_unique<BackendServer>(served.path(), served.path() / "creatives");
    // The address is copied into the function, which runs at the restart and so does not depend on
    // the server object.
    driver.options().adjustSetup = [host = server->Url() + "/"](RuntimeSetup& setup) {
        setup.settings.Set("remoteConfigHost", host);
    };
    driver.Restart();
    // The local file and the served one hold different texts, so the value tells which was asked;
    // its accented letter shows that text beyond ASCII arrives intact.
    FetchAndActivate(R"({"from": "inside"})");
    EXPECT_EQ(config().Text("from"), "the sérver");

    const auto refusal = Service<HttpClient>().Send({"POST", server->Url() + "/api/remote-config?a=b", {}, "{}"});
    ASSERT_TRUE(driver.RunUntil([&refusal] { return refusal.Ready(); }));
    // The refusal is of the method, so the path was recognised in spite of its query.
    EXPECT_EQ(refusal.Value().status, 405);
    EXPECT_EQ(FindHeader(refusal.Value().headers, "Content-Type"), "application/json");

    // With the server gone the fetch must still end, with the failed connection as its fault.
    server.reset();
    EXPECT_THAT(Fetch(), HasSubstr("connect"));
}

}  // namespace
}  // namespace corvessa
