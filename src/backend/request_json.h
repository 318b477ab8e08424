#pragma once

#include <optional>
#include <string>

#include "engine/services/http.h"
#include "engine/storage/json.h"

namespace corvessa {

/// A request's body as JSON, or nothing when it is not.
std::optional<Json> ParseBody(const HttpRequest& request);
/// A member's text, or the empty text when the member is missing or no text.
std::string TextMember(const Json& object, const char* name);

}  // namespace corvessa
