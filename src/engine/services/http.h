#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/future.h"
#include "engine/services/services.h"

namespace corvessa {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The value of the first header of that name, in any letter case; empty when there is none.
std::string FindHeader(const HttpHeaders& headers, std::string_view name);

/// Stands for the backend inside the game. No name server resolves ".invalid", so it can never reach a real host.
inline constexpr std::string_view LOCAL_BACKEND_URL = "http://local-backend.invalid";

/// What a path such as "/api/config" is appended to, for the host that a setting names: the setting without a closing
/// slash, or `LOCAL_BACKEND_URL` when it is empty.
std::string HostUrl(std::string_view settingName);

/// An HTTP request as the game sends it.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// For the whole transfer, in real time.
    double timeoutSeconds = 30;
    /// A longer answer fails the request.
    std::size_t maxResponseBytes = std::size_t{32} << 20;
};

/// The answer to an HTTP request, or why there was none.
struct HttpResponse {
    /// 0 when no whole answer arrived; `error` then says why.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::string error;

    bool Succeeded() const { return status > 0 && status < 400; }
    /// What went wrong, for the log.
    std::string Failure() const;
};

/// Sends requests over http or https without ever blocking a frame.
class HttpClient : public ServiceBase {
public:
    /// The future is always resolved, with an answer or a failure, and never before the next frame.
    virtual Future<HttpResponse> Send(HttpRequest request) = 0;
    /// Whether a request to a real host is under way, which virtual time must not outrun.
    virtual bool IsWaitingOnNetwork() const = 0;
};

/// Makes clients for threads of their own, which reach real hosts only and are polled by the thread that sends.
class BackgroundHttp : public ServiceBase {
public:
    virtual std::unique_ptr<HttpClient> MakeClient() = 0;
};

}  // namespace corvessa
