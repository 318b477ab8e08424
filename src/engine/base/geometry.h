#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vector_relational.hpp>

namespace corvessa {

/// A point or a size. In the world and in the interface alike, y points up.
using Vec2 = glm::vec2;

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

/// Clamps to 0..1; a NaN (such as a progress of 0 / 0) counts as 1.
constexpr float Clamp01(float value) {
    return value < 1 ? std::max(value, 0.f) : 1;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

/// The unit vector at an angle in degrees, anticlockwise from +x.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// A rectangle along the axes.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    /// The smallest rectangle that holds two opposite corners, given in any order.
    static Rect Spanning(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at fractions of the width and height, from the bottom left.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return !glm::all(glm::lessThan(min, max)); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    Rect Inset(const Insets& by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }
};

/// An affine map of the plane: where it takes the two axes and the origin.
struct Transform {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    /// Scales, then rotates (degrees, anticlockwise), then moves.
    static Transform Of(Vec2 position, float rotation, Vec2 scale) {
        if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const Vec2 axis = Direction(rotation);
        return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
    }

    Vec2 operator()(Vec2 p) const { return origin + x * p.x + y * p.y; }
    Transform operator*(const Transform& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The way back. A map that squashes the plane flat has none, and gives one that takes everything to the origin.
    Transform Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
        const Vec2 ix = Vec2{y.y, -x.y} / determinant, iy = Vec2{-y.x, x.x} / determinant;
        return {ix, iy, -(ix * origin.x + iy * origin.y)};
    }
    /// The bounds of a rectangle after the map.
    Rect Bounds(const Rect& r) const {
        const Transform& map = *this;
        return Rect::Spanning(map(r.min), map(r.max))
            .Including(map({r.min.x, r.max.y}))
            .Including(map({r.max.x, r.min.y}));
    }
};

}  // namespace corvessa
