/*
 * Defines when waiting code resumes and what ends it. Four kinds of work are compared: routines
 * started on a component, Async members, Detached functions and tweens. StartEverything launches
 * one of each and stops halfway, so that a test can switch off, destroy, unload or restart and
 * then see in done which of them finished. The driver runs sixty frames a second, and the frame
 * counts follow from that.
 */
#include "engine/motion/tween.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Action = std::function<void()>;

class Waiter : public Component {
public:
    /// Runs `before`, waits, and runs `after`.
    template <class Wait>
    Routine Steps(Wait wait, Action after, Action before = [] {}) {
        before();
        co_await wait;
        after();
    }

    // Unlike a Routine, this begins as soon as it is called and needs no Start.
    Async Later(double seconds, Action after) {
        co_await RealSeconds{seconds};
        after();
    }

    Routine Around(Routine inner, Action after) {
        // The inner routine is moved in, so stopping the outer one releases both.
        co_await std::move(inner);
        after();
    }

    void OnFixedUpdate() override { ++fixedSteps; }

    int fixedSteps = 0;
};

Detached DetachedLater(double seconds, Action after) {
    co_await RealSeconds{seconds};
    after();
}

class Routines : public RuntimeTest {
protected:
    Action Note(const std::string& what) {
        return [this, what] { done.push_back(what); };
    }

    /// One of everything that can wait, each for a second of real time.
    void StartEverything() {
        waiter->Start(waiter->Steps(RealSeconds{1}, Note("routine")));
        waiter->Later(1, Note("async"));
        DetachedLater(1, Note("detached"));
        tween::Move(*waiter, {1, 1}, {.seconds = 1, .clock = TimeBase::Real}).Then(Note("tween"));
        driver.Wait(0.5);
    }

    template <class Wait>
    int FramesFor(Wait wait) {
        const auto began = Time::FrameCount();
        const RoutineHandle routine = waiter->Start(waiter->Steps(wait, [] {}));
        // The handle turns false when the routine ends. A wait that is ready at once does not
        // suspend, so it counts 0 frames.
        EXPECT_TRUE(driver.RunUntil([&] { return !routine; }));
        return int(Time::FrameCount() - began);
    }

    Ref<Object> parent = scene().AddChild("parent");
    Ref<Waiter> waiter = parent->AddChild("waiter").Add<Waiter>();
    std::vector<std::string> done;
};

TEST_F(Routines, AWaitTakesExactlyItsFrames) {
    driver.Wait(1000);  // rounding has had time to gather
    EXPECT_EQ(FramesFor(NextFrame{}), 1);
    EXPECT_EQ(FramesFor(Seconds{0}), 1);
    // 0.1f is slightly more than a tenth of a second, and even after a long run that must not cost
    // a seventh frame.
    EXPECT_EQ(FramesFor(Seconds{0.1f}), 6);
    EXPECT_EQ(FramesFor(RealSeconds{0.25f}), 15);
    // 20 milliseconds are 1.2 frames, so the wait ends with the second.
    EXPECT_EQ(FramesFor(Milliseconds{20}), 2);
    EXPECT_EQ(FramesFor(Until{[] { return true; }}), 0);
    EXPECT_EQ(FramesFor(Future<int>::Resolved(1)), 0);
    Time::SetScale(0.5f);
    EXPECT_EQ(FramesFor(Seconds{1}), 120);
}

TEST_F(Routines, OneThatBeginsInAFrameIsNotResumedInItUnlessItAsksForItsEnd) {
    // Even a wait of zero resumes inside the next step, so both routines below begin in the middle
    // of a frame.
    waiter->Later(0, [this] {
        waiter->Start(waiter->Steps(NextFrame{}, Note("next frame")));
        waiter->Start(waiter->Steps(EndOfFrame{}, Note("end of frame")));
    });
    driver.Step();
    EXPECT_THAT(done, ElementsAre("end of frame"));
}

TEST_F(Routines, AtTimeScaleZeroOnlyGameTimeStandsStill) {
    Time::SetScale(0);
    waiter->Start(waiter->Steps(Seconds{0.5}, Note("game wait")));
    tween::Scale(*waiter, Vec2{2}, {.seconds = 0.5f}).Then(Note("game tween"));
    waiter->Start(waiter->Steps(NextFrame{}, Note("frame")));
    StartEverything();
    driver.Wait(5);
    EXPECT_THAT(std::exchange(done, {}), ElementsAre("frame", "routine", "async", "detached", "tween"));
    EXPECT_EQ(waiter->fixedSteps, 0);

    Time::SetScale(1);
    driver.Step(29);
    EXPECT_THAT(done, IsEmpty());
    driver.Step();
    EXPECT_THAT(done, ElementsAre("game wait", "game tween"));
    // Fixed steps follow game time and not the frames: 25 in half a second makes one every 0.02
    // seconds.
    EXPECT_EQ(waiter->fixedSteps, 25);
}

TEST_F(Routines, SwitchingOffStopsRoutinesForGoodAndNothingElse) {
    StartEverything();
    parent->SetActive(false);
    // An inactive owner refuses the routine: the handle is empty and its first stretch does not
    // run either.
    EXPECT_FALSE(waiter->Start(waiter->Steps(NextFrame{}, Note("while off"), Note("begun while off"))));
    parent->SetActive(true);
    driver.Wait(1);
    // The routine does not pick up again when the parent is switched back on.
    EXPECT_THAT(done, ElementsAre("async", "detached", "tween"));
}

TEST_F(Routines, DestroyingTheOwnerLeavesOnlyDetachedWork) {
    StartEverything();
    Destroy(*parent);
    driver.Wait(1);
    EXPECT_THAT(done, ElementsAre("detached"));
}

TEST_F(Routines, UnloadingTheSceneLeavesOnlyDetachedWork) {
    StartEverything();
    Scenes::Instance().Unload("Test");
    driver.Wait(1);
    EXPECT_THAT(done, ElementsAre("detached"));
}

TEST_F(Routines, NothingOutlivesTheRun) {
    StartEverything();
    driver.Restart();
    driver.Wait(1);
    // A restart ends even detached work, which outlived both its object and its scene in the tests
    // above.
    EXPECT_THAT(done, IsEmpty());
}

TEST_F(Routines, OneThatEndsItsOwnerOrItselfRunsToItsNextWaitAndNoFurther) {
    const std::vector<std::pair<std::string, Action>> endings = {
        {"stop all", [this] { waiter->StopAllRoutines(); }},
        {"switch off", [this] { parent->SetActive(false); }},
        {"destroy", [this] { Destroy(*parent); }},
    };
    for (const bool inFirstStretch : {true, false}) {
        for (const auto& [name, end] : endings) {
            // Each round needs a fresh pair, since the one before was switched off or destroyed.
            // The endings reach the pair through the fixture, so they act on the current one.
            parent = scene().AddChild("parent");
            waiter = parent->AddChild("waiter").Add<Waiter>();
            const Action endAndGoOn = [&] {
                end();
                done.emplace_back("went on");
            };
            Routine last = waiter->Steps(RealSeconds{0.1}, Note("resumed"), endAndGoOn);
            // Either the ending runs inside Start itself, or a wrapper puts a frame in front so
            // that it runs on a resume. The lambda takes the routine as a parameter, because
            // captures would die with the temporary lambda while the coroutine still waits.
            waiter->Start(inFirstStretch ? std::move(last) : [](Routine rest) -> Routine {
                co_await NextFrame{};
                co_await std::move(rest);
            }(std::move(last)));
            driver.Wait(0.5);
            EXPECT_THAT(std::exchange(done, {}), ElementsAre("went on")) << name << ' ' << inFirstStretch;
        }
    }
}

TEST_F(Routines, AStoppedOneReleasesWhatItAndItsInnerRoutinesHold) {
    const auto token = std::make_shared<int>();
    const RoutineHandle routine = waiter->Start(waiter->Around(waiter->Steps(Seconds{9}, [token] {}), [token] {}));
    // One for the local and one for each of the two actions held by the suspended routines.
    EXPECT_EQ(token.use_count(), 3);
    routine.Stop();
    EXPECT_FALSE(routine);
    driver.Step();
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Routines, AnInnerRoutineHandsOverInTheSameFrameAndPassesItsExceptionUp) {
    // The exception passes through the outer routine, so its note is skipped. The error line names
    // the object that the routine was started on.
    waiter->Start(waiter->Around(waiter->Steps(NextFrame{}, [] { throw std::runtime_error("spilt"); }), Note("never")));
    waiter->Start(waiter->Around(waiter->Steps(NextFrame{}, Note("inner")), Note("outer")));
    driver.Step();
    EXPECT_THAT(done, ElementsAre("inner", "outer"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("parent/waiter"), HasSubstr("spilt"))));
}

TEST_F(Routines, AConditionThatLosesItsTargetEndsItsRoutineWithOneError) {
    const Ref<Object> guest = scene().AddChild("guest");
    // Once the guest is destroyed, using its handle throws. That ends the routine, so the error is
    // written once and not in each following frame.
    waiter->Start(waiter->Steps(Until{[guest] { return guest->position.x > 1; }}, Note("arrived")));
    DestroyAfter(*guest, 0.1f);
    driver.Wait(1);
    EXPECT_THAT(done, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is gone")));
}

}  // namespace
}  // namespace corvessa
