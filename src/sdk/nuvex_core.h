#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/runtime/component.h"
#include "engine/services/http.h"
#include "sdk/nuvex_domain.h"
#include "sdk/nuvex_request.h"

namespace corvessa {

/// What the core shares with its batch senders, and nothing more. It outlives the core for as long as a sender
/// holds it, so a sender never reaches into a destroyed object.
struct NuvexSharedState {
    /// Read and written whole, under its lock.
    std::string Token() const;
    void SetToken(std::string token);

    std::atomic<bool> shouldRelogin{false};
    /// Real time, in seconds of the run, when the relogin flag was last set.
    std::atomic<double> loginTimestamp{-86400};
    /// Real time as the main thread last saw it.
    std::atomic<double> now{0};
    std::atomic<bool> logRuntime{false};
    /// The core has gone: senders drop what they are doing.
    std::atomic<bool> cancelled{false};

private:
    mutable std::mutex tokenLock_;
    std::string nuvexToken;
};

/// The backend SDK: the access token, the requests that go through it, login, and the analytics queue that leaves
/// in batches on threads of their own. One lives for the whole run on an object of its own.
class NuvexCoreBase : public Component {
public:
    using ErrorCallback = std::function<void(std::int64_t status, std::string text)>;
    /// Makes the client that a batch sender uses on its own thread. Without one, batches go on the main thread.
    using ClientFactory = std::function<std::unique_ptr<HttpClient>()>;
    using FormData = std::vector<std::pair<std::string, std::string>>;

    NuvexCoreBase();
    ~NuvexCoreBase() override;

    /// The core whose set-up ran last, or an empty handle.
    static Ref<NuvexCoreBase> GetInstance() { return instance; }

    // Settings, read at creation.
    std::string appId;
    /// 0 or less: no limit.
    int loginRetry = 3;
    bool logRuntime = false;
    NuvexEnvironment environment = NuvexEnvironment::Production;
    bool autoLogin = true;
    ClientFactory backgroundHttp;

    Event<> OnLoginSuccess;
    Event<std::string> OnMaintain;

    /// A GET or POST through the main thread's client. A `T` of `std::string` gets the body as text; a record gets
    /// nothing for a body that is empty or does not fit. With `forceAuthen`, nothing is sent, and nothing called,
    /// while logged out.
    template <class T>
    void SendRequest(RequestInfo request, std::function<void(T)> onSuccess, ErrorCallback onError, bool forceAuthen,
                     std::function<void()> onEnded = {});
    /// As `SendRequest`, for a POST of form fields. Only the 401 rule holds: a 600 reaches `onError` as any status.
    template <class T>
    void SendMultiPartFormData(FormData formData, RequestInfo request, bool forceAuthen,
                               std::function<void(T)> onSuccess, ErrorCallback onError);

    /// How answers are decoded, made at creation over `GetResponseResolver()`.
    std::shared_ptr<const ResponseResolver> GetResolver();
    /// The body builder of this core.
    virtual const INuvexRequestResolver& GetRequestResolver() const = 0;
    virtual std::shared_ptr<const INuvexResponseResolver> GetResponseResolver() const = 0;

    /// Waits, checking once a frame, until `ready` holds; then builds the request and sends it with the token.
    void SendWhen(std::function<bool()> ready, std::function<RequestInfo()> build);

    void GetConfig(const std::function<void(ConfigResponse)>& onSuccess, const std::string& deviceId = {});
    /// Refused while `autoLogin` is on.
    virtual void Init(NuvexEnvironment environment);
    virtual void Init(NuvexEnvironment environment, std::string deviceId);
    void Init(LoginInfo info);
    void Login();

    bool IsLoggedIn() const { return !shared_->Token().empty(); }
    const std::string& UserId() const { return userId_; }
    const std::string& GetAppId() const { return appId; }
    LoginInfo GetLoginInfo() { return GetLoginInfo(appId); }
    virtual LoginInfo GetLoginInfo(const std::string& forAppId) = 0;
    const std::optional<LoginInfo>& loginInfo() const { return loginInfo_; }
    int retryCount() const { return retryCount_; }

    /// Queues one analytics event; full batches leave at once.
    void AddLogRequestToQueue(EventItem event);
    void SendQueue();
    std::size_t QueuedEvents() const { return backgroundHttp ? requestQueue.size() : requestQueueMainThread.size(); }

    /// The server's UTC time now, in ticks of 100 ns.
    std::int64_t GetUTCTimeInTicks() const;
    static const char* GetSDKVersion() { return NUVEX_SDK_VERSION; }
    bool IsAllowSendScore() const { return timeSendScore >= float(Constants::Current().DelayTimeSendScore); }
    void ResetTimeSendScore() { timeSendScore = 0; }

    // The switchable log: written only while `logRuntime` is on.
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogException(const std::exception& exception) const;
    void LogRequestInfo(const RequestInfo& request, std::int64_t status) const;

    void OnCreate() override;
    /// Loads the play-time stopwatches.
    void OnFirstFrame() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnAppPause(bool pauseStatus) override;
    /// Banks the stopwatches. Queued events are not sent.
    void OnAppQuit() override;
    void OnDestroy() override;

protected:
    void BaseCreate();

    /// How request bodies are encoded: JSON, set at creation.
    RequestContentType requestContentType = RequestContentType::Json;

    static inline Ref<NuvexCoreBase> instance;
    std::shared_ptr<const ResponseResolver> responseResolver;

private:
    /// `onEnded` runs at the end of every path but the core's destruction, after the other callbacks.
    Async SendRaw(RequestInfo request, std::optional<FormData> form, std::function<void(std::string)> onSuccess,
                  ErrorCallback onError, bool forceAuthen, std::function<void()> onEnded = {});
    /// The success callback on the raw body: the answer decoded as a `T`. Nothing when there is no callback, so that
    /// an answer nobody reads is not decoded.
    template <class T>
    std::function<void(std::string)> DecodeInto(std::function<void(T)> onSuccess);
    /// Without `maintenanceRule` a 600 is answered as any other failure.
    void Answer(const RequestInfo& request, const HttpResponse& response, bool maintenanceRule,
                const std::function<void(std::string)>& onSuccess, const ErrorCallback& onError);
    void ProcessLoginInfo(std::optional<LoginResponse> answer);
    void ProcessLogin(std::optional<LoginResponse> answer);
    void RestoreBudget() { retryCount_ = loginRetry <= 0 ? 2147483647 : loginRetry; }
    Async LoginLater();
    Async WaitAndSend(std::function<bool()> ready, std::function<RequestInfo()> build);
    Async IETryRelogin(std::uint64_t generation);
    void FlushOnPause();
    RequestInfo BatchRequest(const std::vector<EventItem>& batch) const;
    std::vector<EventItem> CutBatch(std::size_t size);
    void SendEventBatchBackgroundThread(std::vector<EventItem> batch);
    /// One thread that sends the batches one after another.
    void StartSender(const std::vector<std::vector<EventItem>>& batches);
    void SendEventBatchMainThread(const std::vector<EventItem>& batch);
    void ReapSenders();

    std::shared_ptr<NuvexSharedState> shared_ = std::make_shared<NuvexSharedState>();
    std::optional<LoginInfo> loginInfo_;
    int retryCount_ = 0;
    std::int64_t utcTimeFromStartUp = 0;
    float timeSendScore = 0;
    std::string userId_;
    std::uint64_t pollerGeneration_ = 0;
    /// The events waiting for a batch sent by a background sender. Only the main thread adds or takes, so a plain
    /// queue will do; the senders get their batches by value.
    std::deque<EventItem> requestQueue;
    /// The events waiting for a batch sent on the main thread, where no background client is given.
    std::deque<EventItem> requestQueueMainThread;
    std::deque<EventItem>& Queue() { return backgroundHttp ? requestQueue : requestQueueMainThread; }

    struct Sender {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Sender> senders_;
};

/// The core that the game's scenes hold. `Instance` stands in a decoy that never logs in when there is none.
class NuvexCore : public NuvexCoreBase {
public:
    static Ref<NuvexCore> Instance();

    bool isDecoy = false;

    LoginInfo GetLoginInfo(const std::string& forAppId) override { return LoginInfo(forAppId, 1); }
    using NuvexCoreBase::GetLoginInfo;
    void OnCreate() override;
    const INuvexRequestResolver& GetRequestResolver() const override { return *requestResolver; }
    std::shared_ptr<const INuvexResponseResolver> GetResponseResolver() const override { return responseResolver; }

    std::shared_ptr<const INuvexRequestResolver> requestResolver = std::make_shared<NuvexRequestResolver>();
    std::shared_ptr<const INuvexResponseResolver> responseResolver = std::make_shared<JsonResonseResolver>();

private:
    static inline Ref<NuvexCore> registered;
};

template <class T>
std::function<void(std::string)> NuvexCoreBase::DecodeInto(std::function<void(T)> onSuccess) {
    if (!onSuccess) return {};
    return [onSuccess = std::move(onSuccess), resolver = GetResolver()](const std::string& body) {
        onSuccess(NuvexSerializer::Deserialize<T>(body, *resolver));
    };
}

template <class T>
void NuvexCoreBase::SendRequest(RequestInfo request, std::function<void(T)> onSuccess, ErrorCallback onError,
                                bool forceAuthen, std::function<void()> onEnded) {
    SendRaw(std::move(request), std::nullopt, DecodeInto(std::move(onSuccess)), std::move(onError), forceAuthen,
            std::move(onEnded));
}

template <class T>
void NuvexCoreBase::SendMultiPartFormData(FormData formData, RequestInfo request, bool forceAuthen,
                                          std::function<void(T)> onSuccess, ErrorCallback onError) {
    SendRaw(std::move(request), std::move(formData), DecodeInto(std::move(onSuccess)), std::move(onError), forceAuthen);
}

}  // namespace corvessa
