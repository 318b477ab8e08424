#include "liveops/gifts/gift_code_panel.h"

#include "liveops/gifts/subscription_offer.h"
#include "liveops/rewards/reward_panel.h"
#include "online/nuvex_controller.h"

namespace corvessa {
namespace {

constexpr int BOX_SKIN = 2;

void ShowReward(const Template& view, Pack pack) {
    RewardPanel::Spawn(view, std::move(pack), true, {}, true, false, "default", BOX_SKIN);
}

void SetShown(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void GiftCodePanel::OnCreate() {
    ShowFailure(false);
    SetShown(blockPanel, false);
}

void GiftCodePanel::ShowFailure(bool failed) {
    SetShown(failPanel, failed);
    SetShown(redeemBtn, !failed);
    SetShown(retryBtn, failed);
}

void GiftCodePanel::OnClickRedeem() {
    // The cover keeps taps off, but not the Enter key.
    if (blockPanel && blockPanel->activeSelf()) return;
    const std::string code = inputField ? inputField->text() : std::string();
    // Covered first, since a blank code is refused before this call returns.
    SetShown(blockPanel, true);
    LiftBlock(++redeems);
    const Ref<GiftCodePanel> self = this;
    // The backend may have spent the code by the time it answers, so the bundle is handed out even when the popup is
    // gone by then.
    NuvexController::RedeemGiftCode(
        code,
        [self, view = rewardPanelTemplate](Pack pack) {
            if (self) return self->OnRedeemSuccess(std::move(pack));
            ShowReward(view, std::move(pack));
            CheckLobbySubscription();
        },
        [self](const std::string& message) {
            if (self) return self->OnRedeemFailed(message);
            CheckLobbySubscription();
        });
}

Async GiftCodePanel::LiftBlock(int redeem) {
    co_await Milliseconds{BLOCK_MS};
    // A later redeem keeps its own cover for its own time.
    if (redeem == redeems) SetShown(blockPanel, false);
}

void GiftCodePanel::OnRedeemSuccess(Pack pack) {
    SetShown(blockPanel, false);
    OnClickClose();
    ShowReward(rewardPanelTemplate, std::move(pack));
    CheckLobbySubscription();
}

void GiftCodePanel::OnRedeemFailed(const std::string& message) {
    SetShown(blockPanel, false);
    if (failMessage) failMessage->SetText(message);
    ShowFailure(true);
    CheckLobbySubscription();
}

void GiftCodePanel::OnClickRetry() {
    ShowFailure(false);
    if (inputField) inputField->SetText("");
}

void GiftCodePanel::OnClickClose() {
    Close();
}

}  // namespace corvessa
