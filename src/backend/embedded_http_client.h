#pragma once

#include <utility>
#include <vector>

#include "backend/local_backend.h"

namespace corvessa {

/// Hands each request straight to a local backend of its own, at the next `Poll`. No socket is involved.
class EmbeddedHttpClient final : public HttpClient {
public:
    EmbeddedHttpClient(const Path& folder, const Path& creatives) : backend(folder, creatives) {}

    Future<HttpResponse> Send(HttpRequest request) override;
    bool IsWaitingOnNetwork() const override { return false; }
    void Poll() override;

private:
    LocalBackend backend;
    std::vector<std::pair<HttpRequest, Future<HttpResponse>>> waiting;
};

}  // namespace corvessa
