/*
 * Reads JSON from requests without throwing on ill-formed input, so that a handler can test for
 * nothing or an empty text and answer 400 itself.
 */
#include "backend/request_json.h"

#include <nlohmann/json.hpp>

namespace corvessa {

std::optional<Json> ParseBody(const HttpRequest& request) {
    try {
        return *ParseJson(request.body);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string TextMember(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

}  // namespace corvessa
