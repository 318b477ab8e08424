/*
 * Sells one boost type and takes the panel down after the sale. Init fills in the texts and the
 * icon; a gem purchase or a finished video then leads to GrantThroughReward, which passes the pack
 * to the reward panel or credits it on the spot. Both routes end in OnClickClose, which sets
 * isClosing, and from then on purchases, ad clicks and a waiting video reward are turned away.
 * Callbacks hold a Ref and test it first, as the panel may be gone by the time they run.
 */
#include "flow/level/buy_boost_panel.h"

#include "core/audio/audio_controller.h"
#include "core/config/boost_data_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/runtime/scenes.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "flow/level/second_chance_state.h"
#include "liveops/rewards/credit_pack.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

constexpr double REWARD_DELAY_SECONDS = 0.1;
constexpr double CLOSE_SECONDS = 0.25;

std::string IdText(BoostType type) {
    return std::to_string(int(type));
}

}  // namespace

std::string_view BoostName(BoostType type) {
    switch (type) {
        case BoostType::Gem: return "Gem";
        case BoostType::MoveSpeed: return "MoveSpeed";
        case BoostType::WorkSpeed: return "WorkSpeed";
        case BoostType::DoubleCoin: return "DoubleCoin";
        case BoostType::Magic: return "Magic";
        case BoostType::Candy: return "Candy";
        case BoostType::Heart: return "Heart";
        case BoostType::Coin: return "Coin";
    }
    // Reached only by a value that is none of the enumerators; callers then get an empty name.
    return "";
}

void BuyBoostPanel::Init(BoostType type, std::function<void()> onCloseCallback) {
    boostType = type;
    onClose = std::move(onCloseCallback);
    const auto boosts = BoostDataController::Find();
    const BoostData* boost = boosts ? boosts->GetBoostData(type) : nullptr;
    // Without boost data the code name stands in, as the title's key and as its fallback text.
    const std::string name = boost ? boost->name : std::string(BoostName(type));
    if (tittle) tittle->SetText(Tr(name, name));
    if (description) description->SetText(Tr("boost_" + IdText(type), name));
    // Type 3000000 gives index 2. A type below 1000000 gives -1, which turns into a huge unsigned
    // number, fails the bound check below and leaves the icon as it was built.
    const std::size_t icon = std::size_t(int(type) / 1000000 - 1);
    if (boostIcon && icon < boostsSprite.size()) boostIcon->sprite = boostsSprite[icon];
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
    if (const auto audio = AudioController::Find(); audio && openClip) audio->PlaySfx(openClip);
    Service<Analytics>().LogEvent("buy_booster_open", {{IdText(type), 1}});
}

void BuyBoostPanel::BuyForGems(int price, int amount) {
    if (isClosing) return;
    DataController& data = *DataController::Instance();
    // Too few gems open the shop before anything is charged or granted, and this panel stays open.
    if (data.Gem() < price) return OpenShop(nullptr);
    // The price goes through one branch only, the currency bar if there is one or else the saved
    // data, so it is not taken twice.
    if (const auto bar = CurrencyState::Find()) {
        bar->DecreaseGemEffect(price);
    } else {
        data.AddGem(-price);
    }
    FirebaseServiceController::LogGemSpend(BoostName(boostType), price);
    GrantThroughReward(amount);
    Service<Analytics>().LogEvent("buy_booster_purchase", {{IdText(boostType), amount}});
}

void BuyBoostPanel::GrantThroughReward(int amount) {
    // The items and amounts lists run in parallel: the first amount belongs to the first item.
    const Pack pack{.id = std::string(BoostName(boostType)), .items = {int(boostType)}, .amounts = {amount}};
    const Ref<BuyBoostPanel> self = this;
    auto closeThis = [self] {
        if (self) self->OnClickClose();
    };
    if (rewardPanelTemplate) return rewardPanelTemplate(pack, std::move(closeThis));
    Log::Info("This scene has no reward panel: {} {} credited at once", amount, pack.id);
    CreditPack(pack);
    // Announced after the credit, so that listeners read the new amounts.
    Announce(YarroMessageType::OnDataChange);
    Announce(YarroMessageType::OnReceiveReward);
    closeThis();
}

void BuyBoostPanel::ClickAd() {
    if (isClosing) return;
    if (adsBtn) {
        if (auto* button = adsBtn->Get<Button>()) button->interactable = false;
    }
    const Ref<AdsController> ads = AdsController::Instance();
    if (!ads) return Log::Warning("No ad manager: the boost's video cannot be shown");
    const Ref<BuyBoostPanel> self = this;
    ads->ShowVideoReward(
        [self] {
            if (self) self->OnEarnReward();
        },
        [self] {
            if (self) self->OnUserClosedAds();
        });
}

void BuyBoostPanel::OnEarnReward() {
    if (running()) Start(EarnReward());
}

Routine BuyBoostPanel::EarnReward() {
    co_await RealSeconds{REWARD_DELAY_SECONDS};
    // The panel may have begun to close during the delay, so the flag is read again here.
    if (isClosing) co_return;
    // The video is spent: the gems alone are left, in the middle.
    if (adsBtn) adsBtn->SetActive(false);
    if (const Ref<AdsController> ads = AdsController::Instance()) ads->OnWatchAdsCompleted(adsName);
    GrantThroughReward(1);
}

void BuyBoostPanel::OnClickClose() {
    // The exchange sets the flag and returns its old value in one step, so a second call, say from
    // the reward panel after a click on the cross, does not start Close again.
    if (std::exchange(isClosing, true)) return;
    // The bar is let go as soon as closing begins. OnDestroy calls Leave once more, so Leave has
    // to bear a second call.
    barMode.Leave();
    Start(Close());
}

Routine BuyBoostPanel::Close() {
    if (onClose) onClose();
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    // Counted in real time, because a level held still has a time scale that would stop a wait in
    // game time.
    co_await RealSeconds{CLOSE_SECONDS};
    // Time runs again only if no PauseState object is found; otherwise closing a boost panel
    // opened over the pause would set the level going behind it.
    if (!FindObject("PauseState")) Time::SetScale(1);
    Destroy(object());
}

}  // namespace corvessa
