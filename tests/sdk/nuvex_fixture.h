/*
 * Runs an SDK core against a small HTTP server on the loopback address, with libcurl as the
 * client, so that a test sees requests as they arrive over a socket. Requests are handled on the
 * server's own threads while the test steps frames on its thread; the answers and the written-down
 * requests therefore share one mutex, and the log lines another. A test puts its answers first,
 * then makes or logs in a core, runs frames until a condition holds, and takes the requests to
 * look at them.
 */
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/runtime/object.h"
#include "engine/runtime/scenes.h"
#include "engine/services/device.h"
#include "lab/driver.h"
#include "lab/temporary_folder.h"
#include "platform/curl_http_client.h"
#include "sdk/nuvex_core.h"

namespace corvessa::nuvex_test {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

struct Seen {
    std::string method, path, query, authorization, contentType, body;
};

/// The maker's backend as far as a test needs it: every request is written down, and each path answers what the test
/// has put there.
class FakeBackend {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
        bool drop = false;
    };

    // Binding comes before listening, so the port the system has picked is known for `host`, and
    // the constructor returns only when the server runs; no first request can come too early.
    FakeBackend() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Answer answer;
            {
                // The lock ends before the delay. Held through the sleep, it would stall `Put`,
                // `Count` and other requests for as long as one slow answer takes.
                const std::scoped_lock hold(lock_);
                std::string query;
                // The parameters arrive decoded, so a value sent as `a%20b` is written down as `a
                // b`. The target as it was sent is in `rawTargets_`.
                for (const auto& [name, value] : request.params)
                    query += (query.empty() ? "" : "&") + name + "=" + value;
                seen_.push_back({request.method, request.path, query, request.get_header_value("Authorization"),
                                 request.get_header_value("Content-Type"), request.body});
                rawTargets_.push_back(request.target);
                // A path without an answer gets the defaults: status 200 with an empty body.
                if (const auto found = answers_.find(request.path); found != answers_.end()) answer = found->second;
            }
            std::this_thread::sleep_for(answer.delay);
            if (answer.drop) {
                // Promises a body and closes the connection before any of it.
                response.set_content_provider(100, "application/json",
                                              [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                return;
            }
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        };
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        server_.set_keep_alive_max_count(1);
        host = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        listening_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~FakeBackend() {
        // `listen_after_bind` returns only after the stop, so joining first would wait for ever.
        server_.stop();
        listening_.join();
    }

    void Put(const std::string& path, Answer answer) {
        const std::scoped_lock hold(lock_);
        answers_[path] = std::move(answer);
    }
    // Moves the requests for this path out, oldest first. After requests to /a, /b and /a, taking
    // /a gives two, leaves /b, and `Count` of /a is 0; the raw targets keep all three.
    std::vector<Seen> Take(const std::string& path) {
        const std::scoped_lock hold(lock_);
        std::vector<Seen> taken;
        std::erase_if(seen_, [&](const Seen& seen) {
            if (seen.path != path) return false;
            taken.push_back(seen);
            return true;
        });
        return taken;
    }
    std::size_t Count(const std::string& path) {
        const std::scoped_lock hold(lock_);
        return std::size_t(std::count_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.path == path; }));
    }
    std::vector<std::string> RawTargets() {
        const std::scoped_lock hold(lock_);
        return rawTargets_;
    }

    std::string host;

private:
    httplib::Server server_;
    std::thread listening_;
    std::mutex lock_;
    std::map<std::string, Answer> answers_;
    std::vector<Seen> seen_;
    std::vector<std::string> rawTargets_;
};

inline EventItem Numbered(int i) {
    return {"e" + std::to_string(i), {{"i", i}}};
}

/// The body of a batch of the events numbered so, the form of which the first test pins down.
inline std::string Batch(int from, int to) {
    // `from` must not be above `to`, since the opening bracket comes with the first event. For 1
    // to 2 this gives `[`, e1, a comma, e2 and `]`.
    std::string body;
    for (int i = from; i <= to; ++i) body += (body.empty() ? "[" : ",") + Numbered(i).ToJson();
    return body + "]";
}

constexpr const char* LOGIN = "/api/auth/login";
constexpr const char* BATCH = "/api/analytic/log/eventbatch";
constexpr const char* TOKEN = "tok en-1";

/// A run of the game with libcurl for its client and every SDK host on a `FakeBackend`. No token may reach the log.
class NuvexFixture : public testing::Test {
protected:
    NuvexFixture()
        : listener_([this](LogLevel level, std::string_view line) {
              const std::scoped_lock hold(logLock_);
              log_.push_back(std::string(line));
              if (level == LogLevel::Error) errors_.emplace_back(line);
          }),
          driver_(Options()) {}

    ~NuvexFixture() override {
        // Quitting comes before the lock: the listener takes the same mutex for a line logged on
        // the way out, and that line is then checked too.
        driver_.Quit();
        const std::scoped_lock hold(logLock_);
        for (const std::string& line : log_) {
            EXPECT_THAT(line, Not(HasSubstr("token-1"))) << "a token reached the log";
            EXPECT_THAT(line, Not(HasSubstr("Bearer"))) << "a token reached the log";
        }
    }

    // Called while `driver_` is being initialised, so it may use only members declared above it,
    // such as `folder_` and `backend`.
    DriverOptions Options() {
        DriverOptions options{{.dataFolder = folder_.path()}};
        options.adjustSetup = [this](RuntimeSetup& setup) {
            setup.services.Provide<HttpClient>(std::make_shared<CurlHttpClient>());
            for (const char* name : {"domainNuvexConfig", "domainNuvex", "domainSSO", "domainGame", "domainAds"}) {
                setup.settings.Set(name, backend.host);
            }
            setup.settings.Set("domainNuvexDev", backend.host + "/dev");
        };
        options.start = [] {
            Scenes::Instance().Define("Test", [](Object&) {});
            Scenes::Instance().LoadNow("Test");
        };
        return options;
    }

    /// A core with the log on, with background senders over libcurl.
    NuvexCore& MakeCore(bool autoLogin = false) {
        NuvexCore* made = nullptr;
        BuildWhole([&] {
            made = &Scenes::Instance().Active().AddChild("Nuvex").Add<NuvexCore>();
            made->appId = " app&1 ";
            made->autoLogin = autoLogin;
            made->logRuntime = true;
            made->backgroundHttp = [] { return std::make_unique<CurlHttpClient>(); };
        });
        return *made;
    }

    // `extra` goes straight behind the user id inside the JSON object, so it must begin with a
    // comma, as in `,"x":1`.
    NuvexCore& LoggedIn(std::string extra = "") {
        backend.Put(LOGIN, {200, R"({"accessToken":")" + std::string(TOKEN) + R"(","userId":"u1")" + extra + "}"});
        NuvexCore& core = MakeCore();
        core.Init(NuvexEnvironment::Production);
        EXPECT_TRUE(driver_.RunUntil([&] { return core.IsLoggedIn(); }, 5));
        // Drops the login's request, so that a test counts only the logins that come later.
        backend.Take(LOGIN);
        return core;
    }

    /// Steps frames in real time too, for what happens on other threads.
    /// With `advance` off the frames run, but the clocks stand still.
    [[nodiscard]] bool RealUntil(const std::function<bool()>& condition, double seconds = 5, bool advance = true) {
        // The condition is asked before the first frame and after each one; the limit counts real
        // seconds, not the game's.
        for (auto began = std::chrono::steady_clock::now(); !condition();) {
            if (std::chrono::steady_clock::now() - began > std::chrono::duration<double>(seconds)) return false;
            std::this_thread::sleep_for(1ms);
            if (advance) {
                driver_.Step();
            } else {
                driver_.runtime().Frame();
            }
        }
        return true;
    }

    std::vector<std::string> TakeErrors() {
        const std::scoped_lock hold(logLock_);
        return std::exchange(errors_, {});
    }

    // Members are destroyed from the last up: the driver goes first, while the listener, the
    // folder and the server still exist.
    FakeBackend backend;
    TemporaryFolder folder_;
    std::mutex logLock_;
    std::vector<std::string> log_, errors_;
    LogListener listener_;
    Driver driver_;
};

}  // namespace corvessa::nuvex_test
