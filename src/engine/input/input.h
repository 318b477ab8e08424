#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/pointer_handler.h"

namespace corvessa {

/// The one finger and the keyboard. The window or the lab reports what happens, in screen pixels from the top left,
/// and the next frame begins by handing it out, in order: a press and a release within one frame are still a tap.
class Input {
public:
    static Input& Instance();

    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release(Vec2 pixel);
    void Wheel(Vec2 pixel, float notches);
    void Type(std::string text);
    void Strike(Key key);

    /// The finger came down in this frame, wherever that was.
    bool PointerWentDown() const { return wentDown_; }
    bool PointerIsDown() const { return isDown_; }
    const Pointer& pointer() const { return pointer_; }

    /// The topmost object that takes or blocks a finger at that pixel, or null.
    static Object* ObjectAt(Vec2 pixel);
    /// The object whose handlers a press there would end at, or null.
    static Object* ReceiverAt(Vec2 pixel);

    void SetKeyboardFocus(Ref<PointerHandler> handler) { focus_ = handler; }
    PointerHandler* keyboardFocus() const { return focus_ && focus_->running() ? focus_.get() : nullptr; }

    void Dispatch();
    /// Lets go of whatever is pressed without a click, and forgets what has not been handed out.
    void Cancel();

private:
    using Hook = void (PointerHandler::*)(const Pointer&);

    void Track(Vec2 pixel);
    void HandlePress(Vec2 pixel);
    void HandleMove(Vec2 pixel);
    void HandleRelease(Vec2 pixel);
    bool IsOverPressed(Vec2 pixel) const;
    void TellPressed(Hook hook) const;
    void EndGesture();

    std::vector<std::function<void()>> queue_;
    Pointer pointer_;
    Vec2 pressedAt_{0}, lastPixel_{0};
    bool wentDown_ = false, isDown_ = false, dragging_ = false, overPressed_ = false;
    std::vector<Ref<PointerHandler>> pressed_;
    Ref<PointerHandler> dragged_, focus_;
};

}  // namespace corvessa
