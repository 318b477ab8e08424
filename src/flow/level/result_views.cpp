/*
 * Builds a framed picture under the given parent, places a small animated rig inside it and
 * returns the controller through which the caller starts its animations.
 */
#include "flow/level/result_views.h"

#include "engine/motion/rig.h"
#include "engine/motion/tween.h"
#include "widgets/kit.h"

namespace corvessa::result_views {
namespace {

constexpr Vec2 PORTRAIT_SIZE{220, 250};
constexpr float CLERK_SCALE = 1.9f;

}  // namespace

UiSkeletonAnimationController& Portrait(Object& parent, bool rays) {
    Image& well = kit::Picture(parent, "Portrait", "ui/well");
    Box& frame = Box::Of(well).Sized(PORTRAIT_SIZE.x, PORTRAIT_SIZE.y);
    // The beams are 420 wide in a frame of 220 by 250, so without the mask they would spill far
    // over its edges.
    frame.masks = true;
    if (rays) {
        Image& beams = kit::Picture(well, "Rays", "ui/rays");
        Box::Of(beams).Sized(420, 420).CenteredOn(Anchor::CENTER, {0, 10});
        beams.color = Color::Hex(0xffffff, 0.55f);
        // On the real clock the beams keep turning, once in 24 seconds, while game time is
        // stopped.
        tween::Rotate(beams.object(), -360, {.seconds = 24, .clock = TimeBase::Real, .loop = Loop::Restart});
        Box::Of(kit::Picture(well, "Glow", "ui/glow")).Sized(260, 260).CenteredOn(Anchor::CENTER, {0, 20});
    }
    Object& clerk = well.object().AddChild("Clerk");
    Box::Of(clerk).Sized(0, 0).At(Anchor::BOTTOM, {0, 22});
    clerk.scale = Vec2{CLERK_SCALE};
    AddUiRig(clerk, "clerk");
    return clerk.Add<UiSkeletonAnimationController>();
}

}  // namespace corvessa::result_views
