#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/services/http.h"

namespace corvessa {

/// The game's HTTP client: gives a request for `LOCAL_BACKEND_URL` to one client and any other to a second. While the
/// device has no network, every request fails without an answer.
class RoutingHttpClient final : public HttpClient {
public:
    RoutingHttpClient(std::unique_ptr<HttpClient> local, std::unique_ptr<HttpClient> remote)
        : local_(std::move(local)), remote_(std::move(remote)) {}

    Future<HttpResponse> Send(HttpRequest request) override;
    bool IsWaitingOnNetwork() const override { return remote_->IsWaitingOnNetwork(); }
    void Poll() override;

private:
    std::unique_ptr<HttpClient> local_, remote_;
    std::vector<Future<HttpResponse>> unsent_;
};

}  // namespace corvessa
