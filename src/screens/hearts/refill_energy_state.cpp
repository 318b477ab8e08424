/*
 * Runs the panel that refills hearts by gems, by a rewarded video or by a timed unlimited pack.
 * InitiatePanel decides which buttons are usable; it runs when the panel opens and again on each
 * data change message. A purchase or reward changes the record, then announces the change, which
 * brings the panel's own buttons up to date as well. While the panel is open it holds the currency
 * bar in a mode of its own and hides the bar's heart button, and OnDisable gives both back.
 */
#include "screens/hearts/refill_energy_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/audio_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "flow/level/second_chance_state.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "widgets/currency/currency_state.h"
#include "widgets/effects/button_effect.h"

namespace corvessa {
namespace {

constexpr float DIMMED = 0.5f;

// A part without a visual is passed over.
void SetAlpha(Object& part, float alpha) {
    if (part.visual) part.visual->color.a = alpha;
}

/// The caption and the icon of a button, which are its first two children.
void DimParts(Object& button, float alpha) {
    for (int child = 0; child < std::min(button.ChildCount(), 2); ++child) SetAlpha(button.Child(child), alpha);
}

void SetLook(Object& button, bool enabled) {
    SetButtonUsable(button, enabled);
    DimParts(button, enabled ? 1.f : DIMMED);
}

// Running unlimited time counts as full whatever the number of hearts, so nothing is sold during
// it.
bool IsFull(const DataController& data) {
    return data.UnlimitedHeartDuration() > 0 || data.Heart() == DataController::MAX_ENERGY;
}

}  // namespace

void RefillEnergyState::DisableButton(Object* button) {
    if (button) SetLook(*button, false);
}

void RefillEnergyState::EnableButton(Object* button) {
    if (button) SetLook(*button, true);
}

bool RefillEnergyState::IsButtonEnabled(const Object* button) {
    if (!button) return false;
    // The press effect's guard makes a button deaf for a second after each click, and then hears again, so whether
    // the panel has switched it off is kept on the effect.
    if (const auto* effect = button->GetInChildren<ButtonEffect>()) return effect->IsEnable;
    // Without a press effect, the button's own flag is the only record of its state.
    const auto* tap = button->Get<Button>();
    return tap && tap->interactable;
}

void RefillEnergyState::OnEnable() {
    // The same state object is opened again and again, so the flag left by the last close has to
    // be cleared or the buttons would stay dead.
    isLeaving = false;
    Subscribe(*this, {YarroMessageType::OnDataChange});
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
    InitiatePanel();
    // Fills in the countdown at once instead of leaving the old text until the next update.
    OnUpdate();
    if (const auto audio = AudioController::Find(); audio && openClip) audio->PlaySfx(openClip);
    Service<Analytics>().LogEvent("energy_panel_open", {});
    barMode.Enter("EnergyGemState");
    if (const auto bar = CurrencyState::Find(); bar && bar->buyEnergyBtn) bar->buyEnergyBtn->SetActive(false);
}

void RefillEnergyState::OnDisable() {
    // As the bar has it: with nothing to refill, its heart offers nothing.
    if (const auto bar = CurrencyState::Find(); bar && bar->buyEnergyBtn) {
        bar->buyEnergyBtn->SetActive(!IsFull(*DataController::Instance()));
    }
    Unsubscribe(*this);
    // A panel that is switched off without its close button gives the bar back all the same.
    barMode.Leave();
}

void RefillEnergyState::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnDataChange) InitiatePanel();
}

// Full hearts switch both buttons off and end here. Otherwise the gem button is usable whatever
// the number of gems, since ClickBuyGem sends a player with too few to the shop.
void RefillEnergyState::InitiatePanel() {
    const DataController& data = *DataController::Instance();
    if (IsFull(data)) {
        if (countDownText) countDownText->SetText(Tr("energy_full", "Energy is full."));
        DisableButton(gemButton.get());
        DisableButton(adButton.get());
        return;
    }
    EnableButton(gemButton.get());
    const Ref<AdsController> ads = AdsController::Instance();
    // Both are needed: the placement must be allowed and a video must be ready.
    if (ads && ads->CanShowAds(std::string(adsName)) && ads->IsRewardVideoAdsReady()) {
        EnableButton(adButton.get());
        FirebaseServiceController::TrackAdShow(adsName);
    }
}

void RefillEnergyState::OnUpdate() {
    const DataController& data = *DataController::Instance();
    // Elapsed time is rounded down to whole seconds: after 100.7 seconds, 100 are taken off the
    // replenish time. The timer can fall below zero before the heart arrives, so the text shows at
    // least 0. With all hearts there, the text stays as InitiatePanel left it.
    const double elapsed = std::floor(Utils::Now() - data.gameData.heartTimeStamp);
    countDownTimer = DataController::HEART_REPLENISH_TIME - int(elapsed);
    if (data.Heart() != DataController::MAX_ENERGY && countDownText) {
        countDownText->SetText(Tr("energy_recovers_in", "Energy recovers in").str() + " " +
                               Utils::FormatTimeSecond(std::max(countDownTimer, 0)));
    }
}

// The button state is checked here as well, because a click can still arrive on a button that the
// panel has switched off. With 4 gems the shop opens; with 5 the purchase goes through.
void RefillEnergyState::ClickBuyGem() {
    if (isLeaving || !IsButtonEnabled(gemButton.get())) return;
    DataController& data = *DataController::Instance();
    if (data.Heart() >= DataController::MAX_ENERGY) {
        // The last heart came back by itself while the panel was open: there is nothing to buy.
        DisableButton(gemButton.get());
        DisableButton(adButton.get());
    } else if (data.Gem() < GEM_PRICE) {
        OpenShop(sub2StateMachine.get());
    } else {
        IncreaseHeart(gemButton ? gemButton->WorldPosition() : Vec2{}, 1);
        // Exactly one of the two branches takes the gems: the bar when there is one, otherwise the
        // record directly. Doing both would charge twice.
        if (const auto bar = CurrencyState::Find()) {
            bar->DecreaseGemEffect(GEM_PRICE);
        } else {
            data.AddGem(-GEM_PRICE);
        }
        FirebaseServiceController::LogGemSpend("energy", GEM_PRICE);
        Service<Analytics>().LogEvent("energy_panel_purchase", {});
        if (data.Heart() == DataController::MAX_ENERGY) {
            DisableButton(gemButton.get());
            DisableButton(adButton.get());
        }
    }
    // Sent whichever branch ran, so listeners must expect the message even when nothing was
    // bought.
    Announce(YarroMessageType::OnDataChange);
}

void RefillEnergyState::IncreaseHeart(Vec2 spawnPos, int amount) {
    // The flight on the bar is only for show here; the heart itself is added to the record below,
    // capped at MAX_ENERGY, so adding 1 to full hearts changes nothing.
    if (const auto bar = CurrencyState::Find()) bar->IncreaseHeartEffect(spawnPos, amount);
    // Straight into the record: the refill clock keeps running for the heart after this one.
    DataController& data = *DataController::Instance();
    // A heart that came back by itself while a video played has already filled them.
    data.gameData.heart = std::min(data.gameData.heart + amount, int(DataController::MAX_ENERGY));
    data.SaveData();
}

void RefillEnergyState::ClickWatchAd() {
    if (isLeaving || !IsButtonEnabled(adButton.get())) return;
    const Ref<AdsController> ads = AdsController::Instance();
    if (!ads) return Log::Warning("No ad manager: the video heart cannot be shown");
    // The callbacks run later, when the panel may be gone, so each one tests this reference before
    // using it.
    const Ref<RefillEnergyState> self = this;
    ads->ShowVideoReward(
        [self] {
            if (self) self->OnEarnReward();
        },
        [self] {
            if (self) self->OnUserClosedAds();
        });
}

void RefillEnergyState::OnEarnReward() {
    if (running()) Start(EarnReward());
}

Routine RefillEnergyState::EarnReward() {
    co_await NextFrame{};
    IncreaseHeart(adButton ? adButton->WorldPosition() : Vec2{}, 1);
    DisableButton(adButton.get());
    if (DataController::Instance()->Heart() == DataController::MAX_ENERGY) DisableButton(gemButton.get());
    // Reported before the announcement, because that leads back to InitiatePanel, which asks
    // CanShowAds again.
    if (const Ref<AdsController> ads = AdsController::Instance()) ads->OnWatchAdsCompleted(std::string(adsName));
    Announce(YarroMessageType::OnDataChange);
}

void RefillEnergyState::ClickBuyPack() {
    DataController::Instance()->AddUnlimitedHeartDuration(UNLIMITED_SECONDS);
    if (const auto bar = CurrencyState::Find()) {
        bar->UnlimitedHeartEffect(unlimitedButton ? unlimitedButton->WorldPosition() : Vec2{});
    }
    // The unlimited time is in the record at once, while the message that refreshes listeners
    // follows 0.75 seconds later.
    if (const auto bus = MessageManager::Instance()) {
        bus->SendMessageWithDelay(Message{YarroMessageType::OnDataChange}, DATA_CHANGE_DELAY);
    }
}

void RefillEnergyState::ClickClose() {
    if (isLeaving) return;
    // Set before the routine starts, so that neither a second close nor a purchase gets in while
    // the panel fades.
    isLeaving = true;
    Start(Leave());
}

Routine RefillEnergyState::Leave() {
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    // The bar is given back before the wait. OnDisable calls this again, so a second Leave has to
    // stay harmless.
    barMode.Leave();
    // Real seconds, so the panel also closes while game time stands still.
    co_await RealSeconds{CLOSE_SECONDS};
    machine().ChangeState(0);
}

}  // namespace corvessa
