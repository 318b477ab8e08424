#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

/// Points of a box, as fractions from its bottom left.
namespace Anchor {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f}, CENTER{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

/// In place of a length: as large as the content.
inline constexpr float AUTO = -1;

class Stack;

/// What gives a box of automatic size its size.
class BoxContent {
public:
    /// The size that it would like, given that much width at the most.
    virtual Vec2 Measure(float maxWidth) = 0;

protected:
    ~BoxContent() = default;
};

/// A rectangle of the interface, in reference pixels. It is placed by its anchors in the box above it, or by that
/// box's `Stack`. Layout writes only `Object::layoutOrigin`: `position` remains an offset from there, and scale and
/// rotation belong to animation.
class Box : public Component {
public:
    /// The object's box, which is added if it has none.
    static Box& Of(Object& object);

    /// Where the two differ on an axis, the box stretches between them, less `margin`.
    Vec2 anchorMin = Anchor::CENTER, anchorMax = Anchor::CENTER;
    Insets margin;
    /// The point of the box that lies on the anchor, and about which it scales and turns.
    Vec2 pivot = Anchor::CENTER;
    Vec2 size{AUTO};
    /// In a stack: its share of the room that the others leave.
    float grow = 0;
    /// In a stack: placed by its anchors all the same, and takes no room.
    bool floating = false;
    /// What is below it is drawn, and can be touched, only inside it.
    bool masks = false;
    /// A finger on it reaches nothing behind it.
    bool blocksInput = false;

    /// Each enters itself here.
    BoxContent* content = nullptr;
    Stack* stack = nullptr;

    Box& Sized(float width, float height);
    /// Puts its own point `anchor` on the same point of the box above, moved by `offset`.
    Box& At(Vec2 anchor, Vec2 offset = {});
    /// Puts its middle on that point of the box above, moved by `offset`.
    Box& CenteredOn(Vec2 anchor, Vec2 offset = {});
    /// Stretches over the box above.
    Box& Fill(Insets insets = {});
    Box& Grow(float share = 1);

    /// As last laid out, in its object's space. Good from `OnFirstFrame` on, or after `Canvas::LayOutAll`.
    Rect rect() const { return {-pivot * laidOutSize_, (1.f - pivot) * laidOutSize_}; }

    /// The size that it would like, given that much width at the most.
    Vec2 Measure(float maxWidth) const;
    /// Gives it an area in its parent's space, and lays out everything below it.
    void Place(const Rect& area);
    /// The same, with the area that its anchors mark out.
    void PlaceByAnchors(const Rect& parentArea);

protected:
    void OnAttach() override { object().box = this; }

private:
    Vec2 laidOutSize_{0};
};

}  // namespace corvessa
