/*
 * Maps the progress of a change, from 0 to 1, to its eased value, and finds an ease by name.
 * `Eased` settles the two ends itself, so the curves see only what lies between, and it gets most
 * of the outward curves by mirroring the inward ones.
 */
#include "engine/motion/easing.h"

#include <algorithm>
#include <array>

namespace corvessa {
namespace {

float Cubic(float t) {
    return t * t * t;
}

float Quintic(float t) {
    return t * t * t * t * t;
}

// Dips below 0 before it rises: at 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
float Back(float t) {
    constexpr float OVERSHOOT = 1.70158f;  // a tenth of the way
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float Mirrored(float (*curve)(float), float t) {
    return 1 - curve(1 - t);
}

/// A fall, and three bounces that are each a quarter as high as the one before.
float Bounce(float t) {
    // The fall is 1 wide and the bounces 1, 0.5 and 0.25, which makes 2.75. Neighbouring arcs meet
    // at 1, and the first bounce turns at 0.75.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return Cubic(t);
        case Ease::Out: return Mirrored(Cubic, t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::InStrong: return Quintic(t);
        case Ease::OutStrong: return Mirrored(Quintic, t);
        case Ease::InOutStrong: return Cubic(t) * (t * (6 * t - 15) + 10);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Mirrored(Back, t);
        case Ease::OutBounce: return Bounce(t);
        // The jump to 1 comes from the check at the top.
        case Ease::Step: return 0;
    }
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    // Must keep the order of the enum, since the index found is cast to an `Ease`.
    constexpr std::array<std::string_view, 11> NAMES = {"linear",   "in",        "out",         "inOut",
                                                        "inStrong", "outStrong", "inOutStrong", "inBack",
                                                        "outBack",  "outBounce", "step"};
    const auto* found = std::ranges::find(NAMES, name);
    return found == NAMES.end() ? std::nullopt : std::optional(Ease(found - NAMES.begin()));
}

}  // namespace corvessa
