#include "backend/server/backend_server.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#include <fmt/core.h>
#include <httplib.h>

namespace corvessa {
namespace {

constexpr const char* ADDRESS = "127.0.0.1";
constexpr std::size_t LARGEST_BODY = std::size_t{8} << 20;

/// In place of the library's own options, with which a second server would share the port in silence.
void ClaimPortAlone(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

BackendServer::BackendServer(const Path& folder, const Path& creatives, int port)
    : backend(folder, creatives), server(std::make_unique<httplib::Server>()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError("use the data folder", folder, error.message());

    server->set_payload_max_length(LARGEST_BODY);
    // An idle connection would hold up the stop.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(1);
    Bind(port);
    Route();

    listening = std::async(std::launch::async, [this] { server->listen_after_bind(); });
    // A stop that came before this point would be lost.
    while (!server->is_running()) {
        if (listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) {
            throw std::runtime_error(fmt::format("cannot accept connections on {}", url));
        }
    }
}

BackendServer::~BackendServer() {
    server->stop();
    listening.wait();
}

void BackendServer::Bind(int port) {
    server->set_socket_options(ClaimPortAlone);
    const int bound = port == 0 ? server->bind_to_any_port(ADDRESS) : server->bind_to_port(ADDRESS, port) ? port : -1;
    if (const int reason = errno; bound < 0) {
        throw std::system_error(reason, std::generic_category(), fmt::format("cannot listen on port {}", port));
    }
    url = fmt::format("http://{}:{}", ADDRESS, bound);
}

void BackendServer::Route() {
    const httplib::Server::Handler answer = [this](const httplib::Request& in, httplib::Response& out) {
        // The links in answers lead to the host that the client named, provided it is a plain one.
        const std::string host = in.get_header_value("Host");
        HttpResponse response = backend.Handle({.method = in.method,
                                                .url = (IsPlainHost(host) ? "http://" + host : url) + in.target,
                                                .headers = {in.headers.begin(), in.headers.end()},
                                                .body = in.body});
        out.status = response.status;
        out.headers.insert(response.headers.begin(), response.headers.end());
        out.body = std::move(response.body);
    };
    const std::string any = ".*";
    server->Get(any, answer).Post(any, answer).Put(any, answer).Patch(any, answer).Delete(any, answer);
}

}  // namespace corvessa
