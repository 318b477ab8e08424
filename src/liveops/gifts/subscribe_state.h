#pragma once

#include <string_view>

#include "engine/runtime/state_machine.h"
#include "engine/ui/button.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

/// The lobby's page that invites the player to subscribe on the web for a gift. Once the player agrees to the terms
/// it opens the subscription page in the browser; it also opens the privacy policy. It records nothing: the lobby
/// goes on offering it.
class SubscribeState : public State {
public:
    static constexpr double CLOSE_MS = 250;
    /// The settings that hold the two addresses.
    static constexpr std::string_view SUBSCRIBE_LINK = "subscribeUrl", POLICY_LINK = "privacyUrl";

    /// The object of the popup-queue holder that opened the page; may be none. Destroyed when the page closes, which
    /// lets the queue go on.
    Ref<Object> popupHolder;
    /// The player agrees to the terms.
    Ref<Toggle> confirm;
    Ref<Button> sendBtn;

    void OnClickSend();
    void OnClickPolicy();
    void OnClickCloseBtn();
    void OnChangeConfirmValue();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Close();
    void SetSendable(bool sendable);

    BarMode barMode;
    bool isClosing = false;
};

}  // namespace corvessa
