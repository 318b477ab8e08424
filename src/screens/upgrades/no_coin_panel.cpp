/*
 * Settles one purchase that the player has too few coins for. SetPopup stores the prices and
 * callbacks, fills the labels and arms the buy button. Evt_Purchase then either closes the panel
 * and opens the shop, when gems are short, or charges both currencies and runs the stored
 * purchase. The buy and close handlers share isDone, so the first of them to act settles the
 * outcome and later presses do nothing.
 */
#include "screens/upgrades/no_coin_panel.h"

#include "core/audio/audio_controller.h"
#include "core/save/data_controller.h"
#include "engine/motion/animator.h"
#include "flow/level/second_chance_state.h"
#include "online/hosted/firebase_service_controller.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {

int NoCoinPanel::GemsFor(int coinLack) {
    if (coinLack <= 0) return 0;
    // Integer division rounded up: a lack of 100 gives (100 + 99) / 100 = 1 gem, and 101 gives 200
    // / 100 = 2.
    return (coinLack + COINS_PER_GEM - 1) / COINS_PER_GEM;
}

void NoCoinPanel::SetPopup(std::function<void()> evt, int lack, std::string source, std::function<void()> noGem,
                           std::string txtButton, int gems) {
    coinLack = lack;
    evtPurchase = std::move(evt);
    evtNoGem = std::move(noGem);
    logSource = std::move(source);
    gemCost = gems;
    if (buttonText) buttonText->SetText(std::move(txtButton));
    gemsShown = GemsFor(coinLack);
    if (coinNeedText) coinNeedText->SetText(std::to_string(coinLack));
    if (coinRealText) coinRealText->SetText(std::to_string(DataController::Instance()->Coin()));
    if (gemText) gemText->SetText(std::to_string(gemsShown));
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
    if (const auto audio = AudioController::Find(); audio && openClip) audio->PlaySfx(openClip);
    if (buttonAction) {
        // Cleared first, so calling SetPopup again on the same copy does not stack a second
        // handler.
        buttonAction->onClick.Clear();
        buttonAction->onClick.Add(*this, &NoCoinPanel::Evt_Purchase);
    }
}

void NoCoinPanel::Evt_Purchase() {
    if (isDone) return;
    DataController& data = *DataController::Instance();
    // With 250 coins missing and a gem cost of 5, this is 3 + 5 = 8 gems.
    const int total = gemsShown + gemCost;
    if (data.Gem() < total) {
        isDone = true;
        if (evtNoGem) evtNoGem();
        object().SetActive(false);
        Destroy(object());
        OpenShop(nullptr);
        return;
    }
    isDone = true;
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    // Read once before any deduction, because the same figure is both the charge and the logged
    // amount.
    const int coins = data.Coin();
    const auto bar = CurrencyState::Find();
    if (bar) {
        bar->DecreaseCoinEffect(coins);
    } else {
        data.AddCoin(-coins);
    }
    FirebaseServiceController::LogCoinSpend(logSource.empty() ? FirebaseServiceController::Source{} : logSource, coins);
    if (bar) {
        bar->DecreaseGemEffect(total);
    } else {
        data.AddGem(-total);
    }
    FirebaseServiceController::LogGemSpend(logSource.empty() ? FirebaseServiceController::Source{} : logSource, total);
    // The purchase runs after both charges have been made.
    if (evtPurchase) evtPurchase();
    // Hidden after the close, and gone a moment later: nothing else holds on to a used copy.
    Start(HideAfterPaying());
}

Routine NoCoinPanel::HideAfterPaying() {
    co_await RealSeconds{CLOSE_SECONDS};
    object().SetActive(false);
    Destroy(object());
}

void NoCoinPanel::OnClickClose() {
    if (isDone) return;
    isDone = true;
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    DestroyAfter(object(), CLOSE_SECONDS, TimeBase::Real);
}

}  // namespace corvessa
