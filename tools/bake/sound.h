#pragma once

#include <filesystem>

namespace corvessa::bake {

/// Bakes a tune (.abc) into a loop, or a recipe (.sfx) into an effect: `<name>.ogg`, and its length in `<name>.json`.
void BakeSound(const std::filesystem::path& source, const std::filesystem::path& folder);

}  // namespace corvessa::bake
