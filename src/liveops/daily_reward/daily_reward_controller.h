#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/config/pack.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/currency/bar_mode.h"
#include "widgets/panels/popup.h"

namespace corvessa {

/// One day of the seven-day cycle: what that day's pack holds, a tick once it is taken, and a glow on today's.
class DailyRewardElement : public Component {
public:
    /// The day of the cycle, 0 to 6.
    int index = 0;
    /// Each slot is a text and an icon; a pack with more entries than slots shows only as many as fit.
    std::vector<Ref<Label>> contents;
    std::vector<Ref<Image>> icons;
    /// By `RewardIcon`.
    std::vector<const Sprite*> itemIcons;
    Ref<Object> tickIcon;
    std::vector<Ref<Object>> effects;

    /// Fills the slots from the day's pack and marks the days already taken and today's.
    void Refresh();
    void OnEnable() override { Refresh(); }
};

/// The daily login reward: the lobby shows it once a day after level 10 of the first hotel. The player takes today's
/// pack of a seven-day cycle, or twice that for a rewarded video, and every claim counts toward a bonus at 30 claims
/// that gives an eighth pack and the clerk's skin 1. The packs are credited by the reward panel.
class DailyRewardController : public Popup {
public:
    static constexpr std::string_view DAILY_REWARD_PROGRESS = "reward_progress";
    static constexpr std::string_view LAST_REWARD_DAY = "last_reward_day";
    static constexpr std::string_view COUNT_REWARD = "count_reward_day";
    static constexpr std::string_view DOCUMENT = "daily_rewards";
    static constexpr int CYCLE_DAYS = 7;
    static constexpr int BONUS_CLAIMS = 30;
    /// The pack of the bonus, after the seven days.
    static constexpr int BONUS_PACK = 7;
    static constexpr int BONUS_SKIN = 1;
    /// The level of the first hotel that must be passed.
    static constexpr int UNLOCK_LEVEL = 10;
    static constexpr std::string_view ADS_NAME = "x2Lobby";
    static constexpr int REWARD_SKIN = 2;

    Ref<Object> buttonClaim, buttonX2;
    std::array<Ref<DailyRewardElement>, CYCLE_DAYS> elements;
    Ref<Object> popUpBonus, popUpDefault;
    /// The filling of the 30-claim bar.
    Ref<Image> maskBonusBar;
    Ref<Label> txtCountDayBonus;
    const AudioClip* openClip = nullptr;
    Template rewardPanelTemplate;

    /// Whether the lobby is to show the popup now.
    static bool ShouldOpenDailyReward();
    /// A new popup, a copy of `view`, at the top of the active scene.
    static DailyRewardController& Spawn(const Template& view);
    /// The document, read anew for each use; eight packs, or none when even the built-in copy is unusable.
    static std::optional<Packs> ReadRewards();
    /// The local day of the year.
    static int Today();

    static int countReward();
    static void SetCountReward(int count);

    void OnClickClaim();
    void OnclickClaimX2();
    /// The same pack with gems, coins, unlimited hearts and every item amount doubled in place.
    static Pack& getX2Pack(Pack& pack);
    /// Fills the bar from empty to `_countDay` of 30.
    void UpdateBonusBar(int _countDay);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnAppQuit() override;

private:
    Routine DelayClose(bool isX2);
    Routine CheckGetBonus30Day(Pack pack);
    Routine AnimUpdateBar(float from, float to);
    void SetButtons(bool shown);
    /// Hands the pack to a reward panel, which credits it, also at a quit before the panel shows.
    void ShowReward(const Pack& pack, bool shouldPlayReward, std::function<void()> onClose);
    void Leave();

    BarMode barMode;
    RoutineHandle barRoutine;
    /// A claim has begun: a second tap on either button does nothing.
    bool isClaiming = false;
    /// The day's pack once the claim has been stored, until a reward panel has it.
    std::optional<Pack> pendingReward;
};

}  // namespace corvessa
