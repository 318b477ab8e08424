#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/label.h"
#include "widgets/currency/bar_mode.h"
#include "widgets/effects/movers.h"

namespace corvessa {

class PlayState;

/// The offer to play on after a failed play phase, while the level stands still. It sells one continue for gems and,
/// in its video variant ("AdsSecondChanceState"), one for a rewarded video. A continue after the time or the guests ran
/// out brings more guests and seconds; one after a broken condition forgives it, and for gems also runs the `Magic`
/// and `Candy` effects. The player's very first offer is free and has a hand point at it. Declining ends the level.
class SecondChanceState : public State {
public:
    static constexpr int GEM_LIMIT = 20;
    static constexpr int GEM_VIOLATE = 10;
    static constexpr std::string_view adsName = "secondChance";
    /// In the save record's seen tutorials once the free continue has been had.
    static constexpr int FREE_CONTINUE_TUTORIAL = 7;
    /// The reputation event of hotel h has this id plus h.
    static constexpr int REPUTATION_EVENT = 300000;
    static constexpr double CLOSE_SECONDS = 0.25;

    /// The machine of the overlay that holds the shop.
    Ref<StateMachine> sub2StateMachine;
    /// What gems buy, and what the video buys (absent without the video).
    Ref<Label> description, adsDescription;
    /// The price. Its parent's children 0 and 1 are the price display, child 2 the free one.
    Ref<Label> gemCostText;
    Ref<Object> videoRewardBtn;
    /// The hand of the free continue, made at the scene's root.
    Template secondChanceTutorialTemplate;
    /// Makes the reputation warning of that event, handing it the action to run once the player gives the streak up.
    /// Both of these come with the reputation event; without them no player has a streak to lose.
    std::function<void(int eventId, std::function<void()> onConfirm)> reputationConfirmEvent;
    std::function<bool(int eventId)> hasReputationProgress;
    const AudioClip* openClip = nullptr;
    /// Shown by the reason: 0 the limit, 1 a broken condition; any others are hidden.
    std::vector<Ref<Object>> items;
    Ref<PlayState> playState;
    /// This continue costs nothing.
    bool shouldFreeSecondChance = false;

    /// 0 when free; else 20 when the time or the guests ran out, whatever else, and 10 for a broken condition alone.
    int GetRetryCost() const;
    /// The video can be offered now, and the player has had the free continue.
    static bool ShouldShowSecondChanceWithVideo();

    void OnClickBuy();
    void OnClickWatchAds();
    void OnClickClose();
    void OnEarnReward();
    void OnUserClosedAds() {}
    /// Gives what the continue buys, hands play back, and closes.
    void ActiveSecondChance(bool isAdsReward);
    /// Declines: the level goes on to its end.
    void ClosePanel();
    /// Open, and neither taken nor declined yet.
    bool AwaitsChoice() const { return running() && !isLeaving; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Leave(bool granted);
    Routine EarnReward();
    void ShowPriceDisplay(bool free) const;

    BarMode barMode;
    Ref<Object> tutorial;
    /// A continue was given or the panel was declined: later taps do nothing.
    bool isLeaving = false;
};

/// The hand that points at the free continue. Tapping it takes the continue.
class SecondChanceTutorial : public Component {
public:
    /// The hand's holder, which keeps to what it points at while that pops in.
    Ref<FollowObject> pointer;

    void OnClickSecondChance();
};

/// Opens the shop over whatever is open: the state "ShopPanel" of the overlay machine. While the scene has no shop,
/// that is logged and nothing is bought.
void OpenShop(StateMachine* sub2StateMachine);
/// The overlay machine above every panel, on "Sub2Canvas", with its idle state and the shop, "ShopPanel".
StateMachine& BuildShopOverlay(Object& scene);

}  // namespace corvessa
