/*
 * Plays the network for tests: Send() hands back a Future, and Poll() settles what is outstanding,
 * with an error, a scripted answer or 404. Requests to the local backend pass through to its own
 * client and are not recorded.
 */
#include "support/fake_http.h"

#include "engine/runtime/runtime.h"
#include "engine/services/device.h"

namespace corvessa {

std::string_view WithoutQuery(std::string_view url) {
    // Without a question mark find() gives npos, and substr() then returns the whole address.
    return url.substr(0, url.find('?'));
}

void FakeHttp::Launch(std::unique_ptr<HttpClient> local) {
    local_ = std::move(local);
    // Scripted answers, the record of sent requests and the highest number under way at once are
    // kept across launches.
    waiting_.clear();
    unsent_.clear();
}

std::vector<HttpRequest> FakeHttp::Take(std::string_view url) {
    std::vector<HttpRequest> taken;
    std::erase_if(sent_, [&](HttpRequest& request) {
        if (!url.empty() && WithoutQuery(request.url) != url) return false;
        taken.push_back(std::move(request));
        return true;
    });
    return taken;
}

Future<HttpResponse> FakeHttp::Send(HttpRequest request) {
    if (request.url.starts_with(LOCAL_BACKEND_URL)) {
        if (!Service<Device>().IsNetworkReachable()) return unsent_.emplace_back();
        return local_->Send(std::move(request));
    }
    sent_.push_back(request);
    if (!Service<Device>().IsNetworkReachable()) return unsent_.emplace_back();
    Future<HttpResponse> answer = waiting_.emplace_back(std::move(request), Future<HttpResponse>()).second;
    mostAtOnce_ = std::max(mostAtOnce_, waiting_.size());
    return answer;
}

void FakeHttp::Poll() {
    for (const auto& answer : std::exchange(unsent_, {})) answer.Resolve({.error = "the network is unreachable"});
    if (local_) local_->Poll();
    // The list is taken out first, so a request sent while an answer is being resolved joins a
    // fresh list for the next Poll() instead of changing the one being walked.
    for (const auto& [request, answer] : std::exchange(waiting_, {})) {
        const auto found = answers_.find(WithoutQuery(request.url));
        HttpResponse response{.status = 404};
        if (found != answers_.end()) response = {.status = found->second.status, .body = found->second.body};
        if (response.body.size() > request.maxResponseBytes) response = {.error = "the answer is too large"};
        answer.Resolve(std::move(response));
    }
}

}  // namespace corvessa
