#pragma once

#include <memory>
#include <vector>

#include "engine/services/http.h"

namespace corvessa {

/// HTTP through libcurl's multi interface, moved along by `Poll`. It speaks http and https alone, also when redirected.
/// An instance belongs to one thread. Requests that are under way when it is destroyed are dropped.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    Future<HttpResponse> Send(HttpRequest request) override;
    bool IsWaitingOnNetwork() const override { return !transfers_.empty(); }
    void Poll() override;

private:
    class Transfer;

    /// Made at the first request: most runs send none.
    std::shared_ptr<void> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

/// A libcurl client for each thread that asks.
class CurlBackgroundHttp final : public BackgroundHttp {
public:
    std::unique_ptr<HttpClient> MakeClient() override { return std::make_unique<CurlHttpClient>(); }
};

}  // namespace corvessa
