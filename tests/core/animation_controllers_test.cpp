/*
 * Plays a test clip through two kinds of animation controller and reads from the object's position
 * how much of it has played. The controllers work on the same rig, so a restart, a pause or a
 * change of speed shows as a distance.
 */
#include "core/animation_controllers.h"

#include "support/runtime_test.h"

namespace corvessa {
namespace {

class AnimationControllers : public RuntimeTest {
protected:
    // Members are destroyed after this body, so the clip set still exists while the driver quits.
    ~AnimationControllers() override { driver.Quit(); }

    /// The clip moves the object by one unit a second.
    float Played() const { return rig.object().pose.offset.x; }

    // The track goes from 0 to 9 in 9 seconds, so the position equals the seconds played. Without
    // a blend, a restart shows at once. The rig is built from this set, which therefore has to be
    // declared first.
    const ClipSet set = ClipSet::Parse(
        "test",
        R"({"clips": {"Work": {"seconds": 9, "blend": 0, "tracks": {".": {"x": [[0, 0], [9, 9, "linear"]]}}}}})");
    Rig& rig = scene().AddChild("rig").Add<Rig>(set, 1, TimeBase::Game);
};

TEST_F(AnimationControllers, OnlyThePlainPlayLeavesTheCurrentAnimationAlone) {
    auto& controller = rig.object().Add<UiSkeletonAnimationController>();
    controller.PlayAnimation("Work", true);
    driver.Wait(1);
    controller.PlayAnimation("Work", true);
    EXPECT_NEAR(Played(), 1, 1e-3);
    controller.PlayAnimationDuplicatable("Work", true);
    EXPECT_EQ(Played(), 0);

    controller.PlayAnimation("Work", true, 2);
    rig.speed = 1.5f;
    controller.Pause();
    controller.Pause();
    driver.Wait(1);
    controller.Resume();
    driver.Wait(1);
    // At a speed of 2 * 1.5 the one second that plays moves the object by 3, and the paused second
    // adds nothing. The second Pause must not keep Resume from bringing the speed back.
    EXPECT_NEAR(Played(), 3, 1e-3);
}

TEST_F(AnimationControllers, APausedStationKeepsItsPoseAndGoesOnFromIt) {
    auto& controller = rig.object().Add<SkinnedAnimatorController>(rig);
    controller.PlayAnimation("Work");
    driver.Wait(1);
    controller.Pause();
    driver.Wait(1);
    EXPECT_NEAR(Played(), 1, 1e-3);
    controller.Resume();
    driver.Wait(1);
    EXPECT_NEAR(Played(), 2, 1e-3);
}

}  // namespace
}  // namespace corvessa
