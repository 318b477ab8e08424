#pragma once

#include <filesystem>

namespace corvessa::bake {

/// Copies the files below `source` that differ from those below `folder`. A .json that does not parse is an error.
void CopyDocuments(const std::filesystem::path& source, const std::filesystem::path& folder);

}  // namespace corvessa::bake
