#pragma once

#include <string>

#include "core/config/pack.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "widgets/panels/popup.h"

namespace corvessa {

/// The popup in which the player types a gift code. The backend redeems it, and the bundle that it answers with comes
/// out of a loot box on the reward panel, which credits it. A refusal shows the backend's reason and offers to try
/// again. Made as a copy by the settings panel; it removes itself when it closes.
class GiftCodePanel : public Popup {
public:
    /// How long the popup stays covered after a redeem, in real time. An answer that comes later is still handled.
    static constexpr double BLOCK_MS = 15000;

    /// The reward panel that a redeemed bundle is shown on.
    Template rewardPanelTemplate;
    /// The box with the reason of a refusal; the retry button stands where the redeem button was.
    Ref<Object> failPanel, retryBtn, redeemBtn;
    /// Keeps the finger off the popup while the backend is asked.
    Ref<Object> blockPanel;
    Ref<Label> failMessage;
    Ref<TextInput> inputField;

    /// Sends the code as it was typed, unless one is being checked.
    void OnClickRedeem();
    /// Empties the field for another code.
    void OnClickRetry();
    void OnClickClose();
    /// Closes the popup and hands the bundle to the reward panel.
    void OnRedeemSuccess(Pack pack);
    void OnRedeemFailed(const std::string& message);

    void OnCreate() override;

private:
    Async LiftBlock(int redeem);
    void ShowFailure(bool failed);

    int redeems = 0;
};

}  // namespace corvessa
