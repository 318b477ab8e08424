#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/animation_controllers.h"
#include "core/config/level_data.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/spline.h"
#include "engine/motion/tween.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "simulation/level_host.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

/// A won level's coins: `base` before the clerk's coin bonus, `reward` after it.
struct WinReward {
    int base = 0;
    int reward = 0;
};

/// Coins, twice the likes, five for each happy guest and each guest given the room asked for, and `conditionBonus` for
/// each of the level's conditions, all times `multiply`; then the bonus in percent, rounded half to even.
WinReward ComputeWinReward(const LevelCounters& counters, int conditionCount, int conditionBonus, int bonusPercent,
                           int multiply);

/// The end of a won level: it counts the reward up, offers to double it for a rewarded video, pays it on Continue and
/// returns to the lobby. The lobby learns of the win through `LevelDataController::totalCoinGain`.
class WinState : public State {
public:
    static constexpr int CONDITION_COUNT = 3;
    /// Coins that fly to the currency bar on Continue.
    static constexpr int COIN_PIECES = 8;

    /// One condition's place: its picture, the parts shown only when the level has it, and its coins.
    struct ConditionSlot {
        Ref<Image> image;
        std::vector<Ref<Object>> children;
        Ref<Label> text;
    };

    /// The rewarded-video placement of the doubling offer.
    std::string adsName = "x2Win";
    Ref<Label> coinGain;
    Ref<Label> coinGainInfo, likeGain, happyGain, serveGain;
    /// Shows what `coinGain` shows, on the breakdown.
    Ref<Label> coinBonus;
    /// The clerk's coin bonus in percent.
    Ref<Label> textBonus;
    std::array<ConditionSlot, CONDITION_COUNT> conditions;
    /// By condition id: not part of the level, part of it.
    std::vector<const Sprite*> conditionOffSprites, conditionSprites;
    /// The doubling offer; may be absent.
    Ref<Object> x2RewardBtn;
    Ref<Object> continueBtn;
    const AudioClip* openClip = nullptr;
    Ref<UiSkeletonAnimationController> skeletonController;
    /// The reward's breakdown, faded by its opacity.
    Ref<Object> infoPanel;
    /// Where the coins fly on Continue; it starts at `coinGain`.
    Spline coinCurve;
    const LevelData* currentLevel = nullptr;
    int conditionBonusMultiplier = 50;
    /// Game time of the last Continue that was taken.
    double timeStamp = 0;
    /// What the count shows now.
    int totalCoin = 0;
    /// Continue's horizontal place beside the doubling offer; it moves to the middle without one.
    float continueBesideOffer = 140;

    /// Computes the reward for a multiplier (1, or 2 after the video), sets it as what Continue pays, and counts up to
    /// it from what is shown.
    void InitiatePanel(int multiply);
    bool ConditionExist(int conditionId) const;

    void ClickContinue();
    void ClickAd();
    void OnClickInfo();
    /// A tap anywhere while the breakdown is shown.
    void OnClickCloseInfo();
    /// The Continue of the tutorial's win screen, which leads to that scene.
    void OnClickMenuTutorialContinue(std::string sceneName);
    void OnEarnReward();
    void OnUserClosedAds() {}

    /// Whether the reward has been paid: it is paid once, however often Continue is tapped.
    bool HasPaid() const { return paid; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Open();
    Routine Double();
    Routine LeaveFor(std::string sceneName, bool saveFirst);
    /// The steps that every Continue shares; false when this one is not taken.
    bool Pay(Vec2 coinsFrom);
    void ShowCount(int value);
    void StopCounts();

    BarMode barMode;
    bool paid = false;
    Vec2 restingCaption{0};
    std::vector<TweenHandle> counts;
};

}  // namespace corvessa
