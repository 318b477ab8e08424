#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/http.h"

namespace corvessa {

/// The hosts of the outside world, as a test scripts them. A request for the local backend goes to the client given
/// at each launch; any other is written down and answered at the next frame with what the test has put for its
/// address (without the query), or else 404. While the device has no network, every request fails without an answer.
class FakeHttp final : public HttpClient {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };

    /// For a new run: forgets what was under way, and hands the local backend's requests to `local`.
    void Launch(std::unique_ptr<HttpClient> local);

    void Put(std::string url, Answer answer) { answers_[std::move(url)] = std::move(answer); }
    /// The requests to outside hosts since the last call, in order, also those that failed for want of a network;
    /// only those to `url` (without the query) when one is given.
    std::vector<HttpRequest> Take(std::string_view url = {});
    /// The most requests to outside hosts that were ever under way at once.
    std::size_t mostAtOnce() const { return mostAtOnce_; }

    Future<HttpResponse> Send(HttpRequest request) override;
    bool IsWaitingOnNetwork() const override { return false; }
    void Poll() override;

private:
    std::unique_ptr<HttpClient> local_;
    std::map<std::string, Answer, std::less<>> answers_;
    std::vector<HttpRequest> sent_;
    std::vector<std::pair<HttpRequest, Future<HttpResponse>>> waiting_;
    std::vector<Future<HttpResponse>> unsent_;
    std::size_t mostAtOnce_ = 0;
};

/// An address without its query.
std::string_view WithoutQuery(std::string_view url);

}  // namespace corvessa
