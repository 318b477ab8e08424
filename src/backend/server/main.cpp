/*
 * Runs the backend as a program of its own. The command line fills in the folders and the port,
 * and then one server lives on the stack until SIGINT or SIGTERM arrives.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "backend/server/backend_server.h"
#include "engine/base/program.h"
#include "engine/storage/assets.h"

namespace corvessa {
namespace {

int Serve(const Path& folder, const Path& creatives, int port) {
    // Blocked before the server's threads begin, so that these signals reach nothing but the wait below.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const BackendServer server(folder, creatives, port);
    // Printed only once the constructor has bound the port and begun to accept, so a reader of
    // this line can connect at once. With port 0 it names the port that was really taken.
    fmt::print("Listening on {}\n", server.Url());
    // Output to a pipe is buffered, and the wait below would hold the line back.
    std::fflush(stdout);

    int received = 0;
    // A signal that came during the start is still pending and ends the wait at once. Returning
    // then destroys the server, which stops it.
    sigwait(&stops, &received);
    return 0;
}

}  // namespace
}  // namespace corvessa

int main(int argc, char** argv) {
    CLI::App program("The local backend of Hotel Corvessa, served to this machine alone.", "corvessa-backend");
    corvessa::Path folder;
    corvessa::Path creatives = corvessa::Assets::FolderBesideProgram() / "creatives";
    int port = 0;
    program.add_option("--port", port, "The port on 127.0.0.1; 0, the default, takes any that is free")
        ->check(CLI::Range(0, 65535));
    program
        .add_option("--data-dir", folder, "The folder of the backend's files, such as remote_config.json and sdk.json")
        ->type_name("FOLDER")
        ->required();
    program
        .add_option("--creatives", creatives,
                    "The folder of the ads' campaigns.json and files, only read; by default share/corvessa/creatives "
                    "beside the program's folder")
        ->type_name("FOLDER");
    // Captured by reference, because the options are not parsed yet when the lambda is made.
    return corvessa::RunProgram(program, argc, argv, [&] { return corvessa::Serve(folder, creatives, port); });
}
