/*
 * Queues each request with an unresolved future and answers the queue in order at the next poll.
 */
#include "backend/embedded_http_client.h"

namespace corvessa {

Future<HttpResponse> EmbeddedHttpClient::Send(HttpRequest request) {
    return waiting.emplace_back(std::move(request), Future<HttpResponse>()).second;
}

void EmbeddedHttpClient::Poll() {
    // The queue is emptied first, so a `Send` during the loop waits for the next poll.
    for (const auto& [request, answer] : std::exchange(waiting, {})) {
        HttpResponse response = backend.Handle(request);
        if (response.body.size() > request.maxResponseBytes) response = {.error = "the answer is too large"};
        answer.Resolve(std::move(response));
    }
}

}  // namespace corvessa
