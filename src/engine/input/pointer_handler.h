#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/runtime/object.h"

namespace corvessa {

/// The finger: where in the world it is, and where it was at the event before.
struct Pointer {
    Vec2 world{0}, previousWorld{0};
};

enum class Key { Backspace, Enter, Escape };

/// A component that input reaches. A press goes to the topmost object under the finger, and from there upwards as far
/// as the first control; all the handlers on that way get it, and the release that follows.
class PointerHandler : public Component {
public:
    /// Whether a point of its object's space touches it. By default, its box.
    virtual bool Covers(Vec2 point) const;
    /// False for one that only listens in on a control above it.
    virtual bool IsControl() const { return true; }
    /// Whether a tap would do anything now.
    virtual bool Responds() const { return true; }
    /// A finger that moves on this object, or below it, drags it and no longer presses anything.
    virtual bool TakesDrags() const { return false; }

    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// The pressed finger has slid off it.
    virtual void OnPointerExit(const Pointer& /*pointer*/) {}
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// After `OnPointerUp`, when the finger was lifted on what it had pressed.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}

    /// A finger that may go on to drag it has come down, also when a control below it takes the press.
    virtual void OnGrab() {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnDragEnd() {}
    /// Positive is away from the user. It goes to what a drag would go to.
    virtual void OnWheel(float /*notches*/) {}

    /// While it has the keyboard focus.
    virtual void OnText(std::string_view /*typed*/) {}
    virtual void OnKey(Key /*key*/) {}

protected:
    Vec2 ToLocal(Vec2 world) const { return object().WorldTransform().Inverse()(world); }
};

/// Tells its listeners what the finger does on its object's box.
class PointerEvents : public PointerHandler {
public:
    Event<> onDown, onExit, onUp, onClick;

    bool IsControl() const override { return false; }
    void OnPointerDown(const Pointer& /*pointer*/) override { onDown(); }
    void OnPointerExit(const Pointer& /*pointer*/) override { onExit(); }
    void OnPointerUp(const Pointer& /*pointer*/) override { onUp(); }
    void OnPointerClick(const Pointer& /*pointer*/) override { onClick(); }
};

/// Makes a thing of the world answer to a touch, at the moment that the finger comes down.
class Selectable : public PointerHandler {
public:
    explicit Selectable(const Rect& touchArea) : area(touchArea) {}

    /// In its object's space.
    Rect area;
    Event<const Pointer&> onSelect;

    bool Covers(Vec2 point) const override { return area.Contains(point); }
    void OnPointerDown(const Pointer& pointer) override { onSelect(pointer); }
};

}  // namespace corvessa
