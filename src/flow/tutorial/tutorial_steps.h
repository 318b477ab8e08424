#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/messages/message.h"
#include "engine/graphics/camera.h"
#include "engine/motion/animator.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/label.h"

namespace corvessa {

class TutorialTapArea;

/// Every step leaves this way: when it is the last child of its tutorial's machine the machine exits, and the tutorial
/// is over; else the machine moves to the next child.
void AdvanceTutorial(Object& step);

/// A dialog that freezes the game until the player taps. Waits of its own are in real time.
class GreetingTutorialState : public State {
public:
    /// The translation key, and the text itself where there is no translation.
    std::string key;
    Ref<Label> dialog;
    /// Real seconds between the tap and the next step.
    float delay = 0;
    /// Shown with the dialog: pointers, highlights, the tap area.
    std::vector<Ref<Object>> childs;
    Ref<Animator> childAnimator;
    /// Set while the step is leaving; taps are ignored then.
    bool hasClickChangeState = false;

    void OnEnable() override;
    /// A step that is taken away while it holds the game lets go of it.
    void OnDisable() override;
    /// The tap that closes the dialog, from its tap area.
    void OnClickChangeState();

private:
    Async Leave();

    bool frozen = false;
};

/// Waits for a message of the bus, then shows a dialog that freezes the game until the player taps.
class EventTutorialState : public State, public IMessageHandle {
public:
    YarroMessageType messageType = YarroMessageType::OnCustomerBecameFirst;
    std::string key;
    Ref<Label> dialog;
    float delay = 0;
    std::vector<Ref<Object>> childs;
    /// Set while the dialog appears and while it leaves.
    bool hasClickChangeState = false;

    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Message& message) override;
    void OnClickChangeState();

private:
    Async Appear();
    Async Leave();

    bool shown = false, leaving = false, frozen = false;
};

/// Waits for a message of the bus and then for a delay, and moves on. It shows nothing.
class DelayTutorialState : public State, public IMessageHandle {
public:
    YarroMessageType messageType = YarroMessageType::OnCustomerBecameFirst;
    float delay = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Message& message) override;

private:
    Async Leave();
};

/// A speech bubble that stays for a delay of real time and moves on, without freezing the game or waiting for a tap.
class BubbleTutorialState : public State {
public:
    std::string key;
    Ref<Label> dialog;
    float delay = 0;
    std::vector<Ref<Object>> childs;

    void OnEnable() override;

private:
    Routine Leave();
};

/// Points at a thing of the hotel once it can be tapped, freezes the game, and moves on when the player taps that
/// thing: the tap reaches the thing too, so the player does what the tutorial asks. Used for the guided first level,
/// where the given moment has no message of its own on the bus.
class TapTutorialState : public State {
public:
    std::string key;
    Ref<Label> dialog;
    float delay = 0;
    std::vector<Ref<Object>> childs;
    /// What the player has to tap; its target also says when the step is due.
    Ref<TutorialTapArea> tapArea;
    Ref<Animator> childAnimator;
    /// Shown while the step waits for its moment, to keep the player's taps from running ahead of it.
    Ref<Object> waitingBlocker;
    /// While it answers true the step goes on waiting, though its target is there: the screen is still changing over
    /// it.
    std::function<bool()> holdWhile;
    bool freezes = true;
    bool hasClickChangeState = false;

    bool IsShown() const { return shown; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnClickChangeState();

private:
    void Show();
    Async Leave();

    bool shown = false, frozen = false;
};

/// A label that hides itself when a tutorial completes.
class InTutorialText : public Component, public IMessageHandle {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Message& message) override;
};

/// Placed where a tutorial ends: tells the bus that it is over, and hides itself.
class TutorialCompleteNotification : public Component {
public:
    void OnEnable() override;
};

/// Keeps a tutorial bound to the current main camera, also after the scene below it has changed. The tutorial's
/// pointers convert between the world and the screen through it.
class TutorialCameraAssign : public Component {
public:
    Ref<Camera> camera;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void Assign();
};

/// The top of a tutorial: takes the copy away once its machine has no step left to run.
class TutorialRoot : public Component {
public:
    Ref<StateMachine> steps;

    /// The step that runs, or null.
    Object* CurrentStep() const;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

}  // namespace corvessa
