#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"
#include "engine/services/http.h"

namespace corvessa {

/// A request as a handler sees it. The values are decoded, and may hold anything: check one before it names a file.
struct RoutedRequest {
    const HttpRequest& http;
    /// Scheme and host as the client named them, for links that lead back here.
    std::string origin;
    /// What stood in the path for each {name} of the route.
    NameMap<std::string> segments;
    NameMap<std::string> query;
};

/// Whether `host` is a host name or address with an optional port, such as "127.0.0.1:8080", made of letters, digits,
/// '.', '-' and ':' alone: safe to put into a link.
bool IsPlainHost(std::string_view host);

/// `origin` in lower case when it is http or https on a plain host, and otherwise `LOCAL_BACKEND_URL`: the scheme and
/// host for links that an answer hands out, which must never carry what a client made up.
std::string LinkOrigin(std::string_view origin);

HttpResponse JsonResponse(std::string json, int status = 200);
/// With the body {"Message": message}.
HttpResponse ErrorResponse(int status, std::string_view message);

/// Picks the handler of a request by its method and path.
class Router {
public:
    using Handler = std::function<HttpResponse(const RoutedRequest&)>;

    /// In a path such as "/api/gifts/{code}", a name in braces stands for any one segment that is not empty. Of two
    /// routes that fit, the earlier is taken.
    void Add(std::string method, std::string path, Handler handler);

    /// 404 for an unknown path, and 405 for a known one with another method. When the handler throws, the reason goes
    /// to the log and the client gets 500.
    HttpResponse Handle(const HttpRequest& request) const;

private:
    struct Route {
        std::string method, path;
        Handler handler;

        HttpResponse Answer(const RoutedRequest& request) const;
    };

    std::vector<Route> routes;
};

}  // namespace corvessa
