#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/config/pack.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/rig.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/label.h"
#include "liveops/rewards/reward_icon.h"
#include "widgets/panels/popup.h"

namespace corvessa {

/// One slot of the reward panel: an icon and its amount, with a plus sign before it as its fourth child.
class RewardElement : public Component {
public:
    static constexpr int PLUS_SIGN = 3;

    Ref<Label> rewardAmount;

    /// Sets the text, and shows the slot with its plus sign.
    void Init(Phrase amount);
    void HidePlusSign();
};

/// Credits a pack times `multiplier` to the save record, reports its gems and coins as earned from the pack, and saves.
/// Skins are left to the feature that grants them.
void CreditReward(const Pack& pack, int multiplier);

/// The one screen through which a reward bundle is handed out. It may open a loot box first, lists what the pack
/// holds in one or two rows, may offer to double it for a rewarded video, and credits it on the claim, or at the app's
/// quit if it has not been claimed by then. Every shown panel is a copy of a template that the feature holds.
class RewardPanel : public Popup {
public:
    using Action = std::function<void()>;

    /// Real time from `Spawn` to the panel.
    static constexpr double SPAWN_DELAY_MS = 100;
    /// Icons that fly for gems, coins and unlimited hearts, whatever the amount.
    static constexpr int GEM_ICONS = 4, COIN_ICONS = 13, HEART_ICONS = 7;
    /// The most that fly from one boost's slot; the credit is never capped.
    static constexpr int MOST_BOOST_ICONS = 8;

    /// The rewarded-video placement of the doubling.
    std::string adsName = "x2Lobby";
    /// The box that opens, dressed by the skin's name.
    Ref<Rig> lootBox;
    /// Row 0 and row 1 of the slots.
    std::array<Ref<Object>, 2> rewardContainers;
    /// By `RewardIcon`.
    std::array<Ref<RewardElement>, REWARD_ICON_COUNT> rewardElements;
    Ref<Object> watchAdRewardBtn, claimBtn;
    /// The flying icon of each slot.
    std::array<Template, REWARD_ICON_COUNT> props;
    const AudioClip* boxOpenClip = nullptr;
    /// At each flying icon's arrival.
    const AudioClip* rewardClip = nullptr;
    /// Run after the claim, before the panel goes.
    Action onClose;
    /// 2 once a rewarded video has been watched.
    int multiplier = 1;
    Pack pack;
    /// Credited already, or never to be credited here because the caller has done it.
    bool hasClaimReward = false;
    /// The panel's own screens: the reveal, then the rewards to claim.
    Ref<StateMachine> panelStates;
    /// Faded out when there is no box to open.
    Ref<Object> fadeGroup;

    /// After 100 ms of real time, a copy of `view` at the top of the active scene, set up with `Init`. Returns at
    /// once. A claimable pack whose panel has not come by the app's quit is credited then.
    static void Spawn(Template view, Pack pack, bool shouldPlayReward, Action onClose, bool shouldClaim,
                      bool canShowAds, std::string adsName, int skin);
    /// `shouldClaim` false: the caller has credited the pack, and the panel only shows it. `skin` names the look of
    /// the loot box, which opens only with `shouldPlayReward`.
    void Init(Pack pack, Action onClose, bool shouldClaim, bool canShowAds, std::string adsName, int skin,
              bool shouldPlayReward);
    /// Fills and lays out the slots from `pack` and `multiplier`.
    void ShowRewards();
    void ClaimReward();
    void OnClickReceiveReward();
    void OnClickWatchAd();
    void OnEarnReward();
    void OnUserClosedAds() {}
    void SpawnClaimEffect();
    /// `amount` icons of that slot fly up from it and fade.
    void SpawnEffect(int index, int amount);

    void OnAppQuit() override;

private:
    Async Reveal(bool shouldPlayReward, int skin);
    Routine Double();
    RewardElement* Element(RewardIcon icon) const { return rewardElements[std::size_t(icon)].get(); }

    bool claimed = false;
};

RewardPanel& BuildRewardPanel(Object& parent);
/// The same, as the template that a feature hands to `Spawn`.
inline Object& RewardPanelTemplate(Object& parent) {
    return BuildRewardPanel(parent).object();
}

}  // namespace corvessa
