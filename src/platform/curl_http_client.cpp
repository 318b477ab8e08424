/*
 * Sends requests without holding up the caller: `Send` sets a transfer up and hands back its
 * future, and libcurl then works on it when `Poll` is called. `Poll` resolves the futures of ended
 * transfers and afterwards drops those transfers. A request that could not begin takes the same
 * path, so its failure also arrives through the future. `multi_` is declared before `transfers_`,
 * so the transfers are destroyed first, while the multi handle they detach from still exists.
 */
#include "platform/curl_http_client.h"

#include <algorithm>
#include <cstdlib>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/base/strings.h"

namespace corvessa {
namespace {

constexpr long MOST_REDIRECTS = 5;

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

/// The hosts that the user keeps from their proxy, and this machine, which a proxy could not reach.
std::string HostsWithoutProxy() {
    // The lower-case name wins, even when it is set but empty. A lone `*` frees every host from
    // the proxy and is passed on alone, since libcurl reads it as a wildcard only when it is the
    // whole list.
    const char* users = std::getenv("no_proxy");
    if (!users) users = std::getenv("NO_PROXY");
    if (users && std::string_view(users) == "*") return users;
    return fmt::format("localhost,127.0.0.1,::1,{}", users ? users : "");
}

}  // namespace

/// One request, from when it is sent until its future is resolved.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request) : multi_(multi), request_(std::move(request)) {
        for (const auto& [name, value] : request_.headers) {
            // A line break would end this header early and let the rest pass as another one, so
            // the request is never begun and `error` keeps the reason.
            if (HasLineBreak(name) || HasLineBreak(value)) response_.error = "a header holds a line break";
            AddHeader(fmt::format("{}: {}", name, value));
        }
        // A name without a value takes out the header that libcurl would add itself, which can
        // make a larger body wait for the server's go-ahead.
        AddHeader("Expect:");
        if (response_.error.empty()) Begin();
    }

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const Future<HttpResponse>& future() const { return future_; }
    CURL* easy() const { return easy_; }
    bool WasRefused() const { return !begun_; }

    void Finish(CURLcode result) {
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
            response_.status = int(status);
            for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
                response_.headers.emplace_back(header->name, header->value);
            }
        } else {
            // A reason noted by the constructor or `Receive` says more than libcurl's code, so it
            // wins. A partly received body is dropped.
            response_ = {.error = response_.error.empty() ? curl_easy_strerror(result) : response_.error};
        }
        future_.Resolve(std::move(response_));
    }

private:
    void AddHeader(const std::string& line) { headers_ = curl_slist_append(headers_, line.c_str()); }

    void Begin() {
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Or giving up on a request would wait for its name lookup, and hold up the frame.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        // Zero would mean no limit to libcurl: 0.0004 seconds is cut to 0 and raised to 1 ms,
        // while 2.5 seconds gives 2500.
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, long(request_.timeoutSeconds * 1000)));
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        if (request_.method != "GET") {
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.body.size()));
            // libcurl keeps this pointer without copying, so the body must stay in `request_`
            // until the transfer ends. The option also makes the request a POST; for other methods
            // the next line replaces the name.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
            if (request_.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        }
        begun_ = curl_multi_add_handle(multi_, easy_) == CURLM_OK;
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Checked before appending, so the body never exceeds the limit: with 8 bytes held and a
        // limit of 10, 2 more fit and 3 end the transfer.
        if (transfer.response_.body.size() + count > transfer.request_.maxResponseBytes) {
            transfer.response_.error = "the answer is too large";
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.response_.body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    bool begun_ = false;
    HttpRequest request_;
    HttpResponse response_;
    Future<HttpResponse> future_;
};

CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

Future<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
    [[maybe_unused]] static const CURLcode INITIALISED = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!multi_) multi_ = {curl_multi_init(), &curl_multi_cleanup};
    return transfers_.emplace_back(std::make_unique<Transfer>(multi_.get(), std::move(request)))->future();
}

void CurlHttpClient::Poll() {
    if (transfers_.empty()) return;
    int remaining = 0;
    curl_multi_perform(multi_.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
        (*std::ranges::find(transfers_, message->easy_handle, &Transfer::easy))->Finish(message->data.result);
    }
    // libcurl has no message for a transfer it never took on, so these are finished by hand.
    for (const auto& transfer : transfers_) {
        if (transfer->WasRefused()) transfer->Finish(CURLE_FAILED_INIT);
    }
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->future().Ready(); });
}

}  // namespace corvessa
