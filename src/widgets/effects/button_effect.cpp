/*
 * Turns pointer events into the pressed and the released look, and an accepted click into a pause
 * in which the button is not interactable. OnCreate finds the image and the button, Listen hooks
 * up the handlers, and these ask Reacts before they change anything. Screens and the guard meet in
 * two flags, IsEnable and the button's own interactable.
 */
#include "widgets/effects/button_effect.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace corvessa {
namespace {

constexpr double GUARD_SECONDS = 1;

}  // namespace

void ButtonEffect::OnCreate() {
    const auto require = [this](bool holds, std::string_view complaint) {
        if (!holds) throw std::logic_error(fmt::format("{} \n Exception occurs in: {}", complaint, object().name));
    };
    image = object().Get<Image>();
    require(!hasCustomMaterial || image, "THIS SCRIPT MUST BE ON AN OBJECT WITH AN IMAGE TO USE A CUSTOM MATERIAL.");
    // Show indexes NORMAL and PRESSED unchecked, hence two. LOCKED may be missing, as
    // SetButtonLook tests for it.
    require(!hasCustomMaterial || effects.size() >= 2,
            "MUST FILL effects WITH AT LEAST 2 MATERIAL TO USE CUSTOMATERIAL.");
    button = object().GetInParents<Button>();
    require(bool(button), "THIS SCRIPT MUST BE ADD TO A BUTTON OR A CHILD OF A BUTTON.");
    if (hasCustomMaterial && &button->object() == &object()) button->darkensWhenPressed = false;
}

Async ButtonEffect::Listen() {
    Ref<PointerEvents> trigger = object().Get<PointerEvents>();
    if (!trigger) {
        trigger = object().Add<PointerEvents>();
        const std::string remark = object().name + " came without PointerEvents. It still works, but is that meant?";
        Log::Info("{}", remark);
        Log::Warning("{}", remark);
        co_await RealSeconds{0.1};
    }
    trigger->onExit.Add(*this, &ButtonEffect::ButtonExit);
    trigger->onDown.Add(*this, &ButtonEffect::ButtonDown);
    trigger->onClick.Add(*this, &ButtonEffect::ButtonPress);
    trigger->onUp.Add(*this, &ButtonEffect::ButtonUp);
}

void ButtonEffect::ButtonDown() {
    if (Reacts()) Show(shrinkRatio, PRESSED);
}

void ButtonEffect::ButtonUp() {
    if (Reacts()) Show(Vec2{1}, NORMAL);
}

void ButtonEffect::Show(Vec2 scale, Look look) {
    isDown = look == PRESSED;
    // A release sets the scale to 1 even if shouldShrink was lowered during the press.
    if (shouldShrink || !isDown) object().scale = scale;
    if (hasCustomMaterial) image->material = effects[look];
}

void ButtonEffect::ButtonPress() {
    if (Reacts() && object().active()) Start(DelayButton());
}

Routine ButtonEffect::DelayButton() {
    // Until the frame ends, the click's other listeners still find the button interactable, and
    // one that switches it off is noticed below.
    co_await EndOfFrame{};
    // A button that its own click has switched off is not the guard's to switch on again.
    if (!std::exchange(button->interactable, false)) co_return;
    co_await RealSeconds{GUARD_SECONDS};
    button->interactable = true;
}

void ButtonEffect::OnDisable() {
    // This must come before ButtonUp, which does nothing while the button is not interactable.
    if (button) button->interactable = true;
    // Hidden under the finger, it would never hear of the release.
    if (isDown) ButtonUp();
}

void SetButtonLook(Object& button, bool enabled) {
    ButtonEffect* effect = button.GetInChildren<ButtonEffect>();
    if (!effect) return;
    effect->IsEnable = enabled;
    const auto& looks = effect->Effects();
    const std::size_t look = enabled ? ButtonEffect::NORMAL : ButtonEffect::LOCKED;
    // Written directly, since the handlers no longer reach Show once IsEnable is false.
    if (Visual* face = effect->object().visual; face && look < looks.size()) face->material = looks[look];
}

void SetButtonUsable(Object& button, bool usable) {
    if (auto* tap = button.GetInChildren<Button>()) tap->interactable = usable;
    SetButtonLook(button, usable);
}

}  // namespace corvessa
