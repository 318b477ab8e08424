#pragma once

#include <map>
#include <string>

#include "engine/storage/files.h"

namespace corvessa::levels {

/// The text of every level document by its file name. Each curve in `curves` goes with the hotel document of the same
/// name in `hotels`.
std::map<std::string, std::string> MakeLevelDocuments(const Path& curves, const Path& hotels);

}  // namespace corvessa::levels
