/*
 * Drives the runtime from SDL's events, one step for each frame. A step empties the event queue
 * first, so that input and pause changes are known before the runtime's frame, and draws only
 * after that frame. Window events feed two flags, focus and minimising, which together decide
 * whether the runtime is paused. A paused loop keeps stepping, but slowly.
 */
#include "platform/main_loop.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/graphics/draw_order.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "platform/window.h"

namespace corvessa {
namespace {

/// Only matters where the display does not pace the frames.
constexpr std::chrono::microseconds SHORTEST_FRAME{1'000'000 / 165};
// The longest wait for an event while paused, so that a paused loop still makes about four steps a
// second.
constexpr int PAUSED_FRAME_MS = 250;

// Only keys that produce no text of their own go this way; typed characters arrive through
// SDL_TEXTINPUT.
void HandleKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return Input::Instance().Strike(Key::Backspace);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Input::Instance().Strike(Key::Enter);
        case SDLK_ESCAPE: return Input::Instance().Strike(Key::Escape);
        default: return;
    }
}

}  // namespace

void MainLoop::Run() {
    // `began` is taken before the step, so the sleep covers only what the step left over:
    // 1'000'000 / 165 gives 6060 µs, and a step of 2000 µs is followed by about 4060 µs of sleep.
    // A longer step is followed by none.
    for (auto began = std::chrono::steady_clock::now(); Step(); began = std::chrono::steady_clock::now()) {
        // With a null event SDL leaves what it found in the queue, for the next step to handle.
        if (runtime_.paused()) SDL_WaitEventTimeout(nullptr, PAUSED_FRAME_MS);
        std::this_thread::sleep_until(began + SHORTEST_FRAME);
    }
}

bool MainLoop::Step() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (!open_) return false;

    runtime_.SetScreenSize(window_.PixelSize());
    runtime_.Frame();
    if (runtime_.paused()) Canvas::LayOutAll();  // the window can still be resized
    if (!minimised_) {
        DrawFrame(drawList_);
        window_.Draw(drawList_);
        window_.Present();
        // One line that start-up measurements wait for.
        if (!shownOnce_) Log::Info("First frame shown");
        shownOnce_ = true;
    }

    const bool wantsText = Input::Instance().keyboardFocus() != nullptr;
    // Asked after the frame, which may have moved the focus, and compared with SDL's own state, so
    // that SDL is called only on a change.
    if (wantsText != bool(SDL_IsTextInputActive())) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    return true;
}

void MainLoop::Handle(const SDL_Event& event) {
    Input& input = Input::Instance();
    const auto pixel = [this](int x, int y) { return window_.ToPixels({x, y}); };
    switch (event.type) {
        case SDL_QUIT: open_ = false; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
            // A click shows that the player is here, even where no window manager hands the focus back.
            HandleWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(pixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release(pixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // A finger exists only while it touches, so motion without the left button held is
            // dropped.
            if (event.motion.state & SDL_BUTTON_LMASK) input.Move(pixel(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (!runtime_.paused()) input.Wheel(pixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym.sym); break;
        default: break;
    }
}

void MainLoop::HandleWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        default: return;
    }
    // Either reason is enough: a window restored without the focus stays paused until it gains it.
    // Events that change neither flag have returned above.
    runtime_.SetPaused(minimised_ || !focused_);
}

}  // namespace corvessa
