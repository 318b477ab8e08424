/*
 * Sends each request to the local or the remote client by its address, or holds it to fail at the
 * next `Poll` when there is no network.
 */
#include "platform/routing_http_client.h"

#include "engine/runtime/runtime.h"
#include "engine/services/device.h"

namespace corvessa {
namespace {

bool IsLocal(std::string_view url) {
    // The search starts past the base address, skipping its own slashes. A longer port that merely
    // begins alike therefore does not match.
    return url.substr(0, url.find_first_of("/?#", LOCAL_BACKEND_URL.size())) == LOCAL_BACKEND_URL;
}

}  // namespace

Future<HttpResponse> RoutingHttpClient::Send(HttpRequest request) {
    // The caller's future and the stored one share their outcome, which `Poll` sets.
    if (!Service<Device>().IsNetworkReachable()) return unsent_.emplace_back();
    HttpClient& client = IsLocal(request.url) ? *local_ : *remote_;
    return client.Send(std::move(request));
}

void RoutingHttpClient::Poll() {
    for (const auto& answer : std::exchange(unsent_, {})) answer.Resolve({.error = "the network is unreachable"});
    local_->Poll();
    remote_->Poll();
}

}  // namespace corvessa
