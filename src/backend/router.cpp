/*
 * Finds the handler for a request and turns whatever happens into an HTTP answer. `Router::Handle`
 * cuts the URL, tries the routes in the order they were added, and passes the decoded segments and
 * query to the first that fits both path and method. The helpers work on views into the request's
 * URL, which must outlive them. The origin is handed on as the client wrote it; `LinkOrigin` has
 * to check it before it goes into a link.
 */
#include "backend/router.h"

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/storage/json.h"

namespace corvessa {
namespace {

/// What stands before the first `mark`, and what after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

/// A URL cut into its origin, path and query.
struct UrlParts {
    std::string_view origin, path, query;
};

UrlParts SplitUrl(std::string_view url) {
    const auto [address, query] = Cut(Cut(url, '#').first, '?');
    const std::size_t scheme = address.find("://");
    // The search starts after "://", whose own slashes would otherwise pass for the start of the
    // path.
    const std::size_t path = address.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (path == std::string_view::npos) return {address, "/", query};
    return {address.substr(0, path), address.substr(path), query};
}

NameMap<std::string> ParseQuery(std::string_view query) {
    // A plus becomes a space before the percent codes are decoded, so that "%2B" still gives a
    // plus.
    const auto decode = [](std::string_view text) { return PercentDecode(ReplaceAll(text, "+", " ")); };
    NameMap<std::string> values;
    for (const std::string_view pair : Split(query, '&')) {
        const auto [name, value] = Cut(pair, '=');
        // `emplace` keeps the first value of a repeated name.
        if (!name.empty()) values.emplace(decode(name), decode(value));
    }
    return values;
}

/// The named segments, or nothing when the path does not fit.
std::optional<NameMap<std::string>> Match(std::string_view pattern, std::string_view path) {
    const auto wanted = Split(pattern, '/'), given = Split(path, '/');
    if (wanted.size() != given.size()) return std::nullopt;

    NameMap<std::string> segments;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // Decoded only after the split, so "/creatives/a%2Fb" has two parts after the leading
        // slash, and the second becomes "a/b". A segment may therefore hold a slash.
        std::string segment = PercentDecode(given[i]);
        if (wanted[i].starts_with('{') && !segment.empty()) {
            segments.emplace(wanted[i].substr(1, wanted[i].size() - 2), std::move(segment));
        } else if (segment != wanted[i]) {
            return std::nullopt;
        }
    }
    return segments;
}

}  // namespace

bool IsPlainHost(std::string_view host) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == ':';
    };
    return !host.empty() && std::ranges::all_of(host, plain);
}

std::string LinkOrigin(std::string_view origin) {
    std::string lower = ToLowerAscii(origin);
    for (const std::string_view scheme : {"http://", "https://"}) {
        // Whatever follows the host, such as a path or even a closing slash, fails the test and
        // leads to the fallback.
        if (lower.starts_with(scheme) && IsPlainHost(std::string_view(lower).substr(scheme.size()))) return lower;
    }
    return std::string(LOCAL_BACKEND_URL);
}

HttpResponse JsonResponse(std::string json, int status) {
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = std::move(json)};
}

HttpResponse ErrorResponse(int status, std::string_view message) {
    return JsonResponse(ToJson(NameMap<std::string>{{"Message", std::string(message)}}), status);
}

void Router::Add(std::string method, std::string path, Handler handler) {
    routes.push_back({std::move(method), std::move(path), std::move(handler)});
}

HttpResponse Router::Handle(const HttpRequest& request) const {
    const UrlParts url = SplitUrl(request.url);
    std::string allowed;
    for (const Route& route : routes) {
        auto segments = Match(route.path, url.path);
        if (!segments) continue;
        if (route.method == request.method) {
            return route.Answer({request, std::string(url.origin), std::move(*segments), ParseQuery(url.query)});
        }
        // The path fits but not the method. The search goes on, as a later route may take it; if
        // none does, the methods gathered here, such as "GET, POST", become the `Allow` header.
        allowed += (allowed.empty() ? "" : ", ") + route.method;
    }
    if (allowed.empty()) return ErrorResponse(404, "There is no such endpoint");

    HttpResponse refusal = ErrorResponse(405, "This endpoint does not take that method");
    refusal.headers.emplace_back("Allow", allowed);
    return refusal;
}

HttpResponse Router::Route::Answer(const RoutedRequest& request) const {
    try {
        return handler(request);
    } catch (...) {
        // The route rather than the address, which may hold a secret.
        Log::CurrentException(fmt::format("the backend's {} {}", method, path));
        return ErrorResponse(500, "The backend failed; its log says why");
    }
}

}  // namespace corvessa
