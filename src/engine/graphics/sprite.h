#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/graphics/texture.h"

namespace corvessa {

/// How many reference pixels make one unit of the world.
inline constexpr float PIXELS_PER_UNIT = 72;

/// A named part of a texture. Lengths are reference pixels.
struct Sprite {
    std::string name;
    Ref<const Texture> texture;
    /// The texture coordinates of its bottom left (`min`) and top right (`max`) corners.
    Rect uv{{0, 1}, {1, 0}};
    Vec2 size{0};
    /// From its bottom left corner.
    Vec2 pivot{0};
    /// The borders that do not stretch.
    Insets slice;

    /// All of a texture, at that size, turning about its middle.
    static Sprite Whole(const Texture& texture, Vec2 size) {
        return {.texture = texture, .size = size, .pivot = size / 2.f};
    }

    /// Where it lies around its pivot.
    Rect Frame() const { return {-pivot, size - pivot}; }
};

/// The baked sprite "<atlas>/<id>", which lasts for the run. A missing one is reported and gives null, and null draws
/// nothing wherever it is given.
const Sprite* FindSprite(std::string_view name);

/// The same without the report, for a sprite that may rightly be absent.
const Sprite* FindOptionalSprite(std::string_view name);

}  // namespace corvessa
