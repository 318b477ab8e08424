/*
 * Carries requests to the backend with the access token, logs in again when the token is refused,
 * and sends analytics events in batches. Main-thread requests go through SendRaw, and Answer sorts
 * the replies; events move from the queue through CutBatch to a sender thread or, without a
 * background client, to SendRaw. Sender threads share NuvexSharedState with the core: they read
 * the token and clock there and raise shouldRelogin on a 401, which IETryRelogin polls. Login does
 * nothing until an Init has stored the login details, and OnUpdate has to keep running to refresh
 * that clock and join finished senders.
 */
#include "sdk/nuvex_core.h"

#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/time.h"
#include "engine/services/device.h"
#include "sdk/nuvex_analytics.h"
#include "sdk/nuvex_duration.h"

namespace corvessa {
namespace {

constexpr std::int64_t TICKS_A_SECOND = 10'000'000;
constexpr double RELOGIN_SPACING_SECONDS = 5;

// Drops the fraction, so 12.9 gives 12. ProcessLogin and GetUTCTimeInTicks both count with it, so
// the offset and the later reading agree.
std::int64_t WholeSecondsSinceStart() {
    return std::int64_t(std::trunc(Time::RealNow()));
}

void WriteSwitchable(const NuvexSharedState& shared, LogLevel level, std::string_view line) {
    if (shared.logRuntime) corvessa::Log::Write(level, line);
}

std::string RequestLine(const RequestInfo& request, std::int64_t status) {
    return fmt::format("{}: {} send {} bytes \n{}", request.uri, status, request.bodyRaw.size(),
                       request.GetDataString());
}

/// One send of a background sender.
void SendRequestAsync(NuvexSharedState* shared, HttpClient* client, const RequestInfo& request) {
    // The token is copied once per request. While it is empty the request is dropped without a log
    // line or callback.
    const std::string token = shared->Token();
    if (!token.empty()) {
        const Future<HttpResponse> answer = client->Send(request.ToHttpRequestMessage(token));
        // Poll drives the transfer on this thread. The second Ready check skips the sleep once the
        // answer is in, and cancellation is noticed on the next round.
        while (!answer.Ready() && !shared->cancelled) {
            client->Poll();
            if (!answer.Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // An answer still not ready here means the core cancelled, so the transfer is given up
        // unlogged.
        if (answer.Ready()) {
            const HttpResponse& response = answer.Value();
            WriteSwitchable(*shared, LogLevel::Info, RequestLine(request, response.status));
            if (response.status == 0) {
                WriteSwitchable(*shared, LogLevel::Error, response.error);
            } else if (response.status == 401) {
                const double now = shared->now;
                // The spacing keeps a run of 401s for one stale token from asking for several
                // logins. A 401 at 100 s raises the flag, one at 104 s is ignored, and one at 106
                // s raises it again.
                if (now - shared->loginTimestamp > RELOGIN_SPACING_SECONDS) {
                    shared->loginTimestamp = now;
                    shared->shouldRelogin = true;
                }
            } else if (response.status < 200 || response.status > 299) {
                WriteSwitchable(*shared, LogLevel::Error, response.Failure());
            } else if (request.callback) {
                // Runs on the sender's thread, so the callback must not touch state that belongs
                // to the main thread.
                request.callback(response.body);
            }
        }
    }
}

/// The whole of a background sender: its requests one after another. It touches only what it was given.
void SendOnOwnThread(const std::shared_ptr<NuvexSharedState>& shared, std::unique_ptr<HttpClient> client,
                     const std::vector<RequestInfo>& requests, const std::shared_ptr<std::atomic<bool>>& done) {
    for (const RequestInfo& request : requests) {
        if (shared->cancelled) break;
        SendRequestAsync(shared.get(), client.get(), request);
    }
    // The client is destroyed here, before the flag goes up, so the join in ReapSenders has next
    // to nothing left to wait for.
    client.reset();
    *done = true;
}

}  // namespace

std::string NuvexSharedState::Token() const {
    // Returns a copy made under the lock, so a sender keeps a whole token even if SetToken
    // replaces it meanwhile.
    const std::scoped_lock hold(tokenLock_);
    return nuvexToken;
}

void NuvexSharedState::SetToken(std::string token) {
    const std::scoped_lock hold(tokenLock_);
    nuvexToken = std::move(token);
}

NuvexCoreBase::NuvexCoreBase() = default;

NuvexCoreBase::~NuvexCoreBase() {
    shared_->cancelled = true;
    // Destroying a std::thread that is still joinable ends the program, so each one is joined
    // after cancellation. After OnDestroy the list is already empty.
    for (Sender& sender : senders_) sender.thread.join();
}

void NuvexCoreBase::OnDestroy() {
    // A sender notices within a millisecond and lets its transfer go, so quitting does not wait for the network.
    shared_->cancelled = true;
    for (Sender& sender : senders_) sender.thread.join();
    // Emptied so that the destructor does not join the same threads again, which would throw.
    senders_.clear();
}

void NuvexCoreBase::BaseCreate() {
    instance = this;
    shared_->logRuntime = logRuntime;
    shared_->now = Time::RealNow();
    // A day in the past, so the first 401 passes the relogin spacing even right after start.
    shared_->loginTimestamp = Time::RealNow() - 86400;
    responseResolver = std::make_shared<ResponseResolver>(GetResponseResolver());
    // Set even without autoLogin, so that GetConfig can build its address before any Init.
    DomainHelper::Current().SetDomain(environment);
    // This overload has no autoLogin check, unlike the two that take an environment.
    if (autoLogin) Init(GetLoginInfo(appId));
}

void NuvexCoreBase::OnCreate() {
    BaseCreate();
}

void NuvexCoreBase::OnFirstFrame() {
    NuvexTaskQuestDuration::GetInstance().OnLoadGame();
    NuvexLevelDuration::GetInstance().OnLoadGame();
    NuvexTimePlay::GetInstance().OnLoadGame();
}

void NuvexCoreBase::OnAppQuit() {
    NuvexLevelDuration::GetInstance().OnAppQuit();
    NuvexTaskQuestDuration::GetInstance().OnAppQuit();
    NuvexTimePlay::GetInstance().OnAppQuit();
}

void NuvexCoreBase::OnFixedUpdate() {
    // Counts up from the last ResetTimeSendScore; IsAllowSendScore compares the sum with
    // DelayTimeSendScore.
    timeSendScore += Time::FIXED_STEP;
}

void NuvexCoreBase::OnUpdate() {
    // Senders see the clock and the log switch only through the shared state, so both are
    // published again each frame.
    shared_->now = Time::RealNow();
    shared_->logRuntime = logRuntime;
    ReapSenders();
}

// Requests.

Async NuvexCoreBase::SendRaw(RequestInfo request, std::optional<FormData> form,
                             std::function<void(std::string)> onSuccess, ErrorCallback onError, bool forceAuthen,
                             std::function<void()> onEnded) {
    // onEnded runs even though nothing is sent; without it WaitAndSend would wait forever.
    if (forceAuthen && !IsLoggedIn()) {
        if (onEnded) onEnded();
        co_return;
    }
    // Checked before the token is attached, so a refused address never receives it. The caller
    // sees status 0.
    if (!IsNuvexSendableUrl(request.uri)) {
        const std::string text = "Refused a host that is neither http nor https: " + request.uri;
        corvessa::Log::Warning("{}", text);
        if (onError) onError(0, text);
    } else {
        // Read at the moment of sending, so a request that waited in SendWhen carries the current
        // token.
        const std::string token = shared_->Token();
        const HttpResponse response = co_await Service<HttpClient>().Send(
            form ? request.ToMultiPartRequest(*form, token) : request.ToWebRequest(token));
        Answer(request, response, !form, onSuccess, onError);
    }
    if (onEnded) onEnded();
}

void NuvexCoreBase::Answer(const RequestInfo& request, const HttpResponse& response, bool maintenanceRule,
                           const std::function<void(std::string)>& onSuccess, const ErrorCallback& onError) {
    LogRequestInfo(request, response.status);
    if (response.Succeeded()) {
        if (onSuccess) onSuccess(response.body);
        return;
    }
    const auto error = NuvexSerializer::Deserialize<std::optional<ErrorMessage>>(response.body, *GetResolver());
    // The caller's onError is not run for a 401. A login that itself gets 401 comes back through
    // here, and the budget ends the loop: with loginRetry at 3, three posts go out and the fourth
    // Login returns.
    if (response.status == 401) {
        shared_->SetToken({});
        Login();
    } else if (response.status == 600 && maintenanceRule) {
        shared_->SetToken({});
        // Listeners get an empty text when the body holds no error record. With the token cleared,
        // requests that need a login are held back until one succeeds.
        OnMaintain(error ? error->Message : std::string());
    } else {
        const std::string text = error ? error->Message : response.Failure();
        if (onError) onError(response.status, text);
        LogError(text);
    }
}

std::shared_ptr<const ResponseResolver> NuvexCoreBase::GetResolver() {
    // A core whose creation was cut short decodes as one that was made whole.
    if (!responseResolver) responseResolver = std::make_shared<ResponseResolver>(GetResponseResolver());
    return responseResolver;
}

void NuvexCoreBase::SendWhen(std::function<bool()> ready, std::function<RequestInfo()> build) {
    WaitAndSend(std::move(ready), std::move(build));
}

Async NuvexCoreBase::WaitAndSend(std::function<bool()> ready, std::function<RequestInfo()> build) {
    co_await Until{ready};
    // Shared because the callback lives in the request's coroutine, apart from this one.
    auto ended = std::make_shared<bool>(false);
    SendRequest<std::string>(build(), {}, {}, true, [ended] { *ended = true; });
    co_await Until{[ended] { return *ended; }};
}

// Configuration and login.

void NuvexCoreBase::GetConfig(const std::function<void(ConfigResponse)>& onSuccess, const std::string& deviceId) {
    LoginInfo info = GetLoginInfo(appId);
    if (!deviceId.empty()) info.deviceId = deviceId;
    // The ids are encoded so that a character such as & in them cannot split the query.
    RequestInfo request(fmt::format("{}?appId={}&deviceId={}&platform={}", DomainHelper::Current().GetConfigUrl(),
                                    PercentEncode(info.appId), PercentEncode(info.deviceId), info.os),
                        "GET");
    request.SetTimeout(1);
    auto answered = [onSuccess](const std::optional<ConfigResponse>& config) {
        // A success whose body is no configuration counts as the production environment too.
        if (onSuccess) onSuccess(config.value_or(ConfigResponse{}));
    };
    // Failures that reach onError become a default configuration. A 401 or 600 takes its own
    // branch in Answer instead.
    auto failed = [onSuccess](std::int64_t, const std::string&) {
        if (onSuccess) onSuccess(ConfigResponse{});
    };
    SendRequest<std::optional<ConfigResponse>>(std::move(request), answered, failed, false);
}

void NuvexCoreBase::Init(NuvexEnvironment chosen) {
    if (autoLogin) {
        corvessa::Log::Error("autoLogin=true so can't call Init method");
        return;
    }
    // Must come before the inner Init, which picks the hosts from it.
    environment = chosen;
    Init(GetLoginInfo(appId));
}

void NuvexCoreBase::Init(NuvexEnvironment chosen, std::string deviceId) {
    if (autoLogin) {
        corvessa::Log::Error("autoLogin=true so can't call Init method");
        return;
    }
    LoginInfo info = GetLoginInfo(appId);
    info.deviceId = std::move(deviceId);
    environment = chosen;
    Init(std::move(info));
}

void NuvexCoreBase::Init(LoginInfo info) {
    corvessa::Log::Info("Nuvex Environment: {}", NuvexEnvironmentName(environment));
    loginInfo_ = std::move(info);
    DomainHelper::Current().SetDomain(environment);
    // The old token goes before the new login starts, so IsLoggedIn stays false until the answer
    // arrives. The budget is refilled next, or Login could return at once.
    shared_->SetToken({});
    RestoreBudget();
    Login();
    // One poller at a time: a later Init ends the earlier one, so that one 401 never brings several logins.
    IETryRelogin(++pollerGeneration_);
}

void NuvexCoreBase::Login() {
    if (!loginInfo_) return;
    loginInfo_->appId = std::string(Trim(loginInfo_->appId));
    if (!loginInfo_->IsValid() || retryCount_ <= 0) return;
    // Spent before sending, so each attempt counts whatever its outcome.
    --retryCount_;
    RequestInfo request(DomainHelper::Current().GetLoginUrl(), "POST");
    GetRequestResolver().Resolve(request, *loginInfo_);
    request.SetTimeout(5);
    // Sent without needing a token. An error that reaches the callback is only logged; new
    // attempts come from the 401 branch of Answer, LoginLater or the poller.
    SendRequest<std::optional<LoginResponse>>(
        std::move(request), [this](std::optional<LoginResponse> answer) { ProcessLoginInfo(std::move(answer)); },
        [this](std::int64_t, const std::string& text) { LogError("Fail to login: " + text); }, false);
}

void NuvexCoreBase::ProcessLoginInfo(std::optional<LoginResponse> answer) {
    try {
        // Anything thrown while the answer is taken in, a missing record included, leads to
        // another attempt a second later.
        ProcessLogin(std::move(answer));
    } catch (const std::exception& failure) {
        LoginLater();
        LogException(failure);
    }
}

void NuvexCoreBase::ProcessLogin(std::optional<LoginResponse> answer) {
    if (!answer) throw std::runtime_error("the answer is no login record");
    if (answer->accessToken.empty()) {
        LoginLater();
        return;
    }
    // A good login refills the budget, so a later expiry starts with the full number of attempts.
    RestoreBudget();
    shared_->SetToken(ReplaceAll(answer->accessToken, " ", ""));
    // Stores server time minus uptime. With server time U at 40 s, U - 400,000,000 is kept; at 55
    // s GetUTCTimeInTicks adds 550,000,000 and gives U + 150,000,000, 15 seconds on.
    utcTimeFromStartUp = answer->utcTime - WholeSecondsSinceStart() * TICKS_A_SECOND;
    shared_->shouldRelogin = false;
    userId_ = answer->userId;
    Constants& constants = Constants::Current();
    // Zero or less keeps the current value. A batch size of 0 would also keep the loop in
    // SendQueue from ending.
    if (answer->logBatchSize > 0) constants.LogBatchSize = answer->logBatchSize;
    if (answer->delayTimeSendScore > 0) constants.DelayTimeSendScore = answer->delayTimeSendScore;
    // Listeners run after the token, user id and settings are in place, so they can send requests
    // at once.
    OnLoginSuccess();
    // Reported before Restart, which begins the next count and would otherwise wipe the time to be
    // sent.
    NuvexAnalytics::TimePlayLog();
    NuvexTimePlay::GetInstance().Restart();
    Log("Nuvex login succeeded");
}

Async NuvexCoreBase::LoginLater() {
    co_await Seconds{1};
    Login();
}

Async NuvexCoreBase::IETryRelogin(std::uint64_t generation) {
    // Init raises pollerGeneration_, so an older poller leaves at its next check.
    while (generation == pollerGeneration_ && loginInfo_ && loginInfo_->IsValid()) {
        // Raised by sender threads alone. It stays up until ProcessLogin succeeds, so a failed
        // attempt is repeated on a later round, without using the retry budget.
        if (shared_->shouldRelogin) {
            RequestInfo request(DomainHelper::Current().GetLoginUrl(), "POST");
            GetRequestResolver().Resolve(request, *loginInfo_);
            request.SetTimeout(5);
            auto finished = std::make_shared<bool>(false);
            SendRequest<std::optional<LoginResponse>>(
                std::move(request),
                [this](std::optional<LoginResponse> answer) { ProcessLoginInfo(std::move(answer)); },
                [this](std::int64_t, const std::string&) { LogError("Fail to login"); }, false,
                [finished] { *finished = true; });
            // Waits for the request to end, so this poller never has two logins under way.
            co_await Until{[finished] { return *finished; }};
        }
        co_await RealSeconds{0.1};
    }
}

// Before the first login the offset is 0, and the result is just the uptime in ticks.
std::int64_t NuvexCoreBase::GetUTCTimeInTicks() const {
    return utcTimeFromStartUp + WholeSecondsSinceStart() * TICKS_A_SECOND;
}

// The analytics queue.

void NuvexCoreBase::AddLogRequestToQueue(EventItem event) {
    // Offline events are dropped, not kept for later.
    if (!Service<Device>().IsNetworkReachable()) return;
    Queue().push_back(std::move(event));
    SendQueue();
}

// Takes the oldest events first, and fewer than size when the queue runs out.
std::vector<EventItem> NuvexCoreBase::CutBatch(std::size_t size) {
    std::deque<EventItem>& queue = Queue();
    std::vector<EventItem> batch;
    while (batch.size() < size && !queue.empty()) {
        batch.push_back(std::move(queue.front()));
        queue.pop_front();
    }
    return batch;
}

void NuvexCoreBase::SendQueue() {
    if (!Service<Device>().IsNetworkReachable()) return;
    const auto size = std::size_t(Constants::Current().LogBatchSize);
    // Only full batches leave: with a size of 10 and 23 events, two go and 3 stay queued.
    while (Queue().size() >= size) {
        std::vector<EventItem> batch = CutBatch(size);
        if (backgroundHttp) {
            SendEventBatchBackgroundThread(std::move(batch));
        } else {
            SendEventBatchMainThread(batch);
        }
    }
}

RequestInfo NuvexCoreBase::BatchRequest(const std::vector<EventItem>& batch) const {
    RequestInfo request(DomainHelper::Current().GetLogEventUrl(), "POST");
    GetRequestResolver().Resolve(request, batch);
    return request;
}

void NuvexCoreBase::SendEventBatchBackgroundThread(std::vector<EventItem> batch) {
    std::vector<std::vector<EventItem>> batches;
    batches.push_back(std::move(batch));
    StartSender(batches);
}

void NuvexCoreBase::StartSender(const std::vector<std::vector<EventItem>>& batches) {
    std::vector<RequestInfo> requests;
    for (const auto& batch : batches) {
        if (batch.empty()) continue;
        requests.push_back(BatchRequest(batch));
        // All batches share one address, so a refusal of the first refuses them all before a
        // thread starts.
        if (!IsNuvexSendableUrl(requests.back().uri)) {
            corvessa::Log::Warning("Refused a host that is neither http nor https: {}", requests.back().uri);
            return;
        }
    }
    if (requests.empty()) return;
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Needs backgroundHttp to be set, as calling an empty factory throws. The requests are
    // complete by now, and the thread gets its own reference to the shared state, which can
    // therefore outlast the core.
    senders_.push_back({std::thread(SendOnOwnThread, shared_, backgroundHttp(), std::move(requests), done), done});
}

void NuvexCoreBase::SendEventBatchMainThread(const std::vector<EventItem>& batch) {
    if (batch.empty()) return;
    // No callbacks, so the body is not decoded, yet Answer still handles a 401 or 600.
    SendRequest<std::string>(BatchRequest(batch), {}, {}, true);
}

void NuvexCoreBase::ReapSenders() {
    std::erase_if(senders_, [](Sender& sender) {
        if (!*sender.done) return false;
        // Joined before erasure, since erasing a joinable thread would end the program.
        sender.thread.join();
        return true;
    });
}

void NuvexCoreBase::OnAppPause(bool pauseStatus) {
    NuvexLevelDuration::GetInstance().OnAppPause(pauseStatus);
    NuvexTaskQuestDuration::GetInstance().OnAppPause(pauseStatus);
    NuvexTimePlay::GetInstance().OnAppPause(pauseStatus);
    if (pauseStatus) FlushOnPause();
}

void NuvexCoreBase::FlushOnPause() {
    // The queue is left whole when logged out or offline, because batches cut now would be lost.
    if (!IsLoggedIn() || !Service<Device>().IsNetworkReachable()) return;
    const auto size = std::size_t(Constants::Current().LogBatchSize);
    // Unlike SendQueue this takes the remainder too: 23 events at size 10 leave as 10, 10 and 3.
    std::vector<std::vector<EventItem>> batches;
    while (!Queue().empty()) batches.push_back(CutBatch(size));
    if (backgroundHttp) {
        // No frame runs while the app is away, so one sender takes the batches in turn rather than the frame loop.
        StartSender(batches);
    } else {
        for (const auto& batch : batches) SendEventBatchMainThread(batch);
    }
}

// The switchable log.

void NuvexCoreBase::Log(std::string_view message) const {
    WriteSwitchable(*shared_, LogLevel::Info, message);
}

void NuvexCoreBase::LogError(std::string_view message) const {
    WriteSwitchable(*shared_, LogLevel::Error, message);
}

void NuvexCoreBase::LogWarning(std::string_view message) const {
    WriteSwitchable(*shared_, LogLevel::Warning, message);
}

void NuvexCoreBase::LogException(const std::exception& exception) const {
    WriteSwitchable(*shared_, LogLevel::Error, fmt::format("Exception: {}", exception.what()));
}

void NuvexCoreBase::LogRequestInfo(const RequestInfo& request, std::int64_t status) const {
    Log(RequestLine(request, status));
}

// The concrete core.

void NuvexCore::OnCreate() {
    // The first real core wins: a later one destroys itself before BaseCreate, leaving instance
    // alone. A decoy gives way to the newcomer instead.
    if (registered && registered.get() != this) {
        if (!registered->isDecoy) {
            Destroy(object());
            return;
        }
        Destroy(registered->object());
    }
    registered = this;
    Scenes::Instance().KeepAlive(object());
    if (isDecoy) return;
    requestContentType = RequestContentType::Json;
    BaseCreate();
}

// The new core is not stored here; its own OnCreate fills registered, which is then returned.
Ref<NuvexCore> NuvexCore::Instance() {
    if (registered) return registered;
    corvessa::Log::Error("Nuvex is NOT set up!!! Please drag NuvexObject to the scene and fill in appId");
    NuvexCore* made = nullptr;
    BuildWhole([&made] { made = &Scenes::Instance().persistent().AddChild("Nuvex Decoy").Add<NuvexCore>(); });
    made->isDecoy = true;
    return registered;
}

}  // namespace corvessa
