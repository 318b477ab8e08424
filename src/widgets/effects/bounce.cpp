/*
 * Queues three scale tweens at once, each delayed by the lengths of those before it, so that they
 * play one after another.
 */
#include "widgets/effects/bounce.h"

#include "engine/motion/tween.h"

namespace corvessa {

void Bounce(Object& object, Vec2 restingScale, const BounceStyle& style) {
    float delay = 0;
    const auto stretch = [&](float factor, float seconds, Ease ease) {
        tween::Scale(object, restingScale * factor,
                     {.seconds = seconds, .delay = delay, .ease = ease, .clock = style.clock});
        // By default they start at 0, 0.15 and 0.3 seconds.
        delay += seconds;
    };
    stretch(style.swell, style.swellSeconds, Ease::Out);
    stretch(style.dip, style.dipSeconds, Ease::InOut);
    stretch(1, style.settleSeconds, Ease::In);
}

}  // namespace corvessa
