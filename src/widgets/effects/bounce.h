#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

/// A bounce in three stretches: up to `swell` times the resting scale, down to `dip` times, and back.
struct BounceStyle {
    float swell = 1.15f, dip = 0.93f;
    float swellSeconds = 0.15f, dipSeconds = 0.15f, settleSeconds = 0.1f;
    TimeBase clock = TimeBase::Game;
};

/// The resting scale is given, not read, so that a bounce that interrupts another still ends on it.
void Bounce(Object& object, Vec2 restingScale, const BounceStyle& style = {});

}  // namespace corvessa
