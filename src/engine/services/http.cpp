/*
 * Helps callers of the HTTP client to look up headers, build host addresses and word failures.
 */
#include "engine/services/http.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/runtime/runtime.h"

namespace corvessa {

std::string FindHeader(const HttpHeaders& headers, std::string_view name) {
    const std::string wanted = ToLowerAscii(name);
    for (const auto& [key, value] : headers) {
        if (ToLowerAscii(key) == wanted) return value;
    }
    return {};
}

std::string HostUrl(std::string_view settingName) {
    std::string_view host = Trim(AppSettings().Text(settingName));
    // Only one slash goes; a setting of just "/" becomes empty and so selects `LOCAL_BACKEND_URL`.
    if (host.ends_with('/')) host.remove_suffix(1);
    return std::string(host.empty() ? LOCAL_BACKEND_URL : host);
}

std::string HttpResponse::Failure() const {
    // With status 0 there is no code to report, only `error`.
    return status == 0 ? error : fmt::format("HTTP status {}", status);
}

}  // namespace corvessa
