/*
 * Serves the files of one folder over HTTP and builds the links to them. The route takes a name
 * from the request's path, `FindCreative` turns it into a resolved path or nothing, and only a
 * resolved path is read, whole, into the answer. The folder is looked up anew at each request, so
 * files may come and go while the backend runs.
 */
#include "backend/creatives.h"

#include <algorithm>

#include <fmt/format.h>

namespace corvessa {
namespace {

std::string_view ContentType(const Path& file) {
    const std::string ending = ToLowerAscii(file.extension().string());
    if (ending == ".png") return "image/png";
    if (ending == ".jpg" || ending == ".jpeg") return "image/jpeg";
    if (ending == ".mp4") return "video/mp4";
    if (ending == ".json") return "application/json";
    return "application/octet-stream";
}

}  // namespace

bool IsCreativeName(std::string_view name) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.';
    };
    // Both dot names consist of allowed characters, so they are excluded by name; "a..b" passes.
    return !name.empty() && name != "." && name != ".." && std::ranges::all_of(name, plain);
}

std::optional<Path> FindCreative(const Path& creatives, std::string_view name) {
    if (!IsCreativeName(name)) return std::nullopt;
    std::error_code error;
    const Path folder = std::filesystem::canonical(creatives, error);
    if (error) return std::nullopt;
    // Resolving follows links, so a link to a file elsewhere shows another parent and is refused.
    // A link to a neighbour passes and returns the target's path, whose ending then decides the
    // content type.
    Path file = std::filesystem::canonical(folder / name, error);
    if (error || file.parent_path() != folder || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::string CreativeAddress(std::string_view origin, std::string_view name) {
    return fmt::format("{}/creatives/{}", LinkOrigin(origin), name);
}

void AddCreativeRoutes(Router& router, const Path& creatives) {
    router.Add("GET", "/creatives/{name}", [creatives](const RoutedRequest& request) {
        const std::optional<Path> file = FindCreative(creatives, request.segments.at("name"));
        if (!file) return ErrorResponse(404, "There is no such creative");
        return HttpResponse{.status = 200,
                            .headers = {{"Content-Type", std::string(ContentType(*file))}},
                            .body = ReadRequiredFile(*file)};
    });
}

}  // namespace corvessa
