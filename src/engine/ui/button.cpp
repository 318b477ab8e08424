/*
 * Turns pointer events into clicks and a darkened picture. A press may swap the material, and
 * `Release` undoes that on lifting, leaving or disabling.
 */
#include "engine/ui/button.h"

#include "engine/ui/box.h"

namespace corvessa {

bool Button::Covers(Vec2 point) const {
    if (!object().box) return false;
    const Rect area = object().box->rect();
    // Grows about the middle and on the short axis alone: a box of 40 by 100 is touched as 64 by
    // 100.
    return Rect::Around(area.Center(), glm::max(area.Size(), Vec2{SMALLEST_TARGET})).Contains(point);
}

void Button::OnPointerDown(const Pointer& /*pointer*/) {
    Visual* picture = object().visual;
    // A picture with any other material is left as it is, and `darkened_` stays false so that
    // `Release` does not reset it.
    if (!interactable || !darkensWhenPressed || !picture || picture->material != Material::Normal) return;
    picture->material = Material::Pressed;
    darkened_ = true;
}

void Button::Release() {
    // The exchange makes a second call do nothing, as when a finger leaves and then lifts. A
    // material changed since the press is kept.
    if (std::exchange(darkened_, false) && object().visual->material == Material::Pressed) {
        object().visual->material = Material::Normal;
    }
}

void Button::OnPointerClick(const Pointer& /*pointer*/) {
    if (!interactable) return;
    // Runs first, so listeners to `onClick` already see a toggle's new state.
    OnClicked();
    onClick();
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnSilently(on);
    onValueChanged(on);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

}  // namespace corvessa
