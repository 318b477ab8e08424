/*
 * Checks the host setting and keeps remote values in stages. `Fetch` sends a request, `Poll`
 * parses the answer into `fetched_`, and nothing changes for readers until `Activate` moves it
 * into `active_` and saves it. Lookups take an active value first and a default otherwise.
 */
#include "platform/http_hosted_backend.h"

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"

namespace corvessa {
namespace {

constexpr std::string_view HOST_SETTING = "remoteConfigHost";

}  // namespace

Future<DependencyStatus> HttpHostedBackend::CheckDependencies() {
    const std::string host = ToLowerAscii(HostUrl(HOST_SETTING));
    const bool usable = host.starts_with("http://") || host.starts_with("https://");
    return Future<DependencyStatus>::Resolved(usable ? DependencyStatus::Available : DependencyStatus::InvalidHost);
}

HttpRemoteConfig::HttpRemoteConfig(DataFolder& folder) : folder_(folder) {
    try {
        if (const auto kept = folder_.Read(FILE_NAME)) active_ = FromJson<Values>(*kept);
    } catch (const std::runtime_error& error) {
        Log::Warning("Ignoring {}: {}", FILE_NAME, error.what());
    }
}

Future<FetchResult> HttpRemoteConfig::Fetch() {
    fetches_.push_back({Service<HttpClient>().Send({.url = HostUrl(HOST_SETTING) + "/api/remote-config"})});
    return fetches_.back().result;
}

void HttpRemoteConfig::Poll() {
    for (const PendingFetch& fetch : fetches_) {
        if (fetch.response.Ready()) fetch.result.Resolve(Receive(fetch.response.Value()));
    }
    std::erase_if(fetches_, [](const PendingFetch& fetch) { return fetch.result.Ready(); });
}

FetchResult HttpRemoteConfig::Receive(const HttpResponse& response) {
    if (!response.Succeeded()) return {response.Failure()};
    try {
        // Parsing throws before the assignment, so a bad answer leaves earlier fetched values in
        // place.
        fetched_ = FromJson<Values>(response.body);
        return {};
    } catch (const JsonError& error) {
        return {error.what()};
    }
}

void HttpRemoteConfig::Activate() {
    if (!fetched_ || *fetched_ == active_) return;
    // Taken over before the file is written, so a failed write still leaves the new values in
    // force for this run.
    active_ = *std::exchange(fetched_, std::nullopt);
    try {
        folder_.Replace(FILE_NAME, ToJson(active_));
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

RemoteConfig::Values HttpRemoteConfig::AllValues() const {
    Values values = active_;
    // `insert` skips keys that are there already: active {a: 1} with defaults {a: 0, b: 2} gives
    // {a: 1, b: 2}.
    values.insert(defaults_.begin(), defaults_.end());
    return values;
}

std::string HttpRemoteConfig::Text(std::string_view key) const {
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

}  // namespace corvessa
