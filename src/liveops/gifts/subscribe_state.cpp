/*
 * Runs the subscribe page from its opening to its return to the lobby. The confirm toggle governs
 * the send button, and both sending and closing end in `Close`. `isClosing` lets that happen once
 * per opening, and `OnDisable` repeats the clean-up for exits that skip it.
 */
#include "liveops/gifts/subscribe_state.h"

#include "engine/motion/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "widgets/effects/button_effect.h"

namespace corvessa {
namespace {

void OpenSetLink(std::string_view setting) {
    Service<Device>().OpenLink(AppSettings().Text(setting));
}

}  // namespace

void SubscribeState::OnEnable() {
    isClosing = false;
    if (auto* animator = object().Get<Animator>()) animator->Restart("Appear");
    if (confirm) confirm->SetOnSilently(false);
    // Set by hand, as the toggle above was reset silently.
    SetSendable(false);
    barMode.Enter("EmptyState");
}

void SubscribeState::OnDisable() {
    // Left in any other way than by its buttons, the page gives the bar back all the same, and its turn in the popup
    // queue is over.
    barMode.Leave();
    if (const Ref<Object> holder = std::exchange(popupHolder, {})) Destroy(*holder);
}

void SubscribeState::SetSendable(bool sendable) {
    if (!sendBtn) return;
    SetButtonUsable(sendBtn->object(), sendable);
}

void SubscribeState::OnChangeConfirmValue() {
    SetSendable(confirm && confirm->IsOn());
}

void SubscribeState::OnClickSend() {
    // The toggle is checked again here, whatever state the button is in.
    if (isClosing || !confirm || !confirm->IsOn()) return;
    OnClickCloseBtn();
    OpenSetLink(SUBSCRIBE_LINK);
}

void SubscribeState::OnClickPolicy() {
    OpenSetLink(POLICY_LINK);
}

void SubscribeState::OnClickCloseBtn() {
    if (std::exchange(isClosing, true)) return;
    Start(Close());
}

Routine SubscribeState::Close() {
    if (auto* animator = object().Get<Animator>()) animator->Play("Disappear");
    barMode.Leave();
    co_await Milliseconds{CLOSE_MS};
    // `std::exchange` empties the field, so `OnDisable` finds no holder left to destroy.
    if (const Ref<Object> holder = std::exchange(popupHolder, {})) Destroy(*holder);
    machine().ChangeState(0);
}

}  // namespace corvessa
