#pragma once

#include "engine/motion/animator.h"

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

private:
    bool isClosing = false;
};

}  // namespace corvessa
