/*
 * Runs a program's body and turns each kind of standard exception into an exit code.
 */
#include "engine/base/program.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/services/device.h"

namespace corvessa {

int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run) {
    program.set_version_flag("--version", fmt::format("{} {}", AppInfo::NAME, AppInfo::Version()));
    try {
        // Parsing reports a request for help or the version by throwing.
        program.parse(argc, argv);
        return run();
    } catch (const CLI::Success& helpOrVersion) {
        return program.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
        // A bad command line exits with 2, a failure with 1.
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return 1;
    }
}

}  // namespace corvessa
