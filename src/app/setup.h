#pragma once

#include "app/run_options.h"

namespace corvessa {

/// Reads the settings, locks the data folder and picks the services that are the same with a window and without one.
/// The caller adds `Clock`, `Device` and `AudioDevice`. Throws `FileError`.
RuntimeSetup PrepareRun(const RunOptions& options, FileOperations& files = FileOperations::System());

}  // namespace corvessa
