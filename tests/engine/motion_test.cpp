/*
 * Checks everything that moves over time: tweens, easing curves, splines, keyed clips, rigs and
 * particles. Most tests start a motion, let the driver run for a chosen time and compare the value
 * with one worked out by hand. Tweens write to the transform or to a callback, while clips write
 * to a separate pose on top of it. The Rigs test differs in kind: it plays the game's real assets
 * to find missing parts and pictures.
 */
#include "engine/graphics/particles.h"
#include "engine/motion/rig.h"
#include "engine/motion/tween.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Tweening = RuntimeTest;

TEST_F(Tweening, ADelayedTweenSetsOutFromTheValueOfItsMomentAndTakesTheChannelOver) {
    Object& object = scene().AddChild("o");
    bool firstEnded = false;
    tween::Scale(object, Vec2{11}, {.seconds = 1}).Then([&] { firstEnded = true; });
    tween::Scale(object, Vec2{2}, {.seconds = 0.25f, .delay = 0.5f});
    tween::MoveLocal(object, {8, 0}, {.seconds = 1});
    driver.Wait(0.5);
    // Halfway from 1 to 11 is 6. The second tween waits until now and sets out from this 6, not
    // from the scale at the time of the call.
    EXPECT_NEAR(object.scale.x, 6, 1e-3);
    driver.Wait(1);
    EXPECT_EQ(object.scale, Vec2{2});
    EXPECT_EQ(object.position, (Vec2{8, 0}));
    // A tween that loses its channel to another ends without its Then. The move is on a channel of
    // its own and runs to its end.
    EXPECT_FALSE(firstEnded);
}

TEST_F(Tweening, MovesAreInWorldSpaceAndValuesEndExactly) {
    Object& parent = scene().AddChild("parent", {3, 0});
    // A mirrored and turned parent makes the local path differ from the world one, so a missing
    // conversion would show.
    parent.scale = {-2, 2};
    parent.rotation = 30;
    Object& child = parent.AddChild("child");
    double value = 0;
    tween::Move(child, {1, 4}, {.seconds = 0.3f, .ease = Ease::OutBack});
    tween::Value(child, 5, 2147483647, {.seconds = 0.3f, .ease = Ease::InOut}, [&](double v) { value = v; });
    driver.Wait(0.3);
    EXPECT_LT(glm::distance(child.WorldPosition(), {1, 4}), 1e-4);
    // A float would round this number to 2147483648, so the value has to pass through as a double.
    EXPECT_EQ(value, 2147483647);
}

TEST_F(Tweening, APathOfLocalPositionsKeepsToItsParentWhileThatMoves) {
    Object& parent = scene().AddChild("parent", {3, 0});
    Object &local = parent.AddChild("local"), &world = parent.AddChild("world");
    const Spline path({{0, 0}, {0, 4}});
    tween::AlongLocal(local, path, {.seconds = 1}, true);
    tween::Along(world, path, {.seconds = 1}, true);
    driver.Wait(0.5);
    parent.position = {10, 0};
    parent.scale = Vec2{2};
    driver.Step();
    // The tolerance covers the extra step: a sixtieth of a second along 4 units is about 0.07.
    EXPECT_NEAR(local.position.y, 2, 0.1f);
    EXPECT_NEAR(local.WorldPosition().x, 10, 1e-4);
    EXPECT_NEAR(world.WorldPosition().x, 0, 1e-4) << "a path in the world stays where it is";
    // The last argument turns the object along its path, and straight up is 90 degrees.
    EXPECT_NEAR(local.rotation, 90, 1e-3);
}

TEST_F(Tweening, LoopsRestartOrTurnBack) {
    Object &restarts = scene().AddChild("a"), &turns = scene().AddChild("b");
    tween::MoveLocal(restarts, {4, 0}, {.seconds = 1, .loop = Loop::Restart});
    tween::MoveLocal(turns, {4, 0}, {.seconds = 1, .loop = Loop::PingPong});
    driver.Wait(3.25);
    // After 3.25 seconds both are a quarter into their fourth lap. The restarting one is at 4 *
    // 0.25 = 1; the other is on its way back, at 4 * 0.75 = 3.
    EXPECT_NEAR(restarts.position.x, 1, 1e-3);
    EXPECT_NEAR(turns.position.x, 3, 1e-3);
}

TEST(Easing, NoCurveJumps) {
    // Step jumps by nature and bounds the loop, so only curves listed before it in the enum are
    // checked.
    for (int ease = 0; ease < int(Ease::Step); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(Ease(ease), float(i) / 1000), Eased(Ease(ease), float(i + 1) / 1000), 0.01) << ease;
        }
    }
}

TEST(Splines, AreTravelledEvenlyFromTheFirstAnchorToTheLast) {
    Spline path({{0, 0}, {1, 0.5f}, {9, 3}, {10, 0}});
    path.MoveLastAnchor({12, 1});
    EXPECT_EQ(path.At(0), Vec2{0});
    EXPECT_EQ(path.At(1), (Vec2{12, 1}));
    // The anchors lie about 1 and 8 units apart, so equal steps show that At goes by distance
    // travelled and not by anchor.
    const float step = glm::distance(path.At(0), path.At(0.02f));
    for (int i = 1; i < 50; ++i)
        ASSERT_NEAR(glm::distance(path.At(float(i) / 50), path.At(float(i + 1) / 50)), step, 0.01);
    // A path of no length must not divide by zero.
    EXPECT_EQ(Spline({{2, 2}, {2, 2}}).At(0.5f), Vec2{2});
}

class Clips : public RuntimeTest {
protected:
    // Quits while the clip set still exists, because members are destroyed before the base class
    // takes the runtime down.
    ~Clips() override { driver.Quit(); }

    // A key is a time, a value and an optional ease. Walk also keys a part that the body lacks,
    // which is accepted without an error.
    const ClipSet set = ClipSet::Parse("test", R"({"clips": {
        "Walk": {"seconds": 1, "loop": true, "blend": 0, "events": [[0, "step"]],
                 "tracks": {"Arm": {"x": [[0, 0], [1, 60, "linear"]], "rotation": [[0, 10]]}, "Absent": {"y": [[0, 1]]}}},
        "Bow": {"seconds": 0.5, "blend": 0.2, "next": "Walk", "events": [[0.5, "bowed"]], "tracks": {"Arm": {"y": [[0, 100]]}}},
        "Stir": {"seconds": 1, "loop": true, "events": [[1, "stirred"]]},
        "Carry": {"tracks": {"Arm": {"rotation": [[0, 90]]}}}}})");
    Object& arm = scene().AddChild("Body").AddChild("Arm", {5, 5});
    Animator& animator = arm.parent()->Add<Animator>(set);
};

TEST_F(Clips, AClipMovesThePoseAndBlendsFromTheOneBefore) {
    animator.Play("Walk");
    driver.Wait(0.25);
    // Playing the current clip again does not restart it: x stays at 60 * 0.25 = 15.
    animator.Play("Walk");
    EXPECT_NEAR(arm.WorldPosition().x, 5 + 15, 1e-3);
    EXPECT_EQ(arm.position, Vec2{5});

    animator.Play("Bow");
    driver.Wait(0.1);
    EXPECT_NEAR(arm.pose.offset.y, 50, 1e-2);
    // Bow does not key the rotation, so it blends from Walk's 10 back to 0. Half of the 0.2
    // seconds gives 5.
    EXPECT_NEAR(arm.pose.rotation, 5, 1e-2);
    driver.Wait(0.2);
    EXPECT_EQ(arm.pose.offset, (Vec2{0, 100}));
    driver.Wait(0.2);
    // Bow has now run its 0.5 seconds and hands over to the clip named in its "next".
    EXPECT_EQ(animator.CurrentClip(), "Walk");
}

TEST_F(Clips, AFlagOverridesOnlyTheChannelsThatItKeys) {
    animator.Play("Walk");
    animator.SetFlag("Carry", true);
    driver.Wait(0.5);
    EXPECT_EQ(arm.pose.rotation, 90);
    EXPECT_NEAR(arm.pose.offset.x, 30, 1e-3);
    animator.SetFlag("Carry", false);
    // Clearing a flag shows at once, without a step.
    EXPECT_EQ(arm.pose.rotation, 10);
}

TEST_F(Clips, AQueuedClipWaitsForTheLapAndEachEventComesOnce) {
    std::vector<std::string> heard;
    animator.onEvent.Add(arm, [&](std::string_view name) { heard.emplace_back(name); });
    animator.onComplete.Add(arm, [&](std::string_view name) { heard.emplace_back(name); });
    animator.Play("Walk");
    driver.Wait(1.5);
    // Walk is in its second lap, which ends at 2 seconds. With the delay Bow starts at 2.25,
    // between the two checks at 2.2 and 2.3.
    animator.AddAnimation(0, "Bow", false, 0.25f);
    animator.AddAnimation(0, "Carry", false);
    driver.Wait(0.7);
    EXPECT_EQ(animator.CurrentClip(), "Walk");
    driver.Wait(0.1);
    EXPECT_EQ(animator.CurrentClip(), "Bow");
    driver.Wait(3);
    // Walk's steps fall at 0, 1 and 2 seconds. The queued Carry takes precedence over Bow's own
    // "next", so no fourth step follows. Walk loops and does not report completion.
    EXPECT_THAT(heard, ElementsAre("step", "step", "step", "bowed", "Bow", "Carry"));
}

TEST_F(Clips, AnEventAtTheEndOfALoopDoesNotComeAtItsStart) {
    int heard = 0;
    animator.onEvent.Add(arm, [&](std::string_view) { ++heard; });
    animator.Play("Stir");
    driver.Wait(2.5);
    // The event fires at 1 and 2 seconds. If the end of a lap also counted as the start of the
    // next, there would be a third at 0.
    EXPECT_EQ(heard, 2);
}

TEST_F(Clips, AClipBegunInsideATemplateMovesThePartsThatAreAddedAfterIt) {
    const Object& later = Instantiate([this](Object& parent) -> Object& {
        Object& body = parent.AddChild("Other");
        // The arm does not exist yet at this point, so the animator has to find its parts later.
        body.Add<Animator>(set).Play("Carry");
        return body.AddChild("Arm");
    });
    driver.Step();
    EXPECT_EQ(later.pose.rotation, 90);
}

TEST_F(Clips, AnUnknownClipIsReportedOnceAndChangesNothing) {
    animator.Play("Walk");
    animator.Play("Fly");
    animator.Play("Fly");
    EXPECT_EQ(animator.CurrentClip(), "Walk");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test/Fly")));
}

TEST(ClipFiles, WhatIsWrongIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clips": {"A": {"tracks": {"Arm": {"spin": [[0, 1]]}}}}})", "A: tracks: Arm: spin: no such channel"},
        {R"({"clips": {"A": {"tracks": {"Arm": {"x": [[1, 1], [0, 1]]}}}}})", "out of order"},
        {R"({"clips": {"A": {"tracks": {"Arm": {"x": [[0, 1, "wobbly"]]}}}}})", "no such ease"},
        {R"({"clips": {"A": {"tracks": {"Arm": {"x": []}}}}})", "no keys"},
        {R"({"clips": {"A": {"next": "B"}}})", "no such clip"},
        {R"({"parts": [{"name": "Hand", "parent": "Arm"}]})", "not listed before"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { ClipSet::Parse("test", text); }, testing::ThrowsMessage<JsonError>(HasSubstr(complaint)));
    }
}

using Rigs = RuntimeTest;

// Whatever is missing is an error line, which fails the test.
TEST_F(Rigs, EveryRigHasThePartsAndPicturesForEachClipInEachSkin) {
    const std::vector<std::string> names = driver.runtime().assets().List("rigs");
    // Keeps the loop below from passing on an empty listing.
    ASSERT_THAT(names, testing::Contains("clerk"));
    for (const std::string& name : names) {
        Rig& rig = AddRig(scene().AddChild(name), name);
        const ClipSet& set = rig.clipSet();
        for (const std::string& target : set.targets) {
            EXPECT_TRUE(set.parts.empty() || target == "." || rig.object().Find(target)) << name << ": " << target;
        }
        // A rig without skins still gets one round.
        for (std::size_t skin = 0; skin < std::max<std::size_t>(1, set.skins.size()); ++skin) {
            if (!set.skins.empty()) rig.SetSkin(set.skins[skin].name);
            for (const auto& [clipName, clip] : set.clips) {
                // Play would leave a clip that is already running where it is, so each skin uses
                // Restart to see the clip from its beginning.
                rig.Restart(clipName);
                driver.Wait(clip.seconds);
            }
        }
        Destroy(rig);
    }
}

using Particles = RuntimeTest;

TEST_F(Particles, ComeAtTheirRateDieAndLeaveTheGamesChanceAlone) {
    // A copy of the game's generator. If the emitter drew from the shared one, the two would
    // disagree in the last line.
    RandomSource untouched = Random();
    auto& emitter =
        scene().AddChild("e").Add<ParticleEmitter>(ParticleStyle{.burst = 5, .perSecond = 10, .seconds = {2}});
    driver.Wait(1.05);
    // The burst of 5 plus ten per second over 1.05 seconds, where the half-finished eleventh does
    // not count.
    EXPECT_EQ(emitter.Count(), 15);
    emitter.emitting = false;
    driver.Wait(2.1);
    EXPECT_EQ(emitter.Count(), 0);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

}  // namespace
}  // namespace corvessa
