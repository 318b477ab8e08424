#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "bake/image.h"

namespace corvessa::bake {

constexpr int PAGE_TEXELS = 2048;

/// How far a sprite's edge is repeated outwards on its page, so that filtering never reaches a neighbour.
constexpr int EXTRUDED_TEXELS = 2;

/// What is cut out of a sheet, in reference pixels from the sprite's pivot.
struct Frame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// The left, top, right and bottom borders that do not stretch, in reference pixels.
using Slice = std::array<double, 4>;

/// One rendered sprite, not yet placed on a page.
struct Sprite {
    std::string id;
    std::filesystem::path sheet;
    Frame frame;
    Slice slice;
    Image image;
};

}  // namespace corvessa::bake
