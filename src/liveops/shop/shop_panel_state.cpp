#include "liveops/shop/shop_panel_state.h"

#include <string>

#include "core/audio/audio_controller.h"
#include "core/config/level_data_controller.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/services/analytics.h"
#include "engine/storage/preferences.h"
#include "liveops/rewards/credit_pack.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/rewards/reward_panel.h"
#include "online/hosted/firebase_service_controller.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {

// In chapter 1, level 16 is still locked and level 17 is open; from chapter 2 on, every level is
// open. With no level data the rows count as locked.
bool ShopPanelState::IsSpinUnlocked() {
    const auto levels = LevelDataController::Find();
    const LevelData* level = levels ? levels->currentLevel : nullptr;
    return level && (level->id > LAST_LOCKED_LEVEL || level->chapter > 1);
}

void ShopPanelState::OnEnable() {
    // `OnClickBack` leaves the flag set, so without this reset the back button would do nothing on
    // the next visit.
    isLeaving = false;
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
    if (firstPanel) firstPanel->SetActive(true);
    if (secondPanel) secondPanel->SetActive(false);
    if (moreBtn) moreBtn->SetActive(true);
    if (const auto audio = AudioController::Find(); audio && openClip) audio->PlaySfx(openClip);
    Service<Analytics>().LogEvent("shop_panel_open");
    barMode.Enter("GemCoinState");
    if (const auto bar = CurrencyState::Find(); bar && bar->plusIcon) bar->plusIcon->SetActive(false);
    SetShowBtnSpin();
}

void ShopPanelState::OnDisable() {
    if (const auto bar = CurrencyState::Find(); bar && bar->plusIcon) bar->plusIcon->SetActive(true);
    // Closed by another screen all the same: the bar gets its mode back.
    barMode.Leave();
}

// Keeps the spin rows and `itemMaster` exclusive: one is shown exactly when the other is hidden.
// Locked rows are not refreshed.
void ShopPanelState::SetShowBtnSpin() {
    const bool unlocked = IsSpinUnlocked();
    for (const Ref<Object>& row : itemsSpin) {
        if (row) row->SetActive(unlocked);
    }
    if (unlocked) RefreshSpinRows();
    if (itemMaster) itemMaster->SetActive(!unlocked);
}

void ShopPanelState::SetStateBtnSpin() {
    for (const Ref<Object>& row : itemsSpin) {
        if (row) row->SetActive(true);
    }
    RefreshSpinRows();
    if (const auto bar = CurrencyState::Find()) bar->SetNotiShop();
}

// Does nothing until `setItem` has been supplied, so the shop can open before the wheel is hooked
// up.
void ShopPanelState::RefreshSpinRows() {
    if (!setItem) return;
    for (const Ref<Object>& row : itemsSpin) {
        if (row) setItem(*row);
    }
}

void ShopPanelState::OnClickMore() {
    if (firstPanel) firstPanel->SetActive(false);
    if (secondPanel) secondPanel->SetActive(true);
    if (moreBtn) moreBtn->SetActive(false);
    Service<Analytics>().LogEvent("shop_panel_more");
}

void ShopPanelState::OnClickBack() {
    // A second tap within the 250 ms of closing would otherwise start another `Leave` and change
    // the state twice.
    if (isLeaving) return;
    isLeaving = true;
    Start(Leave());
}

Routine ShopPanelState::Leave() {
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    // The state changes only after this wait, which gives "Disappear" time to play before the
    // panel goes.
    co_await Milliseconds{CLOSE_MS};
    barMode.Leave();
    machine().ChangeState(0);
}

void ShopElement::OnFirstFrame() {
    if (auto* button = object().Get<PackButton>()) {
        button->onPackGranted.Add(*this, [this](const std::string& packId) { OnPackGranted(packId); });
    }
}

// The subscription was made under this component, so it is removed by the same key; the button
// must not call a row that is gone.
void ShopElement::OnDestroy() {
    if (auto* button = object().Get<PackButton>()) button->onPackGranted.Remove(*this);
}

void ShopElement::OnPackGranted(std::string_view packId) {
    const Pack* found = IAPPackController::Instance()->GetPackById(packId);
    if (!found) return Log::Error("The shop has no pack \"{}\" to credit", packId);
    const Pack pack = *found;

    Prefs().SetInt(pack.id, 1);
    // Gems are reported even when the pack has none, coins only above zero.
    FirebaseServiceController::LogGemEarn("IAP", pack.gem);
    if (pack.coin > 0) FirebaseServiceController::LogCoinEarn("IAP", pack.coin);
    // Everything that the reward panel lists is credited here, coins included, in one save.
    CreditPack(pack);
    // The three false values mean no loot box, no claim and no doubling offer. The claim has to
    // stay off because `CreditPack` has just paid out, and the panel would otherwise credit the
    // pack a second time.
    RewardPanel::Spawn(rewardPanelTemplate ? rewardPanelTemplate : Template(RewardPanelTemplate), pack, false, {},
                       false, false, "default", 2);
}

}  // namespace corvessa
