/*
 * Drives a CurlHttpClient against an HTTP server that listens on its own thread at a free local
 * port. Send only hands over a request; the answer resolves while Poll is called, so Fetch polls
 * until the client no longer waits on the network.
 */
#include "platform/curl_http_client.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

namespace corvessa {
namespace {

using namespace std::chrono_literals;

class Curl : public testing::Test {
protected:
    Curl() {
        using httplib::Request, httplib::Response;
        server.Put("/echo", [](const Request& request, Response& response) {
            // The odd status, the header and the body sent back let a test see that the client
            // passes each on unchanged.
            response.status = 600;
            response.set_header("X-Seen", request.get_header_value("Authorization"));
            response.body = request.body;
        });
        server.Get("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(300ms); });
        server.Get("/large", [](const Request&, Response& response) { response.body.assign(5000, 'x'); });
        server.Get("/moved", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known at once; the loop below
        // then waits until the server is running.
        host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listening = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }

    ~Curl() override {
        // Stopping makes listen_after_bind return; without it the join would wait for ever.
        server.stop();
        listening.join();
    }

    HttpResponse Fetch(HttpRequest request) {
        const auto answer = client.Send(std::move(request));
        // Even a request that cannot succeed, such as one with a bad address, may not resolve
        // within Send.
        EXPECT_FALSE(answer.Ready());
        for (; client.IsWaitingOnNetwork(); std::this_thread::sleep_for(1ms)) client.Poll();
        return answer.Value();
    }

    httplib::Server server;
    std::thread listening;
    std::string host;
    CurlHttpClient client;
};

TEST_F(Curl, CarriesMethodHeadersBodyAndAnyStatus) {
    // The length is given because the literal alone would end the string at its zero byte, after
    // "a".
    const std::string body("a\0b", 3);
    const HttpResponse answer = Fetch({"PUT", host + "/echo", {{"Authorization", "Bearer t"}}, body});
    EXPECT_EQ(answer.status, 600);
    EXPECT_EQ(answer.body, body);
    EXPECT_EQ(FindHeader(answer.headers, "x-seen"), "Bearer t");
    EXPECT_EQ(Fetch({.url = host + "/moved?to=/large"}).body.size(), 5000);
}

TEST_F(Curl, EveryFailureResolvesWithAReasonAndNoBody) {
    // The first two sit just past a limit: 50 ms run out during the 300 ms of /slow, and 4999
    // bytes are one too few for the 5000 of /large.
    const HttpRequest requests[] = {
        {.url = host + "/slow", .timeoutSeconds = 0.05},
        {.url = host + "/large", .maxResponseBytes = 4999},
        {.url = "file:///etc/passwd"},
        {.url = host + "/moved?to=file:///etc/passwd"},
        {.url = host + "/large", .headers = {{"A", "b\r\nC: d"}}},
        {.url = "http://127.0.0.1:1/"},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse answer = Fetch(request);
        // Status 0 marks a request that got no usable answer, and what had arrived by then, as
        // with /large, is not handed on.
        EXPECT_EQ(answer.status, 0) << request.url;
        EXPECT_NE(answer.error, "") << request.url;
        EXPECT_EQ(answer.body, "") << request.url;
    }
}

TEST_F(Curl, AClientMayGoWhileARequestIsUnderWay) {
    auto other = std::make_unique<CurlHttpClient>();
    const auto answer = other->Send({.url = host + "/slow"});
    // The server sleeps for 300 ms, so after one poll the request is still open when the client is
    // destroyed.
    other->Poll();
    other.reset();
    EXPECT_FALSE(answer.Ready());
}

}  // namespace
}  // namespace corvessa
