#pragma once

#include "engine/motion/animator.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

/// The base of a panel that is made as a copy of a template, pops in, and removes itself when it is closed.
class Popup : public Component {
public:
    /// From the start of "Disappear" until the panel is gone.
    static constexpr float CLOSE_SECONDS = 0.25f;

    /// Plays "Appear".
    void OnEnable() override { animator().Restart("Appear"); }

protected:
    Animator& animator() const { return object().Need<Animator>(); }

    /// Plays "Disappear" and destroys the panel after it; in real time, so that it also leaves a game that stands
    /// still. False if it is closing already: a handler that asks this first acts once, however the taps fall.
    bool Close();
    virtual void OnClosing() {}

private:
    bool isClosing = false;
};

/// A popup that has the currency bar out of the way until it closes, or is removed in any other way.
class BarHidingPopup : public Popup {
public:
    void OnDestroy() override { barMode.Leave(); }

protected:
    void HideBar() { barMode.Enter(""); }
    void OnClosing() override { barMode.Leave(); }

private:
    BarMode barMode;
};

}  // namespace corvessa
