#pragma once

#include <future>
#include <memory>
#include <string>

#include "backend/local_backend.h"

namespace httplib {
class Server;
}

namespace corvessa {

/// Serves a local backend on 127.0.0.1, on threads of its own, for as long as it lives.
class BackendServer {
public:
    /// Port 0 takes any that is free. Throws when the folder cannot be made or the port cannot be had. The creatives
    /// are only read.
    BackendServer(const Path& folder, const Path& creatives, int port = 0);
    /// Requests that are under way are answered first.
    ~BackendServer();

    /// As a host setting takes it: "http://127.0.0.1:8080".
    const std::string& Url() const { return url; }

private:
    void Bind(int port);
    void Route();

    LocalBackend backend;
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::future<void> listening;
};

}  // namespace corvessa
