#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace corvessa {

/// Which clock a wait, a tween or an animation follows: game time, which the time scale slows or stops, or real time.
enum class TimeBase { Game, Real };

/// The three clocks. Game time and real time count seconds from the start of the run, and stand still within a frame.
namespace Time {

/// The game time between two fixed steps.
inline constexpr float FIXED_STEP = 1.f / 50;
/// However long a frame took, game time moves by no more than this: a hitch does not cost the player the level.
inline constexpr float LONGEST_STEP = 0.1f;
/// A wait or a tween this close to its end has ended, so that rounding never makes one a frame longer.
inline constexpr double TOLERANCE = 1e-5;

double Now(TimeBase base = TimeBase::Game);
/// How far that clock moved in this frame.
float Delta(TimeBase base = TimeBase::Game);
inline double RealNow() {
    return Now(TimeBase::Real);
}
inline float RealDelta() {
    return Delta(TimeBase::Real);
}

float Scale();
/// Takes effect with the next frame. 0 stops game time.
void SetScale(float scale);

/// The device's wall clock.
DateTime Local();
std::uint64_t FrameCount();

}  // namespace Time
}  // namespace corvessa
