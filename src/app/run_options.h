#pragma once

#include <functional>

#include "engine/runtime/runtime.h"

namespace CLI {
class App;
}

namespace corvessa {

/// What the game and the lab both take from the command line.
struct RunOptions {
    Path dataFolder;
    /// Overrides single members of the built-in settings; may be empty.
    Path settingsFile;
    Vec2 size = REFERENCE_SCREEN;
};

/// Adds --data-dir, --settings and --size.
void AddRunOptions(CLI::App& command, RunOptions& options);
void AddSizeOption(CLI::App& command, Vec2& size);

/// The body of a program's `main`: parses the command line and calls `run`. Whatever goes wrong becomes one line on
/// standard error and a non-zero exit.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run);

}  // namespace corvessa
