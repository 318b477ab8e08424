/*
 * Plays short tutorials made of greeting, event, delay and bubble steps, and checks when each
 * freezes the game, when it moves on and how the whole ends. `Make` builds the tutorial from a
 * list of steps, its state machine holds the running one, and `Current` reads that step's name,
 * made of its index and kind. Game time is read through `Time::Scale`, where 0 is frozen and 1 is
 * normal.
 */
#include "flow/tutorial/tutorial_steps.h"

#include "core/messages/message_manager.h"
#include "engine/runtime/time.h"
#include "flow/tutorial/tutorial_views.h"
#include "support/game_test.h"

namespace corvessa {
namespace {

// The message matters to the steps that wait for one. The default suits the event test, and the
// delay test names its own.
TutorialStepData Step(std::string kind, std::string key, float delay = 0, std::string message = "OnCustomerCheckin") {
    return {.kind = std::move(kind), .key = std::move(key), .delay = delay, .message = std::move(message)};
}

/// A tutorial of the document's kind, made in an empty scene; every step speaks and closes on a tap anywhere.
class TutorialSteps : public GameTest {
protected:
    void Make(std::vector<TutorialStepData> steps) {
        // The builder moves `steps` out of the enclosing call, so it can run only once for each
        // `Make`.
        tutorial = InstantiateUnder(
            scene(), [&](Object& parent) -> Object& { return BuildTutorial(parent, TutorialData{std::move(steps)}); });
    }

    /// The name of the step that runs, or "" once the tutorial is over.
    std::string Current() const {
        if (!tutorial) return "";
        Object* step = tutorial->Need("Steps").Need<StateMachine>().currentState();
        return step ? step->name : "";
    }

    // The path starts with the running step's name, so a tap goes to whichever step is current at
    // that moment, even one that is already leaving.
    void TapTheDialog() { driver.Tap(Current() + "/TutorialTap"); }

    Ref<Object> tutorial;
};

TEST_F(TutorialSteps, AGreetingFreezesTheGameUntilATapAndASecondTapWhileItLeavesIsIgnored) {
    // Three steps are needed to see a double advance: if the second tap counted, the tutorial
    // would stand at `Step2_greeting` instead of `Step1_greeting`.
    Make({Step("greeting", "The first of two"), Step("greeting", "x"), Step("greeting", "The last")});
    driver.Wait(0.5);
    EXPECT_EQ(Current(), "Step0_greeting");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(driver.IsShown("Step0_greeting/Speech/Bubble/Text"));

    TapTheDialog();
    TapTheDialog();
    driver.Wait(0.6);
    EXPECT_EQ(Current(), "Step1_greeting") << "the second tap came while the first was leaving";

    // A text of one character shows no label, and still holds the game.
    EXPECT_FALSE(driver.IsShown("Step1_greeting/Speech/Bubble/Text"));
    EXPECT_TRUE(driver.IsShown("Step1_greeting/Speech/Bubble"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(TutorialSteps, AnEventStepWaitsForItsMessageAndIgnoresATapWhileItAppears) {
    Make({Step("event", "A guest has checked in"), Step("greeting", "Next")});
    driver.Wait(0.3);
    EXPECT_FALSE(driver.IsShown("Step0_event/TutorialTap"));
    // Until its message comes the step has no tap area and leaves the game running.
    EXPECT_EQ(Time::Scale(), 1);

    Announce(YarroMessageType::OnCustomerCheckin, {Vec2{1, 2}});
    driver.Step();
    TapTheDialog();
    driver.Wait(0.3);
    EXPECT_EQ(Current(), "Step0_event") << "tapped within the half second of its appearance";
    // Together with the 0.3 seconds before, this passes the half second in which taps are ignored,
    // so the next tap counts.
    driver.Wait(0.3);
    EXPECT_EQ(Time::Scale(), 0);

    TapTheDialog();
    // The tap gives game time back at once, while the next step takes over only within the
    // following two frames.
    EXPECT_EQ(Time::Scale(), 1);
    driver.Step(2);
    EXPECT_EQ(Current(), "Step1_greeting");
}

TEST_F(TutorialSteps, ADelayStepMovesOnOnceHoweverManyMessagesFollow) {
    Make({Step("delay", "", 0.2f, "OnCompleteOrder"), Step("delay", "", 0.2f, "OnCompleteOrder"),
          Step("bubble", "Served", 60)});
    // Three messages at once must start a single 0.2 second delay. The second step wants a message
    // of its own, so after 0.5 seconds the tutorial still stands there and none of the extra
    // messages has been carried over.
    for (int i = 0; i < 3; ++i) Announce(YarroMessageType::OnCompleteOrder, {Vec2{0}});
    driver.Wait(0.5);
    EXPECT_EQ(Current(), "Step1_delay");
    Announce(YarroMessageType::OnCompleteOrder, {Vec2{0}});
    driver.Wait(0.3);
    EXPECT_EQ(Current(), "Step2_bubble");
    EXPECT_EQ(Time::Scale(), 1) << "a bubble does not freeze the game";
}

TEST_F(TutorialSteps, ATutorialEndsAfterItsLastStepAndSaysSo) {
    Object& label = scene().AddChild("Hint");
    label.Add<InTutorialText>();
    // A delay of 0 lets the only bubble leave straight away, so the end of the tutorial can be
    // seen within a few frames.
    Make({Step("bubble", "Gone at once", 0)});
    driver.Step(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(label.activeSelf()) << "the notice of its end came";
    driver.Step();
    EXPECT_FALSE(tutorial) << "the tutorial has taken itself away";
}

TEST_F(TutorialSteps, TheLastChildOfAMachineEndsItInsteadOfMovingOn) {
    Object& machine = scene().AddChild("Machine");
    Object& first = machine.AddChild("First");
    Object& last = machine.AddChild("Last");
    auto& states = machine.Add<StateMachine>();
    AdvanceTutorial(first);
    EXPECT_EQ(states.currentState(), &last);
    AdvanceTutorial(last);
    // The last child has no sibling to go to, so the machine is left without a state and does not
    // wrap round to the first.
    EXPECT_EQ(states.currentState(), nullptr);
}

}  // namespace
}  // namespace corvessa
