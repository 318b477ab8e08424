#pragma once

#include <optional>
#include <vector>

#include "engine/services/hosted_backend.h"
#include "engine/services/http.h"

namespace corvessa {

class DataFolder;

/// A hosted backend that is reached over HTTP. All that it depends on is a host setting that is a web address.
class HttpHostedBackend final : public HostedBackend {
public:
    Future<DependencyStatus> CheckDependencies() override;
};

/// Remote configuration from the host "remoteConfigHost". The activated values are kept in a file of the data folder.
class HttpRemoteConfig final : public RemoteConfig {
public:
    static constexpr std::string_view FILE_NAME = "activated_config.json";

    /// A file that cannot be read counts as no values: it is only a copy of what the server has.
    explicit HttpRemoteConfig(DataFolder& folder);

    void ResetDefaults(Values defaults) override { defaults_ = std::move(defaults); }
    Future<FetchResult> Fetch() override;
    void Activate() override;
    Values AllValues() const override;
    std::string Text(std::string_view key) const override;
    void Poll() override;

private:
    struct PendingFetch {
        Future<HttpResponse> response;
        Future<FetchResult> result;
    };

    FetchResult Receive(const HttpResponse& response);

    DataFolder& folder_;
    Values defaults_, active_;
    std::optional<Values> fetched_;
    std::vector<PendingFetch> fetches_;
};

}  // namespace corvessa
