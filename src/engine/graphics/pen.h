#pragma once

#include <span>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"

namespace corvessa {

/// How a picture is laid on: as it is, darkened under a finger, without colour, or as light.
enum class Material { Normal, Pressed, Grey, Additive };

/// Where an object ends up on the screen, with all that its ancestors do to it.
struct Placement {
    /// From the object's own space to screen pixels, counted from the top left.
    Transform toScreen;
    float opacity = 1;
    /// What the masks above it leave visible, in screen pixels.
    Rect clip{Vec2{-1e9f}, Vec2{1e9f}};
};

/// Draws into the frame's list in the space of one object.
struct Pen {
    DrawList& list;
    Placement placement;

    /// A sprite stretched over an area.
    void Draw(const Sprite& sprite, const Rect& area, Color color, Material material = Material::Normal) const {
        Draw(sprite, area, {Vec2{0}, Vec2{1}}, color, material);
    }
    /// The part of a sprite between those fractions of its size, stretched over an area.
    void Draw(const Sprite& sprite, const Rect& area, const Rect& part, Color color, Material material) const;
    /// A sprite stretched over an area, of which only a convex polygon of up to four corners (fractions) is drawn.
    void DrawCutOut(const Sprite& sprite, const Rect& area, std::span<const Vec2> corners, Color color,
                    Material material) const;
};

}  // namespace corvessa
