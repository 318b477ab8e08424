#pragma once

#include "engine/motion/tween.h"
#include "engine/runtime/scenes.h"
#include "engine/services/audio_device.h"

namespace corvessa {

/// One stretch of a flight. Prop i takes `timing.seconds` + i × `stagger`, so that they land one after another.
struct Leg {
    Timing timing;
    float stagger = 0;
};

/// Props that fly to an icon, where each ends in a burst. They carry no value.
struct Flight {
    /// The canvas on which they are drawn.
    Ref<Object> layer;
    Template prop;
    int count = 0;
    Ref<Object> icon;
    Template burst;
    float burstSeconds = 2;
    /// Played at each arrival, if there is one.
    const AudioClip* sound = nullptr;

    /// Each prop scatters to a random point near `from`, and then homes in on the icon, wherever that is by then.
    void Scatter(Vec2 from, const Leg& out, const Leg& home) const;
    /// The props set out within a second, and take a second of real time along `curve`, bent to end at the icon.
    void Stream(Vec2 from, Spline curve) const;

private:
    Object& Place(const Template& what, Vec2 at) const;
    void Land(Object& flown) const;
};

}  // namespace corvessa
