/*
 * Lays out a tree of boxes from the top down. `Place` fixes a box's size and origin, lets its
 * stack arrange its share, and then hands the area on to the children. Each child placed by
 * anchors works out its own area, asks `Measure` for any axis that does not stretch, and calls
 * `Place` in turn.
 */
#include "engine/ui/box.h"

#include "engine/ui/stack.h"

namespace corvessa {
namespace {

/// An object without a box hands its parent's area on to its children. One that ignores its parent is a canvas.
void PlaceChildren(const Object& parent, const Rect& area, bool floatingOnly) {
    for (const auto& child : parent.children()) {
        if (!child->activeSelf() || child->ignoresParentTransform) continue;
        if (!child->box) {
            // `floatingOnly` is not passed on: boxes below a child without one go by their anchors
            // even when the parent has a stack.
            PlaceChildren(*child, area, false);
        } else if (!floatingOnly || child->box->floating) {
            child->box->PlaceByAnchors(area);
        }
    }
}

}  // namespace

Box& Box::Of(Object& object) {
    return object.box ? *object.box : object.Add<Box>();
}

Box& Box::Sized(float width, float height) {
    size = {width, height};
    return *this;
}

Box& Box::At(Vec2 anchor, Vec2 offset) {
    // `CenteredOn` sets the pivot to the middle, so the real one must be assigned after it. With
    // `TOP_RIGHT` and an offset of {-10, -10}, the top right corner ends up 10 in from the
    // parent's.
    CenteredOn(anchor, offset).pivot = anchor;
    return *this;
}

Box& Box::CenteredOn(Vec2 anchor, Vec2 offset) {
    anchorMin = anchorMax = anchor;
    pivot = Anchor::CENTER;
    object().position = offset;
    floating = true;
    return *this;
}

Box& Box::Fill(Insets insets) {
    anchorMin = Anchor::BOTTOM_LEFT;
    anchorMax = Anchor::TOP_RIGHT;
    margin = insets;
    floating = true;
    return *this;
}

Box& Box::Grow(float share) {
    grow = share;
    return *this;
}

Vec2 Box::Measure(float maxWidth) const {
    const bool fixedWidth = size.x != AUTO, fixedHeight = size.y != AUTO;
    if (fixedWidth && fixedHeight) return size;
    // A stack on a picture is as large as what it holds, not as the picture.
    BoxContent* source = stack ? stack : content;
    // A fixed width is passed on as the limit, so that the height found belongs to that width.
    // With nothing to measure, an automatic axis is 0.
    const Vec2 wanted = source ? source->Measure(fixedWidth ? size.x : maxWidth) : Vec2{0};
    return {fixedWidth ? size.x : wanted.x, fixedHeight ? size.y : wanted.y};
}

void Box::Place(const Rect& area) {
    // Margins wider than the parent would give a negative size. It must be stored before `rect()`
    // is used below, which derives from it.
    laidOutSize_ = glm::max(area.Size(), Vec2{0});
    object().layoutOrigin = area.At(pivot);
    if (stack) stack->Arrange(rect());
    PlaceChildren(object(), rect(), stack != nullptr);
}

void Box::PlaceByAnchors(const Rect& parentArea) {
    const Rect anchors{parentArea.At(anchorMin), parentArea.At(anchorMax)};
    Rect area = anchors.Inset(margin);
    const glm::bvec2 stretches = glm::notEqual(anchorMin, anchorMax);
    if (!glm::all(stretches)) {
        // A stretched width is already settled and limits the content; otherwise the parent's
        // width less the margins does.
        const Vec2 wanted = Measure(stretches.x ? area.Size().x : parentArea.Size().x - margin.Total().x);
        for (const int axis : {0, 1}) {
            if (stretches[axis]) continue;
            // Puts the pivot on the anchor, without the margin: with the anchor at 200, a width of
            // 100 and a pivot of 0.5, the box runs from 150 to 250.
            area.min[axis] = anchors.min[axis] - wanted[axis] * pivot[axis];
            area.max[axis] = area.min[axis] + wanted[axis];
        }
    }
    Place(area);
}

}  // namespace corvessa
