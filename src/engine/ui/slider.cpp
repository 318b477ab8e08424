/*
 * Turns a press or drag along the track into a value clamped to 0..1, then updates the filling and
 * handle before telling listeners.
 */
#include "engine/ui/slider.h"

#include "engine/ui/button.h"

namespace corvessa {

void Slider::SetValue(float value) {
    const float before = std::exchange(value_, Clamp01(value));
    Show();
    if (value_ != before) onValueChanged(value_);
}

bool Slider::Covers(Vec2 point) const {
    const Rect track = object().box->rect();
    // A track thinner than the smallest target is widened by half the shortfall on each side, so
    // 20 missing pixels add 10 all round.
    const float reach = std::max(0.f, (Button::SMALLEST_TARGET - track.Size().y) / 2);
    return interactable && track.Inset(-reach).Contains(point);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect track = object().box->rect();
    if (interactable) SetValue((ToLocal(pointer.world).x - track.min.x) / track.Size().x);
}

void Slider::Show() const {
    if (filling) filling->fillAmount = value_;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = value_;
}

}  // namespace corvessa
