#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace corvessa {

/// A button's answer to the finger: it shrinks and darkens while pressed, and after a click it takes no other for a
/// second. It sits on the button's object or on one below it.
class ButtonEffect : public Component {
public:
    /// The places in `effects`.
    enum Look { NORMAL, PRESSED, LOCKED };

    /// A screen lowers this to lock a button: it then neither reacts nor guards, and keeps the look it was given.
    bool IsEnable = true;
    bool shouldShrink = true;
    Vec2 shrinkRatio{0.9f};
    bool hasCustomMaterial = true;
    std::vector<Material> effects{Material::Normal, Material::Pressed, Material::Grey};

    const std::vector<Material>& Effects() const { return effects; }

    void OnCreate() override;
    void OnFirstFrame() override { Listen(); }
    void OnDisable() override;

private:
    Async Listen();
    void ButtonDown();
    void ButtonPress();
    void ButtonUp();
    void ButtonExit() { ButtonUp(); }
    Routine DelayButton();

    bool Reacts() const { return IsEnable && button && button->interactable; }
    void Show(Vec2 scale, Look look);

    Ref<Image> image;
    Ref<Button> button;
    bool isDown = false;
};

/// Gives a button the normal or the locked look of its press effect, and switches the effect off while it is locked,
/// so that its guard does not make the button take taps again. `button` may be the slot that holds the button.
/// Whether the button takes taps is left as it is.
void SetButtonLook(Object& button, bool enabled);
/// The same, and the button takes taps only while it is enabled.
void SetButtonUsable(Object& button, bool usable);

}  // namespace corvessa
