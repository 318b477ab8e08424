#include "engine/services/http.h"

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace corvessa {

std::string FindHeader(const HttpHeaders& headers, std::string_view name) {
    const std::string wanted = ToLowerAscii(name);
    for (const auto& [key, value] : headers) {
        if (ToLowerAscii(key) == wanted) return value;
    }
    return {};
}

std::string HttpResponse::Failure() const {
    return status == 0 ? error : fmt::format("HTTP status {}", status);
}

}  // namespace corvessa
