#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/config/pack.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/storage/json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

/// The odds of the wheel's sectors in percent, sector by sector.
struct LuckyWheelRatio {
    std::vector<int> ratio;
    JSON_FIELDS(ratio)
};

/// Throws `DocumentError` unless there are ten odds, none below 0, that add up to 100.
void CheckLuckyWheelRatio(const LuckyWheelRatio& document);

/// One sector's prize on the wheel: its sector is its place among its siblings.
class LuckyWheelElement : public Component {
public:
    int index = 0;
    /// The width of the picture, whose height keeps the sprite's proportions.
    float iconWidth = 110;
    Ref<Label> amount;
    Ref<Image> icon;
    /// By `RewardIcon`.
    std::vector<const Sprite*> itemIcons;

    void Refresh();
    void OnFirstFrame() override { Refresh(); }
};

/// The lucky wheel, a panel of the lobby. The first spin of a day is free, each further one costs twice the last,
/// starting at 200 coins. A spin picks a sector by the odds, turns the wheel for 4 s of real time and hands the
/// sector's prize to the reward panel. A spin that is still turning when the game quits pays its prize then.
class LuckyWheel : public State {
public:
    static constexpr int SECTORS = 10;
    static constexpr float SECTOR_DEGREES = 36;
    /// 35 turns before the wheel stops.
    static constexpr float TURNS_DEGREES = 12600;
    static constexpr float SPIN_SECONDS = 4;
    static constexpr float CLOSE_SECONDS = 0.4f;
    static constexpr std::string_view LOG_SOURCE = "lucky_wheel";

    int coinDefault = 200;
    /// The price of the next paid spin.
    int curCoin = 200;
    std::vector<int> ratioRandomAngle{20, 5, 15, 6, 15, 20, 2, 10, 2, 5};
    int indexAngle = 0;
    float _finalAngle = 0, _startAngle = 0, _currentLerpRotationTime = 0;
    bool _isStarted = false;

    Ref<Object> FreeButton, CoinSpinButton;
    Ref<Label> txtCoinSpin;
    Ref<Object> countDownObject;
    Ref<Label> txtTimeCountDown;
    Ref<Object> buttonClose;
    Ref<Object> Circle;
    /// Places the coin-shortfall panel for the missing coins: `purchase` runs once they are paid, `noGems` when the
    /// gems fall short too.
    std::function<void(Object& parent, int coinLack, std::function<void()> purchase, std::function<void()> noGems)>
        noCoinPanelTemplate;
    Template rewardPanel;
    const AudioClip* spinClip = nullptr;
    /// Runs after each spin has begun: the lobby's button follows the price and the shop's mark.
    std::function<void()> onSpin;

    void btnFreeSpin_Onclick();
    void btnCoinSpin_Onclick();
    void TurnWheel(bool isFreeSpin);
    /// The weighted pick of a sector, from a draw of 0 to 999.
    int getIndexAngle();
    static int PickSector(const std::vector<int>& ratios, int draw);
    void GiveAwardByAngle();
    static void LogRewardFirebase(const Pack& reward);
    void CheckShowButton();
    void SetTimeCountDownFree();
    void OnClose();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    /// A wheel taken away while it turns stops at its sector and gives the prize at once.
    void OnDisable() override;
    void OnAppQuit() override;

private:
    Routine Hide();
    void Stop();
    void SetSpinButtons(bool shown);
    static float Smootherstep(float x);

    bool isClosing = false;
    /// The spin's prize has gone to a reward panel.
    bool isAwarded = true;
};

/// The wheel's row among the lobby's buttons, which opens the wheel; it says whether today's spin is free or what
/// the next one costs.
class ItemSpin : public Component {
public:
    Ref<Object> buttonFreeSpin, buttonBuySpin;
    Ref<Label> textPriceSpin;
    /// The machine that holds the wheel as "LuckyWheel".
    Ref<StateMachine> panels;
    /// For the row in the shop: the shop's machine, closed first, since the shop lies over the wheel.
    Ref<StateMachine> overlay;
    int coinDefault = 200;

    void SetItem();
    void btnFreeSpin_Onclick();
    void btnBuySpin_Onclick();
    void OnEnable() override { SetItem(); }
};

}  // namespace corvessa
