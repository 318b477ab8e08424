/*
 * Drives a Router directly, with no backend around it, to pin down how it splits and decodes a
 * URL, picks a handler and answers when none fits or one throws. Most handlers echo what they were
 * given, so a decoding mistake shows up in the response body. The last test checks which origins
 * may appear in links.
 */
#include "backend/router.h"

#include "engine/storage/json.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::Not;

class Routing : public RuntimeTest {
protected:
    Routing() {
        // Joins origin, segments, query and body in that order, which is how the expected texts
        // below are to be read.
        const auto echo = [](const RoutedRequest& request) {
            return JsonResponse(request.origin + ToJson(request.segments) + ToJson(request.query) + request.http.body);
        };
        router.Add("GET", "/gifts/{code}", echo);
        router.Add("PUT", "/gifts/{code}", echo);
        router.Add("GET", "/", echo);
        router.Add("GET", "/broken", [](const RoutedRequest&) -> HttpResponse { throw std::runtime_error("no disk"); });
    }

    Router router;
};

TEST_F(Routing, DecodesSegmentsAndQuery) {
    // Splitting comes before decoding, so %2F stays in its segment and %26 in its value. A plus is
    // a space only in the query, an empty pair is skipped, only the first = divides, and the
    // fragment is dropped. Broken escapes such as %zz stay as written.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h:1/gifts/a%2Fb+c", R"(http://h:1{"code":"a/b+c"}{})"},
        {"http://h/gifts/1?a=x+y%26z&&flag&b=c=d#e", R"(http://h{"code":"1"}{"a":"x y&z","b":"c=d","flag":""})"},
        {"http://h/gifts/%zz%4?to=http://x/y", R"(http://h{"code":"%zz%4"}{"to":"http://x/y"})"},
        {"http://h?a=/b", R"(http://h{}{"a":"/b"})"},
    };
    for (const auto& [url, seen] : cases) EXPECT_EQ(router.Handle({.url = url}).body, seen);
    EXPECT_THAT(router.Handle({"PUT", "http://h/gifts/1", {}, "body"}).body, testing::EndsWith("body"));
}

TEST_F(Routing, RefusesUnknownPathsAndMethods) {
    // {code} needs exactly one segment that is not empty, and paths are case-sensitive: /Broken is
    // not /broken.
    for (const char* url : {"http://h/gifts", "http://h/gifts/", "http://h/gifts/a/b", "http://h/Broken"}) {
        EXPECT_EQ(router.Handle({.url = url}).status, 404) << url;
    }
    const HttpResponse refusal = router.Handle({"POST", "http://h/gifts/a"});
    EXPECT_EQ(refusal.status, 405);
    // Lists the methods registered for this very path, so a new route on /gifts/{code} changes the
    // expected text.
    EXPECT_EQ(FindHeader(refusal.headers, "Allow"), "GET, PUT");
}

TEST_F(Routing, AnExceptionGives500AndItsReasonGoesOnlyToTheLog) {
    const HttpResponse answer = router.Handle({.url = "http://h/broken?token=secret"});
    EXPECT_EQ(answer.status, 500);
    EXPECT_THAT(answer.body, Not(HasSubstr("no disk")));
    // The log line carries the path without its query, since a query can hold a token.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("GET /broken: no disk"), Not(HasSubstr("secret")))));
}

TEST_F(Routing, LinksLeadOnlyToPlainHosts) {
    // Scheme and host come back in lower case. Anything beyond scheme, plain host and port gives
    // LOCAL_BACKEND_URL, even an IPv6 address in brackets.
    const std::pair<const char*, std::string_view> cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"HTTPS://Ads.Example-1.com", "https://ads.example-1.com"},
        {"http://local-backend.invalid", LOCAL_BACKEND_URL},
        {"", LOCAL_BACKEND_URL},
        {"http://", LOCAL_BACKEND_URL},
        {"ftp://example.com", LOCAL_BACKEND_URL},
        {"http://user@example.com", LOCAL_BACKEND_URL},
        {"http://example.com/evil", LOCAL_BACKEND_URL},
        {"http://example.com%2fevil", LOCAL_BACKEND_URL},
        {"http://[::1]:8080", LOCAL_BACKEND_URL},
        {"http://a b", LOCAL_BACKEND_URL},
        {"javascript:alert(1)//", LOCAL_BACKEND_URL},
    };
    for (const auto& [origin, link] : cases) EXPECT_EQ(LinkOrigin(origin), link) << origin;
}

}  // namespace
}  // namespace corvessa
