#include "flow/tutorial/tutorial_steps.h"

#include <algorithm>
#include <cmath>

#include "core/messages/message_manager.h"
#include "engine/runtime/roster.h"
#include "engine/runtime/time.h"
#include "flow/game_controller.h"
#include "flow/tutorial/tutorial_target.h"

namespace corvessa {
namespace {

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) object->SetActive(shown);
    }
}

/// Characters, not bytes.
std::size_t Length(const std::string& text) {
    return std::size_t(std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

/// The dialog's text; a text of one character or none hides the label.
void Say(const Ref<Label>& dialog, const std::string& key) {
    if (!dialog) return;
    dialog->SetText(Tr(key, key));
    dialog->object().SetActive(Length(dialog->text()) > 1);
}

void PlayOn(Animator* animator, std::string_view clip) {
    if (animator) animator->Restart(clip);
}

/// Stops or starts the game, and keeps note of it.
void Freeze(bool& frozen, bool freeze) {
    if (frozen == freeze) return;
    frozen = freeze;
    Time::SetScale(freeze ? 0.f : 1.f);
}

}  // namespace

void AdvanceTutorial(Object& step) {
    Object* tutorial = step.parent();
    if (!tutorial) return;
    auto* machine = tutorial->Get<StateMachine>();
    if (!machine) return;
    if (step.SiblingIndex() == tutorial->ChildCount() - 1) return machine->Exit();
    machine->ChangeState(step.SiblingIndex() + 1);
}

// Greeting

void GreetingTutorialState::OnEnable() {
    hasClickChangeState = false;
    Say(dialog, key);
    Freeze(frozen, true);
    // Shown before the animation starts, since an animator that is switched on afresh forgets what it was told.
    ShowAll(childs, true);
    if (dialog && Length(dialog->text()) <= 1) dialog->object().SetActive(false);
    PlayOn(childAnimator ? childAnimator.get() : object().Get<Animator>(), "Appear");
}

void GreetingTutorialState::OnDisable() {
    Freeze(frozen, false);
}

void GreetingTutorialState::OnClickChangeState() {
    // Set at once rather than after the closing animation, so that a second tap during it is ignored too.
    if (std::exchange(hasClickChangeState, true)) return;
    Leave();
}

Async GreetingTutorialState::Leave() {
    if (childAnimator) {
        childAnimator->Restart("Disappear");
        co_await Milliseconds{250};
    }
    ShowAll(childs, false);
    Freeze(frozen, false);
    co_await RealSeconds{delay};
    object().SetActive(false);
    AdvanceTutorial(object());
}

// Event

void EventTutorialState::OnEnable() {
    shown = leaving = false;
    hasClickChangeState = false;
    Subscribe(*this, {messageType});
    Say(dialog, key);
    ShowAll(childs, false);
}

void EventTutorialState::OnDisable() {
    Unsubscribe(*this);
    Freeze(frozen, false);
}

void EventTutorialState::Handle(const Message& message) {
    if (message.type != messageType || leaving || shown) return;
    shown = true;
    Appear();
}

Async EventTutorialState::Appear() {
    ShowAll(childs, true);
    hasClickChangeState = true;
    if (dialog && Length(dialog->text()) <= 1) dialog->object().SetActive(false);
    PlayOn(object().Get<Animator>(), "Appear");
    co_await Milliseconds{500};
    if (leaving) co_return;
    hasClickChangeState = false;
    Freeze(frozen, true);
}

void EventTutorialState::OnClickChangeState() {
    if (hasClickChangeState || !shown) return;
    hasClickChangeState = leaving = true;
    Leave();
}

Async EventTutorialState::Leave() {
    Freeze(frozen, false);
    ShowAll(childs, false);
    co_await Milliseconds{std::floor(double(delay) * 1000)};
    object().SetActive(false);
    AdvanceTutorial(object());
}

// Delay

void DelayTutorialState::OnEnable() {
    Subscribe(*this, {messageType});
}

void DelayTutorialState::OnDisable() {
    Unsubscribe(*this);
}

void DelayTutorialState::Handle(const Message& message) {
    if (message.type != messageType) return;
    Unsubscribe(*this);
    Leave();
}

Async DelayTutorialState::Leave() {
    co_await Milliseconds{std::floor(double(delay) * 1000)};
    AdvanceTutorial(object());
}

// Bubble

void BubbleTutorialState::OnEnable() {
    Say(dialog, key);
    ShowAll(childs, true);
    if (dialog && Length(dialog->text()) <= 1) dialog->object().SetActive(false);
    Start(Leave());
}

Routine BubbleTutorialState::Leave() {
    co_await RealSeconds{delay};
    object().SetActive(false);
    AdvanceTutorial(object());
}

// Tap

void TapTutorialState::OnEnable() {
    shown = false;
    hasClickChangeState = false;
    Say(dialog, key);
    ShowAll(childs, false);
    if (waitingBlocker) waitingBlocker->SetActive(true);
}

void TapTutorialState::OnDisable() {
    if (waitingBlocker) waitingBlocker->SetActive(false);
    Freeze(frozen, false);
}

void TapTutorialState::OnUpdate() {
    if (shown || hasClickChangeState || !tapArea) return;
    // The finger is kept off the hotel while the level is played; once it stops for a panel of its own (a second
    // chance, the end), that panel must take taps.
    if (waitingBlocker) {
        const auto game = GameController::Find();
        waitingBlocker->SetActive(!game || (!game->HasEnded() && !game->waitForSecondChance));
    }
    // A player who ran ahead of the step has nothing left to tap for it; waiting would keep them from going on.
    if (tapArea->Met()) {
        hasClickChangeState = true;
        Leave();
    } else if (tapArea->Ready() && !(holdWhile && holdWhile())) {
        Show();
    }
}

void TapTutorialState::Show() {
    shown = true;
    if (waitingBlocker) waitingBlocker->SetActive(false);
    ShowAll(childs, true);
    if (dialog && Length(dialog->text()) <= 1) dialog->object().SetActive(false);
    PlayOn(childAnimator ? childAnimator.get() : object().Get<Animator>(), "Appear");
    if (freezes) Freeze(frozen, true);
}

void TapTutorialState::OnClickChangeState() {
    if (!shown || std::exchange(hasClickChangeState, true)) return;
    Leave();
}

Async TapTutorialState::Leave() {
    Freeze(frozen, false);
    ShowAll(childs, false);
    if (waitingBlocker) waitingBlocker->SetActive(true);
    co_await RealSeconds{delay};
    object().SetActive(false);
    AdvanceTutorial(object());
}

// Companions

void InTutorialText::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnCompleteTutorial});
}

void InTutorialText::OnDisable() {
    Unsubscribe(*this);
}

void InTutorialText::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnCompleteTutorial) object().SetActive(false);
}

void TutorialCompleteNotification::OnEnable() {
    Announce(YarroMessageType::OnCompleteTutorial);
    object().SetActive(false);
}

void TutorialCameraAssign::OnEnable() {
    Assign();
}

void TutorialCameraAssign::OnDisable() {
    camera = nullptr;
}

void TutorialCameraAssign::OnLateUpdate() {
    // A scene that was unloaded took its camera along; the one that is main now takes over.
    if (!camera || camera.get() != Camera::Main()) Assign();
}

void TutorialCameraAssign::Assign() {
    camera = Camera::Main();
}

void TutorialRoot::OnEnable() {
    Roster<TutorialRoot>::Join(*this);
}

void TutorialRoot::OnDisable() {
    Roster<TutorialRoot>::Leave(*this);
}

Object* TutorialRoot::CurrentStep() const {
    Object* step = steps ? steps->currentState() : nullptr;
    return step && step->activeSelf() ? step : nullptr;
}

void TutorialRoot::OnUpdate() {
    if (!CurrentStep() && !object().Doomed()) Destroy(object());
}

}  // namespace corvessa
