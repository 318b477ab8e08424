/*
 * Fetches a URL into a file. `DownloadFile` checks the address, sends the request and returns a
 * future at once; the coroutine `Land` waits for the answer, writes the file and resolves that
 * same future.
 */
#include "engine/services/download.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/runtime.h"
#include "engine/services/http.h"

namespace corvessa {
namespace {

// Takes its parameters by value, since it is still suspended when `DownloadFile` has returned.
Detached Land(Future<HttpResponse> answer, Path file, Future<Downloaded> done) {
    const HttpResponse response = co_await answer;
    if (!response.Succeeded()) {
        done.Resolve({.error = response.Failure()});
        co_return;
    }
    try {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        ReplaceFile(file, response.body);
        done.Resolve({.fetched = true});
    } catch (const FileError& error) {
        // `fetched` stays true, which tells a failed write from a failed transfer.
        done.Resolve({.fetched = true, .error = error.what()});
    }
}

}  // namespace

bool IsFetchableUrl(std::string_view url) {
    const std::string lower = ToLowerAscii(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::string LastPathComponent(std::string_view name) {
    // Either slash separates: "a/b\c.png" gives "c.png", while "a/" leaves nothing and so gives
    // empty text.
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (name.empty() || name == "." || name == "..") return {};
    return std::string(name);
}

Future<Downloaded> DownloadFile(std::string url, Path file, std::size_t maxBytes) {
    Future<Downloaded> done;
    if (!IsFetchableUrl(url)) {
        done.Resolve({.error = fmt::format("{} is not an http or https address", url)});
        return done;
    }
    HttpRequest request{.url = std::move(url), .maxResponseBytes = maxBytes};
    Land(Service<HttpClient>().Send(std::move(request)), std::move(file), done);
    return done;
}

}  // namespace corvessa
