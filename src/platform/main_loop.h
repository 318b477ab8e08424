#pragma once

#include "engine/graphics/draw_list.h"

union SDL_Event;

namespace corvessa {

class Runtime;
class Window;

/// Joins a runtime to a window: the mouse is the finger, and losing the focus or being minimised is the app's pause.
class MainLoop {
public:
    MainLoop(Runtime& runtime, Window& window) : runtime_(runtime), window_(window) {}

    /// Until the window is closed.
    void Run();
    /// Takes the events, runs one frame and shows it. False once the window has been closed.
    bool Step();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int what);

    Runtime& runtime_;
    Window& window_;
    DrawList drawList_;
    bool open_ = true, focused_ = true, minimised_ = false, shownOnce_ = false;
};

}  // namespace corvessa
