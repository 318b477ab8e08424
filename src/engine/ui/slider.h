#pragma once

#include "engine/base/event.h"
#include "engine/input/pointer_handler.h"
#include "engine/ui/image.h"

namespace corvessa {

/// A value from 0 to 1 along its box, shown by a filling and a handle, and set by the finger if it is interactable.
class Slider : public PointerHandler {
public:
    /// Either may be absent. The handle is a child, whose anchor moves.
    Ref<Image> filling;
    Ref<Box> handle;
    bool interactable = true;
    Event<float> onValueChanged;

    float value() const { return value_; }
    /// Raises `onValueChanged` if that is a change.
    void SetValue(float value);

    bool Covers(Vec2 point) const override;
    bool TakesDrags() const override { return interactable; }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnCreate() override { Show(); }

private:
    void Show() const;

    float value_ = 0;
};

}  // namespace corvessa
