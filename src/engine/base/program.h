#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace corvessa {

/// The body of a program's `main`: parses the command line and calls `run`. Whatever goes wrong becomes one line on
/// standard error and a non-zero exit.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run);

}  // namespace corvessa
