#pragma once

#include <filesystem>
#include <vector>

#include "bake/sprite.h"

namespace corvessa::bake {

/// Renders the sprites of an SVG sheet in their written order, with the styles and paints of `common`.
std::vector<Sprite> RenderSheet(const std::filesystem::path& file, const std::filesystem::path& common);

}  // namespace corvessa::bake
