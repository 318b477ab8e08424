#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

namespace corvessa {

class Driver;

/// Has the backend inside a game with that data folder report the development environment, or production.
void WriteDevelopmentSwitch(const Path& dataFolder, bool development);

/// Writes the remote_config.json of the backend inside a game with that data folder.
void WriteRemoteConfig(const Path& dataFolder, std::string_view text);

/// The events of that kind since they were last taken, each as the values of some of its members, joined by spaces.
std::vector<std::string> TakeEvents(Driver& driver, std::string_view kind, const std::vector<std::string>& members);

}  // namespace corvessa
