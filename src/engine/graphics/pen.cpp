/*
 * Turns sprites into textured polygons in the frame's draw list. Both ways of drawing work out one
 * premultiplied colour for all corners, map those corners to screen pixels through the placement,
 * and hand the polygon to Submit, which picks the texture and passes on the clip.
 */
#include "engine/graphics/pen.h"

namespace corvessa {
namespace {

constexpr Color PRESSED_SHADE{0.82f, 0.8f, 0.85f, 1};

/// With premultiplied colours, light is simply colour without any alpha.
std::array<std::uint8_t, 4> Premultiplied(Color color, float opacity, Material material) {
    if (material == Material::Pressed) color = color * PRESSED_SHADE;
    const float alpha = Clamp01(color.a * opacity) * 255;
    // Half-transparent {1, 0.5, 0} has an alpha of 127.5 and becomes 128, 64, 0 with 128 as its
    // alpha, or with 0 when additive.
    const auto channel = [alpha](float value) { return std::uint8_t(std::lrint(Clamp01(value) * alpha)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(material == Material::Additive ? 0 : 1)};
}

void Submit(const Pen& pen, const Sprite& sprite, std::span<const Vertex> polygon, Material material) {
    const Texture* texture = sprite.texture.get();
    // Grey swaps the texture and leaves the vertices alone. A sprite without a texture adds
    // nothing.
    if (texture) pen.list.Add(material == Material::Grey ? texture->Grey() : *texture, polygon, pen.placement.clip);
}

}  // namespace

void Pen::Draw(const Sprite& sprite, const Rect& area, const Rect& part, Color color, Material material) const {
    if (color.a <= 0) return;
    const auto bytes = Premultiplied(color, placement.opacity, material);
    const Transform& map = placement.toScreen;
    const Rect uv{sprite.uv.At(part.min), sprite.uv.At(part.max)};
    const std::array<Vertex, 4> quad{{
        {map(area.min), bytes, uv.min},
        {map({area.max.x, area.min.y}), bytes, {uv.max.x, uv.min.y}},
        {map(area.max), bytes, uv.max},
        {map({area.min.x, area.max.y}), bytes, {uv.min.x, uv.max.y}},
    }};
    Submit(*this, sprite, quad, material);
}

void Pen::DrawCutOut(const Sprite& sprite, const Rect& area, std::span<const Vec2> corners, Color color,
                     Material material) const {
    const auto bytes = Premultiplied(color, placement.opacity, material);
    std::array<Vertex, 4> polygon{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // One fraction picks both the place and the texel, so cutting corners off does not distort
        // the picture. A fifth corner throws.
        polygon.at(i) = {placement.toScreen(area.At(corners[i])), bytes, sprite.uv.At(corners[i])};
    }
    Submit(*this, sprite, std::span(polygon).first(corners.size()), material);
}

}  // namespace corvessa
