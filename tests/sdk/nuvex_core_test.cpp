/*
 * Drives the SDK core against a scripted HTTP backend: each test puts an answer on a path,
 * triggers a request, runs frames until something observable happens, then takes the recorded
 * requests to check them. The tests cover configuration, login, error routing, event batches, the
 * single shared instance, multipart forms and decoding. Waits use either the driver's hand-moved
 * clock or real time, and taking a path's requests clears its count, so later counts start from
 * zero. Logged errors are collected with TakeErrors.
 */
#include "sdk/nuvex_core.h"

#include "sdk/nuvex_fixture.h"

namespace corvessa::nuvex_test {
namespace {

class Nuvex : public NuvexFixture {};

TEST_F(Nuvex, ConfigurationAndLoginCarryWhatTheBackendExpects) {
    backend.Put("/api/config", {200, R"({"environment":1,"data":"x"})"});
    // Three login fields are put to use below: the token is cleaned, the clock starts at
    // 3000000000 ticks (300 seconds at 10000000 ticks a second), and batches go out at three
    // events.
    backend.Put("/dev/api/auth/login",
                {200, R"({"accessToken":" tok en-1\tx ","utcTime":3000000000,"logBatchSize":3})"});
    NuvexCore& core = MakeCore();
    std::optional<ConfigResponse> config;
    core.GetConfig([&](const ConfigResponse& answer) { config = answer; });
    ASSERT_TRUE(driver_.RunUntil([&] { return config.has_value(); }, 5));
    EXPECT_EQ(config->environment, NuvexEnvironment::Development);
    const auto configs = backend.Take("/api/config");
    ASSERT_EQ(configs.size(), 1);
    EXPECT_EQ(configs[0].method, "GET");
    EXPECT_EQ(configs[0].contentType, "application/json");
    EXPECT_EQ(configs[0].authorization, "");
    const std::string device = Service<Device>().UniqueId();
    // The ampersand in the app id must be escaped as %26, or the query would split there. In the
    // JSON body of the login it stays as it is.
    EXPECT_THAT(backend.RawTargets()[0], testing::StartsWith("/api/config?appId=app%261&deviceId="));
    EXPECT_THAT(backend.RawTargets()[0], testing::EndsWith("&platform=1"));

    core.Init(config->environment);
    ASSERT_TRUE(driver_.RunUntil([&] { return core.IsLoggedIn(); }, 5));
    EXPECT_EQ(backend.Count(LOGIN), 0) << "the development host stands for the sign-on host";
    const auto logins = backend.Take("/dev/api/auth/login");
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins[0].body, R"({"appId":"app&1","deviceId":")" + device + R"(","version":")" +
                                  std::string(AppInfo::Version()) +
                                  R"(","os":1,"pkName":"hotel-corvessa","sdkVersion":"1.1.3.0"})");
    // The login answer overwrites the shared constant, so the batch size holds for code outside
    // this core too.
    EXPECT_EQ(Constants::Current().LogBatchSize, 3);
    // Spaces go from the token, a tab stays; the server's clock carries on from its answer.
    for (int i = 0; i < 5; ++i) core.AddLogRequestToQueue(Numbered(i));
    // Five events with a batch size of three make one request holding e0 to e2, and e3 and e4 stay
    // queued.
    ASSERT_TRUE(RealUntil([&] { return backend.Count("/dev" + std::string(BATCH)) == 1; }));
    const auto batch = backend.Take("/dev" + std::string(BATCH));
    EXPECT_EQ(batch[0].authorization, "Bearer token-1\tx");
    EXPECT_EQ(batch[0].body, R"([{"eventName":"e0","parameters":{"i":"0"}},{"eventName":"e1","parameters":{"i":"1"}},)"
                             R"({"eventName":"e2","parameters":{"i":"2"}}])");
    EXPECT_EQ(core.QueuedEvents(), 2);
    const double at = Time::RealNow();
    driver_.clock().Advance(300);
    driver_.Step();
    // Both readings are cut to whole seconds before they are subtracted, so going from 12.7 to
    // 312.9 counts as 300 seconds, or 3000000000 ticks.
    EXPECT_EQ(core.GetUTCTimeInTicks() - 3000000000, (std::int64_t(Time::RealNow()) - std::int64_t(at)) * 10000000);
}

TEST_F(Nuvex, ConfigurationFailuresFallBackToProduction) {
    // Server errors, unreadable text, a late answer and status 0 still reach the callback, with
    // Production as the environment. A 401 leaves the callback uncalled, so that case simply runs
    // out its wait.
    const struct {
        FakeBackend::Answer answer;
        bool answered;
    } cases[] = {
        {{500, R"({"Message":"down"})"}, true},
        {{200, "garbled{"}, true},
        {{200, "", 1100ms}, true},
        {{0, "", 0ms, true}, true},
        {{401, ""}, false},
    };
    NuvexCore& core = MakeCore();
    for (const auto& [answer, answered] : cases) {
        backend.Put("/api/config", answer);
        std::optional<ConfigResponse> config;
        core.GetConfig([&](const ConfigResponse& got) { config = got; });
        (void)driver_.RunUntil([&] { return config.has_value(); }, 3);
        EXPECT_EQ(config.has_value(), answered) << answer.status << answer.body;
        if (config) EXPECT_EQ(config->environment, NuvexEnvironment::Production);
    }
    // Contains is used because the other failing cases may log errors of their own.
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Failed to NuvexSerializer Deserialize")));
}

TEST_F(Nuvex, FailedAnswersGoToTheErrorCallbackExcept401And600) {
    NuvexCore& core = LoggedIn();
    std::string maintained = "none";
    core.OnMaintain.Add(core, [&](const std::string& text) { maintained = text; });
    // A status of -1 marks a case where the error callback must stay silent, and the text "*"
    // accepts any wording that is not empty. The word "none" means the maintenance handler did not
    // run, which keeps it apart from a handler called with empty text.
    const struct {
        FakeBackend::Answer answer;
        std::int64_t status;
        std::string text, maintained;
    } cases[] = {
        {{500, R"({"Message":"boom"})"}, 500, "boom", "none"},
        {{404, "<html>no</html>"}, 404, "HTTP status 404", "none"},
        {{0, "", 0ms, true}, 0, "*", "none"},
        {{600, R"({"Message":"later"})"}, -1, "", "later"},
        {{600, ""}, -1, "", ""},
    };
    // The 600 cases come last because each one logs the core out. The second has to log in again
    // first, and the block after the loop depends on the logged-out state the last one leaves
    // behind.
    for (const auto& c : cases) {
        backend.Put("/api/user/set", c.answer);
        if (!core.IsLoggedIn()) {
            core.Init(NuvexEnvironment::Production);
            ASSERT_TRUE(driver_.RunUntil([&] { return core.IsLoggedIn(); }, 5));
        }
        maintained = "none";
        std::optional<std::pair<std::int64_t, std::string>> error;
        bool done = false;
        // A 600 calls neither callback, so the wait that follows also ends when the core is no
        // longer logged in.
        core.SendRequest<std::string>(
            RequestInfo(backend.host + "/api/user/set", "POST"), [&](const std::string&) { done = true; },
            [&](std::int64_t status, const std::string& text) { error.emplace(status, text); }, true);
        (void)driver_.RunUntil([&] { return error || done || !core.IsLoggedIn(); }, 3);
        EXPECT_EQ(maintained, c.maintained);
        if (c.status < 0) {
            EXPECT_FALSE(error);
            EXPECT_FALSE(core.IsLoggedIn());
            continue;
        }
        ASSERT_TRUE(error) << c.status;
        EXPECT_EQ(error->first, c.status);
        if (c.text != "*") EXPECT_EQ(error->second, c.text);
        EXPECT_NE(error->second, "");
    }
    TakeErrors();

    // Logged out, a request that needs the token is not sent and calls nothing.
    const std::size_t sent = backend.Count("/api/user/set");
    // The loop's requests were never taken from the backend, so the check compares with the count
    // noted before the call and not with zero.
    bool called = false;
    core.SendRequest<std::string>(
        RequestInfo(backend.host + "/api/user/set", "POST"), [&](const std::string&) { called = true; },
        [&](std::int64_t, const std::string&) { called = true; }, true);
    driver_.Step(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(backend.Count("/api/user/set"), sent);

    // A host that is neither http nor https is refused before anything goes out.
    for (const char* address : {"ftp://127.0.0.1/api/user/set", "file:///etc/passwd", "api/user/set"}) {
        std::optional<std::pair<std::int64_t, std::string>> refused;
        core.SendRequest<std::string>(
            RequestInfo(address, "GET"), {},
            [&](std::int64_t status, const std::string& text) { refused.emplace(status, text); }, false);
        // No frame runs between the call and this check, so the refusal has to reach the callback
        // before SendRequest returns.
        EXPECT_TRUE(refused) << address;
        if (refused) EXPECT_EQ(refused->first, 0);
    }
}

TEST_F(Nuvex, A401LogsInAgainWithinTheBudget) {
    NuvexCore& core = LoggedIn();
    backend.Put("/api/user/set", {401, ""});
    // An answer with an empty token counts as a failed login, which is what makes the core try
    // again.
    backend.Put(LOGIN, {200, R"({"accessToken":""})"});
    core.SendRequest<std::string>(RequestInfo(backend.host + "/api/user/set", "GET"), {}, {}, true);
    // The 401 clears the token and logs in; answers without a token spend the budget of 3, one a second.
    (void)driver_.RunUntil([] { return false; }, 6);
    EXPECT_FALSE(core.IsLoggedIn());
    // Six seconds leave room for more than three attempts at one a second, so exactly three shows
    // that the budget stopped them and not the end of the wait.
    EXPECT_EQ(backend.Take(LOGIN).size(), 3);
}

TEST_F(Nuvex, BackgroundBatchesFlagReloginAtMostOnceInFiveSeconds) {
    NuvexCore& core = LoggedIn();
    backend.Put(BATCH, {401, ""});
    // Every batch time is measured from this fixed point, so time spent waiting inside one call
    // does not shift the next one.
    const double first = Time::RealNow() + 1;
    // A batch at that many seconds after the first, answered 401; how many logins follow it.
    const auto batchAt = [&](double seconds) {
        driver_.clock().Advance(first + seconds - Time::RealNow());
        driver_.runtime().Frame();
        for (int i = 0; i < 10; ++i) core.AddLogRequestToQueue(Numbered(i));
        EXPECT_TRUE(RealUntil([&] { return backend.Count(BATCH) == 1; }, 5, false));
        // The answer reaches the sender while the clock stands still.
        for (int i = 0; i < 50; ++i) {
            std::this_thread::sleep_for(1ms);
            driver_.runtime().Frame();
        }
        // Clears the batch count, since the next call waits for it to be exactly one.
        backend.Take(BATCH);
        (void)RealUntil([&] { return backend.Count(LOGIN) > 0; }, 0.3);
        // No login at all is a valid result, so the short wait before this may run out. Taking the
        // logins also resets their count for the next call.
        return backend.Take(LOGIN).size();
    };
    // The batch at 0 triggers a login and the one at 3 falls inside the five seconds. The one at 7
    // triggers again, which shows that the window runs from the login at 0: counted from the
    // ignored 401 at 3, only four seconds would have passed.
    EXPECT_EQ(batchAt(0), 1);
    EXPECT_EQ(batchAt(3), 0);
    EXPECT_EQ(batchAt(7), 1);
    EXPECT_TRUE(core.IsLoggedIn());
}

TEST_F(Nuvex, PausingSendsTheQueueInBatchesOneAfterAnother) {
    // A batch size of 30 keeps the 23 events queued. Lowering it to 10 afterwards makes the pause
    // split them into 10, 10 and 3.
    NuvexCore& core = LoggedIn(R"(,"logBatchSize":30)");
    for (int i = 0; i < 23; ++i) core.AddLogRequestToQueue(Numbered(i));
    EXPECT_FALSE(RealUntil([&] { return backend.Count(BATCH) > 0; }, 0.2)) << "short of a batch";
    Constants::Current().LogBatchSize = 10;

    // The pause and the resume both happen offline, and the network returns only afterwards. The
    // events must survive this, and the pause further down is then a fresh one with the network
    // up.
    driver_.device().reachable = false;
    driver_.runtime().SetPaused(true);
    driver_.runtime().SetPaused(false);
    driver_.device().reachable = true;
    EXPECT_FALSE(RealUntil([&] { return backend.Count(BATCH) > 0; }, 0.2)) << "offline";
    EXPECT_EQ(core.QueuedEvents(), 23);

    driver_.runtime().SetPaused(true);
    ASSERT_TRUE(RealUntil([&] { return backend.Count(BATCH) == 3; }));
    EXPECT_EQ(core.QueuedEvents(), 0);
    std::vector<std::string> bodies;
    for (const Seen& seen : backend.Take(BATCH)) bodies.push_back(seen.body);
    // The order matters here: the batches must arrive in queue order, and the last one goes out
    // although it is short. Both bounds of Batch are inclusive.
    EXPECT_THAT(bodies, testing::ElementsAre(Batch(0, 9), Batch(10, 19), Batch(20, 22)));
    driver_.runtime().SetPaused(false);
    for (int i = 0; i < 3; ++i) core.AddLogRequestToQueue(Numbered(i));
    // Three events are below the batch size of 10, so nothing but the resume could have sent them.
    EXPECT_FALSE(RealUntil([&] { return backend.Count(BATCH) > 0; }, 0.2)) << "resuming sends nothing";
}

TEST_F(Nuvex, QuittingDoesNotWaitForABatchUnderWay) {
    NuvexCore& core = LoggedIn();
    // The answer is held back for 1500 ms, so a quit that waited for it could not finish within
    // the 700 ms allowed below.
    backend.Put(BATCH, {200, "", 1500ms});
    for (int i = 0; i < 10; ++i) core.AddLogRequestToQueue(Numbered(i));
    ASSERT_TRUE(RealUntil([&] { return backend.Count(BATCH) == 1; }));
    // Measured on the steady clock, because the driver's clock is moved by hand and would not show
    // a blocked thread.
    const auto began = std::chrono::steady_clock::now();
    driver_.Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 700ms);
    driver_.Launch();
}

TEST_F(Nuvex, TheDecoyStandsInOnceAndARealCoreReplacesIt) {
    const Ref<NuvexCore> decoy = NuvexCore::Instance();
    EXPECT_TRUE(decoy->isDecoy);
    // The second call returns the same object, and the exact list of errors below proves that the
    // missing setup is reported once and not on each call.
    EXPECT_EQ(NuvexCore::Instance().get(), decoy.get());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{
                                "Nuvex is NOT set up!!! Please drag NuvexObject to the scene and fill in appId"});
    decoy->Init(NuvexEnvironment::Production);
    // The decoy behaves as if autoLogin were on, so calling Init on it logs this error and does
    // nothing towards a login.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"autoLogin=true so can't call Init method"});
    // A real core takes the decoy's place, and with `autoLogin` it logs in as it is made, refusing a later `Init`.
    backend.Put(LOGIN, {200, R"({"accessToken":")" + std::string(TOKEN) + R"("})"});
    // The login answer has to be in place before this line, because the core starts its login
    // without a call to Init.
    NuvexCore& real = MakeCore(true);
    ASSERT_TRUE(driver_.RunUntil([&] { return real.IsLoggedIn(); }, 5));
    EXPECT_EQ(backend.Take(LOGIN).size(), 1);
    // The reference turns empty once its object is gone, so this shows that the decoy was
    // destroyed and not merely hidden.
    EXPECT_FALSE(decoy);
    EXPECT_EQ(NuvexCore::Instance().get(), &real);
    EXPECT_EQ(NuvexCoreBase::GetInstance().get(), &real);
    real.Init(NuvexEnvironment::Development);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"autoLogin=true so can't call Init method"});
    // A second real core does not displace the first. One step gives it time to settle before the
    // shared instance is checked again.
    NuvexCore& second = MakeCore();
    driver_.Step();
    EXPECT_EQ(NuvexCore::Instance().get(), &real);
    (void)second;
}

}  // namespace
}  // namespace corvessa::nuvex_test

namespace corvessa::nuvex_test {
namespace {

TEST_F(Nuvex, AFormGoesAsMultipartAndKnowsOnlyThe401Rule) {
    NuvexCore& core = LoggedIn();
    std::string maintained = "none";
    core.OnMaintain.Add(core, [&](const std::string& text) { maintained = text; });
    const std::string path = "/api/upload";
    std::optional<std::string> answered;
    std::optional<std::pair<std::int64_t, std::string>> error;
    const auto send = [&] {
        // Both results are cleared first, or the wait would end at once on what the previous call
        // left behind.
        answered.reset();
        error.reset();
        core.SendMultiPartFormData<std::string>(
            {{"name", "Ana"}}, RequestInfo(backend.host + path, "POST"), true,
            [&](const std::string& body) { answered = body; },
            [&](std::int64_t status, const std::string& text) { error.emplace(status, text); });
        (void)driver_.RunUntil([&] { return answered || error; }, 3);
    };

    backend.Put(path, {200, "stored"});
    send();
    EXPECT_EQ(answered, "stored");
    const std::vector<Seen> seen = backend.Take(path);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_THAT(seen[0].contentType, testing::StartsWith("multipart/form-data; boundary="));
    EXPECT_THAT(seen[0].authorization, testing::StartsWith("Bearer "));

    // A 600 is no maintenance here: the caller hears of it and the token stays.
    backend.Put(path, {600, R"({"Message":"later"})"});
    send();
    ASSERT_TRUE(error);
    // SendRequest would turn this same answer into a maintenance notice and a logout, without
    // calling the error callback.
    EXPECT_EQ(*error, std::make_pair(std::int64_t{600}, std::string("later")));
    EXPECT_EQ(maintained, "none");
    EXPECT_TRUE(core.IsLoggedIn());
    TakeErrors();
}

TEST_F(Nuvex, AnswersDecodeThroughTheCoresSharedFormatters) {
    NuvexCore& core = MakeCore();
    const std::shared_ptr<const ResponseResolver> resolver = core.GetResolver();
    ASSERT_TRUE(resolver);
    // The resolver is built once and shared, so two calls give the same object. The named getters
    // below likewise hand out the very formatters that a lookup by type finds.
    EXPECT_EQ(resolver, core.GetResolver());
    EXPECT_EQ(resolver->GetFormatter<std::optional<LoginResponse>>(),
              core.GetResponseResolver()->GetLoginResponseFormatter());
    EXPECT_EQ(resolver->GetFormatter<std::vector<MailBoxItem>>(),
              core.GetResponseResolver()->GetMailBoxResponseFormatter());
    EXPECT_NE(resolver->GetFormatter<std::string>(), nullptr);
    // An unlisted record gets a formatter of its own, but only from the typed form.
    EXPECT_EQ(resolver->GetFormatter(typeid(std::optional<ConfigResponse>)), nullptr);
    EXPECT_NE(resolver->GetFormatter<std::optional<ConfigResponse>>(), nullptr);

    const auto login = NuvexSerializer::Deserialize<std::optional<LoginResponse>>(R"({"accessToken":"t"})", *resolver);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->accessToken, "t");
    // A field missing from the answer keeps the current constant, so a login without a batch size
    // does not reset it to zero.
    EXPECT_EQ(login->logBatchSize, Constants::Current().LogBatchSize);
    // An empty body decodes to nothing without logging an error, while the broken text below also
    // decodes to nothing but logs exactly one.
    EXPECT_FALSE(NuvexSerializer::Deserialize<std::optional<LoginResponse>>("", *resolver));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(NuvexSerializer::Deserialize<std::optional<LoginResponse>>("{no", *resolver));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::StartsWith("Failed to NuvexSerializer Deserialize LoginResponse error: $")));
    // This is valid JSON of the wrong shape, so it gives an empty list and one logged error, not
    // an exception.
    EXPECT_TRUE(NuvexSerializer::Deserialize<std::vector<MailBoxItem>>("[1]", *resolver).empty());
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST(NuvexForm, FieldsGoAsMultipartWithABoundaryThatNoValueHolds) {
    RequestInfo request("http://127.0.0.1/api/upload", "GET");
    request.SetTimeout(7);
    // The second value contains the usual boundary, which forces another one to be chosen. The
    // third name holds a quote and a line break that would end its header early, so they are
    // dropped and it becomes badname.
    const HttpRequest form = request.ToMultiPartRequest(
        {{"name", "Ana"}, {"note", "--nuvex-form-boundary\r\nline"}, {"bad\"\r\nname", "x"}}, "tok");
    // A form goes out as POST even though the request was made as GET, and it keeps the timeout of
    // 7.
    EXPECT_EQ(form.method, "POST");
    EXPECT_EQ(form.timeoutSeconds, 7);
    EXPECT_EQ(FindHeader(form.headers, "Authorization"), "Bearer tok");
    const std::string type = FindHeader(form.headers, "Content-Type");
    ASSERT_THAT(type, testing::StartsWith("multipart/form-data; boundary="));
    const std::string boundary = type.substr(type.find('=') + 1);
    EXPECT_NE(boundary, "nuvex-form-boundary");
    // Values are written byte for byte, line breaks included. The closing boundary carries two
    // extra dashes, which mark the end of the form.
    EXPECT_EQ(form.body,
              "--" + boundary + "\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\nAna\r\n--" + boundary +
                  "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\n--nuvex-form-boundary\r\nline\r\n--" +
                  boundary + "\r\nContent-Disposition: form-data; name=\"badname\"\r\n\r\nx\r\n--" + boundary +
                  "--\r\n");
    // An empty token leaves the header out, so no bare "Bearer" is sent.
    EXPECT_EQ(FindHeader(request.ToMultiPartRequest({}, "").headers, "Authorization"), "");
}

}  // namespace
}  // namespace corvessa::nuvex_test
