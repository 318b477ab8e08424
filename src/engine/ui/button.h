#pragma once

#include "engine/base/event.h"
#include "engine/graphics/visual.h"
#include "engine/input/pointer_handler.h"

namespace corvessa {

/// A box that can be tapped. However small it is drawn, it is at least `SMALLEST_TARGET` across to a finger.
class Button : public PointerHandler {
public:
    static constexpr float SMALLEST_TARGET = 64;

    /// One that is not interactable still keeps the finger from what is behind it.
    bool interactable = true;
    /// The built-in transition: its object's picture darkens under the finger.
    bool darkensWhenPressed = true;
    Event<> onClick;

    bool Covers(Vec2 point) const override;
    bool Responds() const override { return interactable; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& /*pointer*/) override { Release(); }
    void OnPointerExit(const Pointer& /*pointer*/) override { Release(); }
    void OnPointerClick(const Pointer& pointer) override;
    void OnDisable() override { Release(); }

protected:
    virtual void OnClicked() {}

private:
    void Release();

    bool darkened_ = false;
};

/// A button that a tap switches on and off.
class Toggle : public Button {
public:
    /// Each is shown in its state alone; either may be absent.
    Ref<Object> onLook, offLook;
    Event<bool> onValueChanged;

    explicit Toggle(bool on = false) : on_(on) {}

    bool IsOn() const { return on_; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnCreate() override { SetOnSilently(on_); }

protected:
    void OnClicked() override { SetOn(!on_); }

private:
    bool on_;
};

}  // namespace corvessa
