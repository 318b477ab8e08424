#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/hosted_backend.h"
#include "engine/services/http.h"
#include "lab/driver.h"
#include "lab/temporary_folder.h"

namespace corvessa::fuzz {

/// A fuzzer's input as one choice and a text: the first byte picks among `count` things, the rest is the text.
struct Choice {
    std::size_t index = 0;
    std::string text;
};
std::optional<Choice> Split(const std::uint8_t* data, std::size_t size, std::size_t count);

/// Stops the fuzzer with a report when what the game did with an input breaks a promise it makes. Sanitizers and
/// uncaught exceptions stop it by themselves.
void Expect(bool condition, std::string_view promise);

/// Remote configuration that has whatever values the fuzzer puts, fetched at once.
class FuzzRemoteConfig final : public RemoteConfig {
public:
    Values values;

    void ResetDefaults(Values /*defaults*/) override {}
    Future<FetchResult> Fetch() override { return Future<FetchResult>::Resolved({}); }
    void Activate() override {}
    Values AllValues() const override { return values; }
    std::string Text(std::string_view key) const override;
};

/// The network as the fuzzer has it: while `answer` is set every request gets it, at the next frame; otherwise each
/// goes to the game's own local backend, and every other host answers 404.
class FuzzHttp final : public HttpClient {
public:
    explicit FuzzHttp(std::unique_ptr<HttpClient> local) : local_(std::move(local)) {}

    std::optional<HttpResponse> answer;
    /// The addresses asked for since the last `TakeSent`.
    std::vector<std::string> TakeSent() { return std::exchange(sent_, {}); }

    Future<HttpResponse> Send(HttpRequest request) override;
    bool IsWaitingOnNetwork() const override { return false; }
    void Poll() override;

private:
    std::unique_ptr<HttpClient> local_;
    std::vector<Future<HttpResponse>> waiting_;
    std::vector<std::string> sent_;
};

/// The game without a window on a data folder of its own, on a virtual clock: the boot scene's services, the data
/// controllers and the scene controllers in an empty scene, as the game has them before its first screen. Error lines
/// are what bad input should give, so they are not faults here; the log goes to stderr, which the fuzzers' runs close.
class FuzzGame {
public:
    struct Options {
        /// Has the last word on the services of each run.
        std::function<void(RuntimeSetup&)> adjustSetup;
    };

    explicit FuzzGame(Options options = {});

    /// Quits, and starts again on the same folder up to a loaded save record.
    void Restart();
    /// Loads the lobby over the controllers and lets it run for a while.
    void ShowLobby();

    Driver& driver() { return *driver_; }
    const Path& folder() const { return folder_.path(); }

private:
    void StartScenes();

    TemporaryFolder folder_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace corvessa::fuzz
