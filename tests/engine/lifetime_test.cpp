/*
 * Fixes the order and timing of the engine's lifecycle: creation, enabling, first frame, update,
 * destruction, pause, quit and restart, and how events, singletons, scenes and state machines fit
 * into it. Probes append the name of their object and hook to one shared trace, and can run an
 * action inside a hook to disturb the runtime at that moment. A test usually sets up probes,
 * clears the trace with Take, steps the driver and compares the whole sequence. Errors are
 * collected apart and taken with TakeErrors.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "engine/motion/tween.h"
#include "engine/runtime/singleton.h"
#include "engine/runtime/state_machine.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

/// Writes down its hooks, and does what a test tells it to in them.
class Probe : public Component {
public:
    explicit Probe(Trace& notes) : trace(notes) {}

    // Keyed by hook name. An action runs after its hook has been noted, so a hook that throws
    // still shows up in the trace.
    NameMap<std::function<void()>> actions;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override {
        // The action is taken out of the map before it runs, so it happens once. Left in place, it
        // would add another object in every frame. This hook leaves no note in the trace.
        if (const auto action = actions.extract("late")) action.mapped()();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }

private:
    void Note(const std::string& hook) {
        trace.push_back(object().name + '.' + hook);
        if (actions.contains(hook)) actions[hook]();
    }

    // Held by reference, so the vector has to outlive the probe and its last hook.
    Trace& trace;
};

class Lifetime : public RuntimeTest {
protected:
    // Members of this class are destroyed before the base destructor runs. Quitting here lets the
    // final disable and destroy hooks write to a trace that still exists.
    ~Lifetime() override { driver.Quit(); }

    Probe& AddProbe(Object& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Probe>(trace); }
    // Returns the notes so far and leaves the trace empty, so each expectation covers only what
    // happened since the last call.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(Lifetime, HooksWaitForTheWholeTemplateAndRunInCreationOrder) {
    Probe& top = Instantiate([this](Object& parent) -> Probe& {
        Object& root = parent.AddChild("top");
        AddProbe(root, "child");
        AddProbe(root, "hidden").object().SetActive(false);
        // Added last on purpose: top's hooks come after its child's, which shows that the order is
        // that of creation and not of the hierarchy.
        Probe& probe = root.Add<Probe>(trace);
        EXPECT_THAT(trace, IsEmpty());
        return probe;
    });
    // An inactive object gets its create hook but no enable. All creates come before the first
    // enable.
    EXPECT_THAT(Take(), ElementsAre("child.create", "hidden.create", "top.create", "child.enable", "top.enable"));
    driver.Step();
    EXPECT_THAT(Take(), ElementsAre("child.first", "top.first", "child.update", "top.update"));

    top.object().SetActive(false);
    driver.Step();
    top.object().SetActive(true);
    driver.Step();
    // The step taken while top was off adds nothing, and switching on again does not repeat the
    // first-frame hook.
    EXPECT_THAT(Take(), ElementsAre("child.disable", "top.disable", "child.enable", "top.enable", "child.update",
                                    "top.update"));
}

TEST_F(Lifetime, WhatALateUpdateCreatesHasItsFirstFrameBeforeItIsDrawn) {
    AddProbe(scene(), "clip").actions["late"] = [this] { AddProbe(scene(), "panel"); };
    driver.Step();
    EXPECT_THAT(trace, testing::Contains("panel.first"));
}

TEST_F(Lifetime, AnObjectThatHidesItselfWhenCreatedIsNeverEnabled) {
    Instantiate([this](Object& parent) -> Probe& {
        Probe& probe = AddProbe(parent, "shy");
        probe.actions["create"] = [&probe] { probe.object().SetActive(false); };
        return probe;
    });
    driver.Step();
    // There is no disable either, since that hook answers an enable which did not happen.
    EXPECT_THAT(Take(), ElementsAre("shy.create"));
}

TEST_F(Lifetime, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandlesForGood) {
    const Ref<Probe> parent = AddProbe(scene(), "parent"), child = AddProbe(*parent, "child");
    driver.Step();
    // A parent that is due to go in the same frame is still reachable from its child's destroy
    // hook.
    child->actions["destroy"] = [&] { EXPECT_TRUE(parent); };
    Take();

    Destroy(*child);
    Destroy(*parent);
    // A second request for the same object is harmless: the hooks below appear once.
    Destroy(*parent);
    EXPECT_TRUE(child);
    driver.Step();
    EXPECT_THAT(Take(), ElementsAre("parent.update", "child.update", "child.disable", "child.destroy", "parent.disable",
                                    "parent.destroy"));

    // Four newcomers are more than enough to fill the places of the two that went. A handle that
    // compared only its place would come back to life here and point to a stranger.
    for (int i = 0; i < 4; ++i) AddProbe(scene(), "heir of the slots");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->object(), std::logic_error);
}

TEST_F(Lifetime, AChildThatIsMovedOutByADyingParentLivesOn) {
    Probe& holder = AddProbe(scene(), "holder");
    const Ref<Probe> item = AddProbe(holder, "item");
    // The holder was created first, so its destroy hook runs before the item's and can still move
    // the item to safety. The next test reverses the creation order, and with it the outcome.
    holder.actions["destroy"] = [&] { item->object().SetParent(scene()); };
    Destroy(holder);
    driver.Step();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->running());
    EXPECT_THAT(trace, testing::Not(testing::Contains("item.destroy")));
}

TEST_F(Lifetime, AChildThatHasHadItsLastHookIsBeyondRescue) {
    const Ref<Probe> item = AddProbe(scene(), "item");
    Probe& holder = AddProbe(scene(), "holder");
    item->object().SetParent(holder);
    holder.actions["destroy"] = [&] { item->object().SetParent(scene()); };
    driver.Step();
    Take();
    Destroy(holder);
    driver.Step();
    EXPECT_FALSE(item);
    // Disabling goes through the whole subtree before the first destroy. The item is older than
    // the holder, so its destroy hook has already run when the holder tries to move it.
    EXPECT_THAT(Take(), ElementsAre("item.update", "holder.update", "item.disable", "holder.disable", "item.destroy",
                                    "holder.destroy"));
}

TEST_F(Lifetime, AnExceptionEndsOneHookAndNamesItsObject) {
    AddProbe(scene(), "faulty").actions["update"] = [] { throw std::runtime_error("dropped the tray"); };
    AddProbe(scene(), "sound");
    driver.Step();
    EXPECT_THAT(trace, testing::Contains("sound.update"));
    // Taking the errors also clears them. The line carries the path from the scene, and sound,
    // which was created later, still had its update.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Test/faulty"), HasSubstr("dropped the tray"))));
}

TEST_F(Lifetime, ATemplateThatThrowsLeavesNothingBehind) {
    // The return type has to be spelled out, because a body that only throws would be deduced as
    // void.
    const auto broken = [this](Object& parent) -> Object& {
        AddProbe(parent, "half");
        throw std::runtime_error("no such part");
    };
    EXPECT_THROW(Instantiate(broken), std::runtime_error);
    driver.Step();
    EXPECT_EQ(scene().ChildCount(), 0);
    // The half-built object had no create hook, so it gets no destroy hook either.
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(Lifetime, ListenersEndWithTheirOwnersAndMayChangeTheListWhileItIsRaised) {
    Object &a = scene().AddChild("a"), &b = scene().AddChild("b"), &gone = scene().AddChild("gone");
    Event<int> event;
    event.Add(gone, [this](int) { trace.emplace_back("gone"); });
    event.Add(a, [&](int) {
        trace.emplace_back("a");
        // Changes apply within the running raise. The listener of b has not been reached yet and
        // is skipped, while the one added here waits for the next raise. So event(1) gives "a" and
        // event(2) gives "late".
        event.Remove(a);
        event.Remove(b);
        event.Add(a, [this](int) { trace.emplace_back("late"); });
    });
    event.Add(b, [this](int) { trace.emplace_back("b"); });
    auto callback = WhileAlive(gone, [this] { trace.emplace_back("callback"); });
    Destroy(gone);
    driver.Step();

    event(1);
    event(2);
    // The owner is gone, so the wrapped callback does nothing.
    callback();
    EXPECT_THAT(trace, ElementsAre("a", "late"));
}

TEST_F(Lifetime, ALoopBegunOnAHiddenSourceEndsWithIt) {
    static const AudioClip HUM{.name = "hum", .length = 1};
    auto& source = scene().AddChild("source").Add<AudioSource>();
    source.object().SetActive(false);
    source.clip = &HUM;
    source.loop = true;
    // Play comes after the source was switched off, so no later disable hook can end the loop.
    // Destruction itself has to.
    source.Play();
    Destroy(source);
    driver.Step();
    EXPECT_THAT(driver.audio().loops, IsEmpty());
}

TEST_F(Lifetime, InTheBackgroundNoFrameRunsAndGameTimeDoesNotJump) {
    AddProbe(scene(), "p");
    driver.Step();
    Take();
    driver.runtime().SetPaused(true);
    driver.Wait(60);
    driver.runtime().SetPaused(false);
    driver.Step();
    // One update, not two: the minute in the background ran no frame, and the pause and resume
    // hooks arrive without one.
    EXPECT_THAT(Take(), ElementsAre("p.pause", "p.resume", "p.update"));
    EXPECT_GT(Time::RealNow(), 60);
    EXPECT_LT(Time::Now(), 0.2);
}

class Keeper : public Singleton<Keeper> {
public:
    Keeper() { survivesSceneLoads = true; }
    // Records whether Instance() already leads to this object while the hook runs.
    void OnRegistered() override { wasInstance = Instance().get() == this; }
    bool wasInstance = false;
};

TEST_F(Lifetime, AQuitTakesScenesDownBeforeControllersAndARestartBeginsAfresh) {
    scene().AddChild("keeper").Add<Keeper>().object().Add<Probe>(trace);
    AddProbe(scene(), "guest");
    ClassWide<int>() = 7;
    Time::SetScale(0);
    Take();

    driver.Restart();
    // Everyone hears of the quit before anything is taken down. Then the scene goes first, so
    // guests can still reach their controllers in their last hooks.
    EXPECT_THAT(Take(), ElementsAre("keeper.quit", "guest.quit", "guest.disable", "guest.destroy", "keeper.disable",
                                    "keeper.destroy"));
    EXPECT_EQ(ClassWide<int>(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    // This lookup finds nothing and writes the error line that is taken below.
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Keeper was asked for before it registered")));
}

TEST_F(Lifetime, ASurvivingControllerOutlastsItsSceneAndADuplicateRemovesItself) {
    const Ref<Keeper> first = scene().AddChild("first").Add<Keeper>(),
                      second = scene().AddChild("second").Add<Keeper>();
    // The duplicate is Instance() for the length of its own OnRegistered. It lasts until the end
    // of the frame, so the handle still works here, and afterwards Instance() leads to the first
    // one again.
    EXPECT_TRUE(second->wasInstance);
    Scenes::Instance().Unload("Test");
    driver.Step();
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(Keeper::Instance(), first);
}

TEST_F(Lifetime, ScenesLoadSideBySideAndReportProgressAndFailure) {
    Scenes& scenes = Scenes::Instance();
    scenes.Define("Other", [this](Object& other) { AddProbe(other, "p"); });
    const auto load = scenes.LoadAdditive("Other"), unknown = scenes.LoadAdditive("Nowhere");
    EXPECT_EQ(load->progress, 0);
    driver.Step(2);
    EXPECT_TRUE(load->done && !load->failed && load->progress == 1);
    // An unknown scene also counts as done, so code that waits for done does not hang.
    EXPECT_TRUE(unknown->done && unknown->failed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));

    EXPECT_EQ(scene().name, "Test");
    scenes.Unload("Test");
    driver.Step();
    EXPECT_EQ(scene().name, "Other");
}

TEST_F(Lifetime, AMachineLeavesOneStateBeforeItEntersTheNext) {
    auto& machine = Instantiate([this](Object& parent) -> StateMachine& {
        auto& built = parent.AddChild("machine").Add<StateMachine>();
        for (const char* name : {"A", "B", "C"}) AddProbe(built, name);
        return built;
    });
    EXPECT_THAT(Take(), ElementsAre("A.create", "B.create", "C.create", "A.enable"));

    // Moves on from inside B's enable hook, while the change to B is still under way. B must be
    // disabled before C is enabled all the same.
    machine.object().Need("B").Need<Probe>().actions["enable"] = [&machine] { machine.Next(); };
    machine.ChangeState("B");
    // States count from 0, so 2 is C. The machine is already there, and nothing is added to the
    // trace.
    machine.ChangeState(2);
    machine.ChangeState("Z");
    EXPECT_THAT(Take(), ElementsAre("A.disable", "B.enable", "B.disable", "C.enable"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no state named Z")));

    machine.Next();
    EXPECT_THAT(Take(), ElementsAre("C.disable"));
    // Next after the last state leaves the machine without one; it does not wrap round to A.
    EXPECT_EQ(machine.currentState(), nullptr);
}

}  // namespace
}  // namespace corvessa
