#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handler.h"
#include "engine/ui/box.h"

namespace corvessa {

/// A window on a larger child, which the finger drags and flings and which springs back from beyond its ends.
class ScrollView : public PointerHandler {
public:
    /// A child of this object; its `position` is what moves.
    Ref<Box> content;
    bool horizontal = false, vertical = true;
    /// With the new normalised position, in every frame in which the content has moved.
    Event<Vec2> onValueChanged;

    /// On x, 0 shows the left end and 1 the right; on y, 0 shows the bottom and 1 the top.
    Vec2 NormalizedPosition() const;
    /// A value beyond 0..1 overshoots and springs back.
    void SetHorizontalPosition(float normalized) { SetNormalized(0, normalized); }
    void SetVerticalPosition(float normalized) { SetNormalized(1, normalized); }

    bool TakesDrags() const override { return true; }
    bool Responds() const override { return false; }
    void OnGrab() override { velocity_ = {}; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd() override { dragging_ = false; }
    void OnWheel(float notches) override;
    void OnLateUpdate() override;
    void OnDisable() override { dragging_ = false; }

protected:
    void OnAttach() override { Box::Of(object()).masks = true; }

private:
    /// The positions of the content at which it leaves no gap.
    Rect Range() const;
    Vec2 Axes() const { return {horizontal, vertical}; }
    void SetNormalized(int axis, float normalized);

    bool dragging_ = false;
    Vec2 velocity_{0}, lastPosition_{0};
};

}  // namespace corvessa
