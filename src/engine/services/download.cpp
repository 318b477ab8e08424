#include "engine/services/download.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/services/http.h"

namespace corvessa {
namespace {

Detached Land(Future<HttpResponse> answer, Path file, Future<std::string> done) {
    const HttpResponse response = co_await answer;
    if (!response.Succeeded()) {
        done.Resolve(response.Failure());
        co_return;
    }
    try {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        ReplaceFile(file, response.body);
        done.Resolve({});
    } catch (const FileError& error) {
        done.Resolve(error.what());
    }
}

}  // namespace

bool IsFetchableUrl(std::string_view url) {
    const std::string lower = ToLowerAscii(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string LastPathComponent(std::string_view name) {
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (name.empty() || name == "." || name == "..") return {};
    return std::string(name);
}

Future<std::string> DownloadFile(std::string url, Path file, std::size_t maxBytes) {
    Future<std::string> done;
    if (!IsFetchableUrl(url)) {
        done.Resolve(fmt::format("{} is not an http or https address", url));
        return done;
    }
    HttpRequest request{.url = std::move(url), .maxResponseBytes = maxBytes};
    Land(Service<HttpClient>().Send(std::move(request)), std::move(file), done);
    return done;
}

}  // namespace corvessa
