#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/pack.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "liveops/rewards/reward_icon.h"

namespace corvessa {

/// One step of the free-gem ladder: the pack that its video earns, and whether it has been earned today.
class AdRewardElement : public Component {
public:
    /// Appended to the step pack's id, the float preference of when the step was earned; -1 while it is not.
    static constexpr std::string_view STAMP_SUFFIX = "_time_stamp";
    static constexpr float NOT_EARNED = -1;
    static constexpr double STATUS_DELAY_MS = 100;

    Ref<Object> tickIcon, mask, effect;
    Ref<Image> icon, checkPointImage, background;
    Ref<Label> content, checkPointText;
    /// By `RewardIcon`.
    std::array<const Sprite*, REWARD_ICON_COUNT> itemIcons{};
    /// Not done, done.
    std::array<const Sprite*, 2> checkPointSprites{};
    /// Normal, every fifth step.
    std::array<const Sprite*, 2> backgroundSprites{};
    Packs packs;
    /// From 0, in ladder order.
    int index = 0;

    const Pack& AdPack() const { return adPack; }
    /// The stamp of a step pack, and the count of the document's packs that have one above 0.
    static float StampOf(std::string_view packId);
    static void SetStamp(std::string_view packId, float stamp);
    /// The stamp of a step earned at `now`, as the float preference keeps it: on the same day as `now`.
    static float StampFor(double now);
    static int EarnedCount(const Packs& document);

    /// Redraws the tick, the mask, the check point and the highlight from the stamps.
    void UpdateStatus();

    void OnCreate() override;
    void OnEnable() override;

private:
    Async ShowStatus();

    Pack adPack;
};

/// The free-gem ladder: up to 20 rewarded videos a day, each earning the next step's pack. It starts again on a day
/// of the month other than the first step's. The state "FreeGemState" of the lobby's panel machine.
class FreeGemAdPanel : public State {
public:
    static constexpr int STEPS = 20;
    static constexpr double INIT_DELAY_MS = 34;
    static constexpr double CLOSE_MS = 250;
    static constexpr double EARN_DELAY_SECONDS = 0.1;
    /// How the bar fills per video, and where its marker rides.
    static constexpr float FILL_PER_VIDEO = 0.052294738f, FILL_START = 0.0037f;
    static constexpr float MARKER_SPAN = 4825.177f, MARKER_OFFSET = 0.005f, MARKER_Y = 2.2f;

    std::string adsName = "freeGem";
    Template rewardTemplate;
    std::vector<Ref<AdRewardElement>> elements;
    /// Child 0 is its caption and child 1 its icon.
    Ref<Object> watchAdsBtn;
    Ref<Object> skeleton;
    Ref<Label> countText, countDownText;
    Ref<Image> progressBar;
    Ref<ScrollView> items;
    Ref<Object> normalDes, finishDes;
    int count = 0;

    /// The ladder from the document "ad_rewards": the remote one when it holds a pack for every step, else the
    /// built-in one.
    static Packs ReadLadder();
    /// The same from that text in place of the remote one.
    static Packs ReadLadder(const std::optional<std::string>& remote);
    /// The bar's fill for that many videos.
    static float FillFor(int videos);

    /// The daily test, the button, the texts, the bar, the scroll and the countdown. Returns at once.
    void InitPanel();
    void OnClickFreeGem();
    void OnEarnReward();
    void OnUserCloseAds() {}
    void OnClickClose();
    static void EnableButton(Object* button);
    static void DisableButton(Object* button);
    static bool IsButtonEnabled(const Object* button);
    void CheckActiveDescription(bool isFinished);

    void OnEnable() override;

private:
    Async Init();
    Routine EarnReward();
    Routine ScrollToNewest();
    Routine CountDown();
    Routine Leave();

    bool isLeaving = false, isWatching = false;
};

/// The one-off starter gift of 60 gems, claimable once per set of preferences.
class FreeGemPack : public Component {
public:
    static constexpr std::string_view CLAIMED_KEY = "free_gem";
    static constexpr int GEMS = 60;

    Template rewardPanelTemplate;

    void OnCreate() override;
    void OnClickClaim();
};

}  // namespace corvessa
