/*
 * Runs the panel that offers a continue after a failed level. OnEnable pauses play and fills the
 * panel in for the kind of failure. The gem button and the rewarded video both end in
 * ActiveSecondChance, while declining ends in ClosePanel. Each of those two sets isLeaving and
 * starts Leave, which plays the closing animation, resumes play or tells the game of the refusal,
 * and then switches the state machine. Since isLeaving is tested at each entry, only the first
 * choice counts.
 */
#include "flow/level/second_chance_state.h"

#include <string>

#include "core/audio/audio_controller.h"
#include "core/lookup.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "flow/game_controller.h"
#include "flow/level/play_state.h"
#include "flow/level_screens.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

constexpr double REWARD_DELAY_SECONDS = 0.1;

/// An event whose one integer parameter is named by the level's failures so far.
void LogByRetry(std::string_view event, const GameController* game) {
    // The count becomes the parameter's name and its value is the constant 1: after two retries
    // the event carries "2" = 1. Without a game it counts as 0.
    const int retries = game ? game->retryCount : 0;
    Service<Analytics>().LogEvent(event, {{std::to_string(retries), 1}});
}

void LogForLevel(std::string_view event, const GameController& game) {
    // Test devices stay out of the figures, and without a current level there is no name to send.
    if (FirebaseServiceController::IsTestDevice() || !game.currentLevel) return;
    Service<Analytics>().LogEvent(event, {{"level_name", game.currentLevel->Name()}});
}

}  // namespace

// Without a game the price is the lower one, GEM_VIOLATE. OnClickBuy asks again at the tap, so the
// amount charged follows the state of the game at that moment.
int SecondChanceState::GetRetryCost() const {
    if (shouldFreeSecondChance) return 0;
    const auto game = GameController::Find();
    return game && game->LimitReach() ? GEM_LIMIT : GEM_VIOLATE;
}

// The tutorial id is saved by OnEnable when the free offer is first shown, so this stays false
// until then, even with a video ready.
bool SecondChanceState::ShouldShowSecondChanceWithVideo() {
    const Ref<AdsController> ads = AdsController::Instance();
    const auto data = DataController::Find();
    return ads && ads->CanShowAds(std::string(adsName)) && ads->IsRewardVideoAdsReady() && data &&
           Holds(data->gameData.tutorialsData, FREE_CONTINUE_TUTORIAL);
}

void SecondChanceState::ShowPriceDisplay(bool free) const {
    if (!gemCostText) return;
    Object& display = *gemCostText->object().parent();
    // Works by child position, not by name: the price button must keep its price, gem and free
    // sign in that order. Children after the third are left alone.
    for (int child = 0; child < display.ChildCount(); ++child) {
        if (child < 2) display.Child(child).SetActive(!free);
        if (child == 2) display.Child(child).SetActive(free);
    }
}

void SecondChanceState::OnEnable() {
    Announce(YarroMessageType::OnGamePause);
    // The same state object is opened again for later failures, so both flags are reset first.
    // GetRetryCost below reads the free flag, and a leftover isLeaving would make every button
    // dead.
    shouldFreeSecondChance = false;
    isLeaving = false;
    playState = FindOfType<PlayState>();
    const auto game = GameController::Find();

    if (gemCostText) gemCostText->SetText(Tr("continue", "Continue").str() + " " + std::to_string(GetRetryCost()));
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
    barMode.Enter("GemState");
    // The gems take the place of the play screen's top row while the offer is open.
    if (Object* top = playState ? playState->object().Find("Top") : nullptr) top->SetActive(false);

    // Without a game this is false, and the panel takes the texts and picture of a broken
    // condition.
    const bool limit = game && game->LimitReach();
    if (description) {
        description->SetText(limit ? Tr("sc_limit_des", "+3 Guests, +60 Seconds")
                                   : Tr("sc_violate_des", "Continue\n+1 Yummy Candy, +1 Magic Hat"));
    }
    if (adsDescription) {
        adsDescription->SetText(limit ? Tr("sc_limit_des_ads", "+1 Guest, +20 Seconds")
                                      : Tr("sc_violate_des_ads", "Continue"));
    }
    for (std::size_t item = 0; item < items.size(); ++item) {
        if (items[item]) items[item]->SetActive(item == (limit ? 0u : 1u));
    }
    if (videoRewardBtn) {
        if (auto* button = videoRewardBtn->Get<Button>()) button->interactable = true;
    }
    ShowPriceDisplay(false);

    // The free continue is recorded and saved as soon as it is shown, not when it is taken, so
    // declining it uses it up too.
    DataController& data = *DataController::Instance();
    if (!Holds(data.gameData.tutorialsData, FREE_CONTINUE_TUTORIAL)) {
        ShowPriceDisplay(true);
        data.gameData.tutorialsData.push_back(FREE_CONTINUE_TUTORIAL);
        data.SaveData();
        if (secondChanceTutorialTemplate) {
            Object& hand = Instantiate(secondChanceTutorialTemplate);
            tutorial = &hand;
            // The price label's parent is the button itself, so the hand follows the whole button
            // and not just the number.
            if (auto* guide = hand.Get<SecondChanceTutorial>(); guide && guide->pointer && gemCostText) {
                guide->pointer->objectToFollow = gemCostText->object().parent();
            }
        }
        // From here GetRetryCost returns 0, so OnClickBuy takes no gems and logs no spending. The
        // label was filled in earlier with the full price, but ShowPriceDisplay has hidden it
        // behind the free sign.
        shouldFreeSecondChance = true;
    } else if (const Ref<AdsController> ads = AdsController::Instance();
               ads && ads->CanShowAds(std::string(adsName)) && ads->IsRewardVideoAdsReady()) {
        FirebaseServiceController::TrackAdShow(adsName);
    }

    if (const auto audio = AudioController::Find(); audio && openClip) audio->PlaySfx(openClip);
    LogByRetry("continues_show", game.get());
}

// Undoes what OnEnable changed outside the panel: the bar mode and the play screen's top row. The
// hand stands at the scene's root and would not vanish with the panel, so it is removed here as
// well in case the panel is switched off without Leave.
void SecondChanceState::OnDisable() {
    barMode.Leave();
    if (Object* top = playState ? playState->object().Find("Top") : nullptr) top->SetActive(true);
    if (tutorial) Destroy(*tutorial);
    tutorial = nullptr;
}

void SecondChanceState::OnClickBuy() {
    if (isLeaving) return;
    DataController& data = *DataController::Instance();
    const int price = GetRetryCost();
    // With too few gems the offer stays open and isLeaving stays false, so the player can come
    // back from the shop and tap again.
    if (data.Gem() < price) return OpenShop(sub2StateMachine.get());
    if (price > 0) {
        // The price goes to the currency bar when there is one and straight to the save data
        // otherwise. One tap must take only one of these ways.
        if (const auto bar = CurrencyState::Find()) {
            bar->DecreaseGemEffect(price);
        } else {
            data.AddGem(-price);
        }
        FirebaseServiceController::LogGemSpend("retry", price);
    }
    ActiveSecondChance(false);
    LogByRetry("continues_gem", GameController::Find().get());
}

void SecondChanceState::OnClickWatchAds() {
    if (isLeaving) return;
    if (videoRewardBtn) {
        // Stops a second tap from asking for another video. OnEnable makes the button usable again
        // the next time the panel opens.
        if (auto* button = videoRewardBtn->Get<Button>()) button->interactable = false;
    }
    const Ref<AdsController> ads = AdsController::Instance();
    if (!ads) return Log::Warning("No ad manager: the video continue cannot be shown");
    // The video can outlast this panel, so the callbacks hold a reference and test it before they
    // use it.
    const Ref<SecondChanceState> self = this;
    ads->ShowVideoReward(
        [self] {
            if (self) self->OnEarnReward();
        },
        [self] {
            if (self) self->OnUserClosedAds();
        });
}

void SecondChanceState::OnEarnReward() {
    // A reward that arrives after the panel has closed is dropped, because there is no offer left
    // to fulfil.
    if (running()) Start(EarnReward());
}

Routine SecondChanceState::EarnReward() {
    co_await RealSeconds{REWARD_DELAY_SECONDS};
    // The player may have bought or declined during the delay. That choice stands, and the video
    // then gives nothing.
    if (isLeaving) co_return;
    if (const Ref<AdsController> ads = AdsController::Instance()) ads->OnWatchAdsCompleted(std::string(adsName));
    ActiveSecondChance(true);
}

void SecondChanceState::ActiveSecondChance(bool isAdsReward) {
    if (isLeaving) return;
    // Set before anything is given, so a second call cannot grant the continue twice.
    isLeaving = true;
    if (const auto game = GameController::Find()) {
        if (game->LimitReach()) {
            if (isAdsReward) {
                game->AddCustomerAndTime(1, 20);
            } else {
                game->AddCustomerAndTime(3, 60);
                LogForLevel("used_retry_hetkhach", *game);
            }
        }
        // Tested apart from the limit, because both can hold at once. If time has run out and a
        // condition is broken, a gem continue costs 20, adds 3 guests and 60 seconds, runs both
        // effects and then calls SecondChance. A video adds 1 guest and 20 seconds and skips the
        // effects.
        if (game->IsConditionViolate()) {
            if (!isAdsReward) {
                if (playState) {
                    playState->OnClickMagicBtn(-1);
                    playState->OnClickCandyBtn(-1);
                }
                LogForLevel("used_retry_vipham_condition", *game);
            }
            game->SecondChance();
        }
    }
    Start(Leave(true));
}

void SecondChanceState::OnClickClose() {
    if (isLeaving) return;
    const auto game = GameController::Find();
    const int chapter = game && game->currentLevel ? game->currentLevel->chapter : 0;
    // The event id is the base plus the chapter: chapter 2 asks about 300002, and without a game
    // or level it is the bare base. Both callbacks must be set for the warning to appear.
    if (hasReputationProgress && reputationConfirmEvent && hasReputationProgress(REPUTATION_EVENT + chapter)) {
        const Ref<SecondChanceState> self = this;
        reputationConfirmEvent(REPUTATION_EVENT + chapter, [self] {
            if (self) self->ClosePanel();
        });
        // isLeaving is still false while the warning is up, so the offer can still be taken. A
        // confirmation that comes after that finds the flag set in ClosePanel and does nothing.
        return;
    }
    ClosePanel();
}

void SecondChanceState::ClosePanel() {
    if (isLeaving) return;
    isLeaving = true;
    Start(Leave(false));
}

Routine SecondChanceState::Leave(bool granted) {
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    if (tutorial) Destroy(*tutorial);
    // Counts real time, so the wait of a quarter second for the closing animation also ends while
    // the level stands still.
    co_await RealSeconds{CLOSE_SECONDS};
    if (granted) {
        Announce(YarroMessageType::OnGamePlay);
    } else if (const auto game = GameController::Find()) {
        game->OnPlayerCloseSecondChancePanel();
    }
    machine().ChangeState(0);
}

void SecondChanceTutorial::OnClickSecondChance() {
    // Nothing of this component is used after its object is destroyed. The offer is looked up in
    // the scene, and its price is 0 while the free continue is on.
    Destroy(object());
    if (SecondChanceState* offer = FindOfType<SecondChanceState>()) offer->OnClickBuy();
}

void OpenShop(StateMachine* sub2StateMachine) {
    if (!sub2StateMachine) {
        if (const Object* holder = FindObject("Sub2Canvas")) sub2StateMachine = holder->Get<StateMachine>();
    }
    if (sub2StateMachine) {
        // The shop is looked for among the machine's children before the change of state, so a
        // scene without one ends in the log line below and not in a change to a state it lacks.
        for (const Object* state : sub2StateMachine->object().Children()) {
            if (state->name == "ShopPanel") return sub2StateMachine->ChangeState("ShopPanel");
        }
    }
    Log::Info("This scene has no shop yet: nothing is bought");
}

}  // namespace corvessa
