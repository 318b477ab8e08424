#pragma once

#include <filesystem>

namespace corvessa::bake {

/// Copies the files below `source`, or `source` itself, that differ from those in `folder`. A .json that does not parse
/// is an error.
void CopyDocuments(const std::filesystem::path& source, const std::filesystem::path& folder);

}  // namespace corvessa::bake
