#include "backend/remote_config_routes.h"

#include <nlohmann/json.hpp>

#include "engine/storage/json.h"

namespace corvessa {
namespace {

/// A value that is not a text counts as its JSON, so that a document can be written into the file without escapes.
NameMap<std::string> ReadValues(const Path& file) {
    NameMap<std::string> values;
    try {
        json::ReadMembers(*ParseJson(ReadFile(file).value_or("{}")),
                          [&values](const std::string& key, const Json& value) {
                              values[key] = value.is_string() ? value.get<std::string>() : PrintJson(value);
                          });
    } catch (const JsonError& error) {
        throw FileError("read", file, error.what());
    }
    return values;
}

}  // namespace

void AddRemoteConfigRoutes(Router& router, const Path& folder) {
    router.Add("GET", "/api/remote-config", [file = folder / "remote_config.json"](const RoutedRequest& /*request*/) {
        return JsonResponse(ToJson(ReadValues(file)));
    });
}

}  // namespace corvessa
