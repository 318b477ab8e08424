#pragma once

#include "engine/base/program.h"
#include "engine/runtime/runtime.h"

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

}  // namespace corvessa
