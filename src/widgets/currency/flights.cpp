/*
 * Sends copies of a prop to an icon, scattered in two legs or streamed along a curve. Each copy
 * runs on its own tweens, and both ways end in Land, which removes the copy and sets off the
 * burst, the bounce and the sound at the icon.
 */
#include "widgets/currency/flights.h"

#include "core/audio/audio_controller.h"
#include "engine/runtime/runtime.h"
#include "widgets/effects/bounce.h"

namespace corvessa {
namespace {

/// In world units, each way.
constexpr float SCATTER = 1.5f;

Timing OfProp(const Leg& leg, int index) {
    Timing timing = leg.timing;
    // The stagger lengthens the flight and does not delay it: props start a leg of 0.5 s together,
    // and with 0.06 the third takes 0.62 s.
    timing.seconds += leg.stagger * float(index);
    return timing;
}

}  // namespace

void Flight::Scatter(Vec2 from, const Leg& out, const Leg& home) const {
    for (int i = 0; i < count; ++i) {
        Object& flown = Place(prop, from);
        const Vec2 turn = from + Vec2{Random().Float(-SCATTER, SCATTER), Random().Float(-SCATTER, SCATTER)};
        // The callbacks copy the Flight, since callers launch it from a temporary that is gone
        // before the props land.
        tween::Move(flown, turn, OfProp(out, i)).Then([*this, &flown, turn, timing = OfProp(home, i)] {
            tween::Value(flown, 0, 1, timing, [&flown, turn, to = icon](double progress) {
                // The icon's position is read at every step, so a prop still hits an icon that
                // moves meanwhile.
                flown.SetWorldPosition(Lerp(turn, to->WorldPosition(), float(progress)));
            }).Then([*this, &flown] { Land(flown); });
        });
    }
}

void Flight::Stream(Vec2 from, Spline curve) const {
    curve.MoveLastAnchor(icon->WorldPosition());
    for (int i = 0; i < count; ++i) {
        Object& flown = Place(prop, from);
        // Five props leave at 0, 0.2, 0.4, 0.6 and 0.8 s; whatever the count, all take off within
        // a second.
        const Timing timing{
            .seconds = 1, .delay = float(i) / float(count), .ease = Ease::InOutStrong, .clock = TimeBase::Real};
        tween::Along(flown, curve, timing).Then([*this, &flown] { Land(flown); });
    }
}

Object& Flight::Place(const Template& what, Vec2 at) const {
    Object& copy = InstantiateUnder(*layer, what);
    copy.SetWorldPosition(at);
    return copy;
}

void Flight::Land(Object& flown) const {
    Destroy(flown);
    DestroyAfter(Place(burst, icon->WorldPosition()), burstSeconds, TimeBase::Real);
    Bounce(*icon, Vec2{1}, {.swell = 1.25f, .swellSeconds = 0.06f, .clock = TimeBase::Real});
    if (sound) AudioController::Instance()->PlaySfx(sound);
}

}  // namespace corvessa
