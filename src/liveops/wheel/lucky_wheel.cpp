/*
 * Runs the lucky wheel: which sector wins, how the wheel turns there, what is paid and when.
 * `TurnWheel` settles the outcome at the start: it counts the spin, takes the coins and draws the
 * sector, so the turning is mere display. `OnUpdate` moves the circle until the time is up, then
 * `Stop` hands the prize on through `GiveAwardByAngle`. `_isStarted` blocks further spins and
 * closing meanwhile, and `isAwarded` lets one prize out per spin, whether the wheel stops, is
 * disabled or the game quits. The lobby's row shows the price and opens the panel.
 */
#include "liveops/wheel/lucky_wheel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>

#include "core/audio/audio_controller.h"
#include "core/config/document.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "liveops/rewards/credit_pack.h"
#include "liveops/rewards/reward_icon.h"
#include "liveops/rewards/reward_panel.h"
#include "liveops/wheel/spin_data_controller.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {
namespace {

// Odds are percentages counted in tenths: an entry of 1 covers 10 of the 1000 draws.
constexpr int DRAWS = 1000;
constexpr std::array<std::string_view, 5> BOOST_NAMES = {"booster_speed", "booster_time", "booster_x2gold",
                                                         "booster_hat", "booster_candy"};

const Pack* Prize(int sector) {
    const auto spins = SpinDataController::Find();
    return spins ? spins->PackAt(sector) : nullptr;
}

void LogWheel(const std::vector<AnalyticsParameter>& parameters) {
    if (!FirebaseServiceController::IsTestDevice()) FirebaseServiceController::LogEvent("lucky_wheel", parameters);
}

}  // namespace

void CheckLuckyWheelRatio(const LuckyWheelRatio& document) {
    const auto& odds = document.ratio;
    Require(odds.size() == std::size_t(LuckyWheel::SECTORS), "there must be odds for each of the {} sectors",
            LuckyWheel::SECTORS);
    Require(std::ranges::all_of(odds, [](int odd) { return odd >= 0; }), "no odds may be below 0");
    // A sum of 100 makes the sectors cover all 1000 draws in `PickSector`. Adding up as `long
    // long` keeps huge entries from overflowing into a sum that looks right.
    Require(std::accumulate(odds.begin(), odds.end(), 0LL) == 100, "the odds must add up to 100");
}

// A sector

void LuckyWheelElement::Refresh() {
    const Pack* pack = Prize(index);
    if (!pack) return;
    std::string text;
    std::optional<RewardIcon> picture;
    // One kind is shown, the first that the pack has in the order gems, coins, unlimited hearts,
    // items. `LogRewardFirebase` follows the same order, so a change here belongs there too.
    if (pack->gem > 0) {
        text = "x" + std::to_string(pack->gem), picture = RewardIcon::Gem;
    } else if (pack->coin > 0) {
        text = "x" + std::to_string(pack->coin), picture = RewardIcon::Coin;
    } else if (pack->unlimitedHeartTime > 0) {
        text = std::to_string(pack->unlimitedHeartTime / 60) + "m", picture = RewardIcon::Heart;
    } else if (!pack->items.empty()) {
        text = "x" + std::to_string(pack->AmountAt(0)), picture = IconOfItem(pack->items[0]);
    }
    if (amount) amount->SetText(text);
    if (!icon) return;
    // Without a picture the index is one past the end, so the checks below hide the icon instead
    // of reading the list.
    const std::size_t look = picture ? std::size_t(*picture) : itemIcons.size();
    icon->object().SetActive(look < itemIcons.size() && itemIcons[look]);
    if (look >= itemIcons.size() || !itemIcons[look]) return;
    icon->sprite = itemIcons[look];
    const Vec2 size = itemIcons[look]->size;
    // A width of 110 and a sprite of 200 by 100 give a height of 110 * 100 / 200 = 55; a sprite
    // without width gets a square.
    Box::Of(*icon).Sized(iconWidth, size.x > 0 ? iconWidth * size.y / size.x : iconWidth);
}

// The wheel

void LuckyWheel::OnCreate() {
    const auto firebase = FirebaseServiceController::Find();
    const DocumentSource::Text remote = firebase ? firebase->GetLuckyWheelRatios() : std::nullopt;
    if (auto odds = ReadDocument<LuckyWheelRatio>(SpinDataController::RATIO_DOCUMENT, remote, CheckLuckyWheelRatio)) {
        ratioRandomAngle = std::move(odds->ratio);
    }
}

void LuckyWheel::OnEnable() {
    isClosing = false;
    curCoin = SpinDataController::PriceFor(SpinDataController::countSpinInDay(), coinDefault);
    CheckShowButton();
    if (buttonClose) buttonClose->SetActive(!_isStarted);
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
}

void LuckyWheel::SetSpinButtons(bool shown) {
    for (Object* button : {FreeButton.get(), CoinSpinButton.get()}) {
        if (!button) continue;
        button->SetActive(shown);
        if (auto* tap = button->Get<Button>()) tap->interactable = shown;
    }
}

void LuckyWheel::CheckShowButton() {
    const int count = SpinDataController::countSpinInDay();
    if (FreeButton) FreeButton->SetActive(count == 0);
    if (CoinSpinButton) CoinSpinButton->SetActive(count > 0);
    // Both become tappable again, even the hidden one, since `SetSpinButtons(false)` locked them
    // both when the spin began.
    for (Object* button : {FreeButton.get(), CoinSpinButton.get()}) {
        if (auto* tap = button ? button->Get<Button>() : nullptr) tap->interactable = true;
    }
    if (txtCoinSpin) txtCoinSpin->SetText(std::to_string(curCoin));
    if (countDownObject) countDownObject->SetActive(count > 0);
}

void LuckyWheel::btnFreeSpin_Onclick() {
    if (_isStarted || isClosing || SpinDataController::countSpinInDay() != 0) return;
    TurnWheel(true);
}

void LuckyWheel::btnCoinSpin_Onclick() {
    if (_isStarted || isClosing || SpinDataController::countSpinInDay() == 0) return;
    DataController& data = *DataController::Instance();
    // Read before `TurnWheel`, which moves `curCoin` on to the following spin's price; the log has
    // to name what this one cost.
    const int price = curCoin;
    if (data.Coin() < price) {
        if (!noCoinPanelTemplate) return;
        Object& parent = object().parent() ? *object().parent() : object();
        const Ref<LuckyWheel> self = this;
        noCoinPanelTemplate(
            parent, price - data.Coin(),
            [self] {
                if (self && !self->_isStarted) self->TurnWheel(false);
            },
            [self] {
                if (self) self->OnClose();
            });
        return;
    }
    TurnWheel(false);
    FirebaseServiceController::LogCoinSpend(LOG_SOURCE, price);
}

void LuckyWheel::TurnWheel(bool isFreeSpin) {
    if (_isStarted) return;
    const int count = SpinDataController::countSpinInDay();
    SpinDataController::SetCountSpinInDay(count + 1);
    if (buttonClose) buttonClose->SetActive(false);
    SetSpinButtons(false);

    if (Circle) Circle->rotation = 0;
    _currentLerpRotationTime = 0;
    indexAngle = getIndexAngle();
    // Sector 3 gives -(108 + 18 + 12600) = -12726: 35 full turns and 126 degrees, the middle
    // between the sector's edges at 108 and 144.
    _finalAngle = -(SECTOR_DEGREES * float(indexAngle) + SECTOR_DEGREES / 2 + TURNS_DEGREES);
    _isStarted = true;
    isAwarded = false;

    const int price = curCoin;
    if (!isFreeSpin) {
        // The setter holds the balance at 0: after the shortfall panel has taken every coin, it stays there.
        DataController& data = *DataController::Instance();
        data.SetCoin(data.Coin() - price);
    }
    curCoin = SpinDataController::PriceFor(count + 1, coinDefault);
    if (onSpin) onSpin();
    if (const auto audio = AudioController::Find(); audio && audio->SFX() && spinClip) audio->PlaySfx(spinClip);
    if (isFreeSpin) {
        LogWheel({{"wheel_action", std::string("freespin")}});
    } else {
        LogWheel({{"wheel_action", std::string("paidspin")}, {"value", std::int64_t(price)}});
    }
}

// Each sector owns the draws from the sum before it up to, but not including, the sum with it.
// Odds of 20, 5 and 15 end at 200, 250 and 400, so a draw of 230 picks sector 1. Odds of 0 add no
// draws of their own. A draw beyond the last sum, or an empty list, falls to sector 0.
int LuckyWheel::PickSector(const std::vector<int>& ratios, int draw) {
    long long sum = 0;
    for (std::size_t sector = 0; sector < ratios.size(); ++sector) {
        sum += ratios[sector] * 10LL;
        if (draw < sum) return int(sector);
    }
    return 0;
}

int LuckyWheel::getIndexAngle() {
    return PickSector(ratioRandomAngle, Random().Int(0, DRAWS));
}

// Eases a share of the time, 0 to 1, into a share of the way: 0, 0.5 and 1 stay as they are, and
// the slope is 0 at both ends, so the wheel starts and stops softly.
float LuckyWheel::Smootherstep(float x) {
    return x * x * x * (x * (6 * x - 15) + 10);
}

void LuckyWheel::OnUpdate() {
    if (countDownObject && countDownObject->activeSelf()) SetTimeCountDownFree();
    if (!_isStarted) return;
    _currentLerpRotationTime += Time::RealDelta();
    if (_currentLerpRotationTime >= SPIN_SECONDS) return Stop();
    if (Circle) {
        Circle->rotation = std::lerp(_startAngle, _finalAngle, Smootherstep(_currentLerpRotationTime / SPIN_SECONDS));
    }
}

void LuckyWheel::Stop() {
    _currentLerpRotationTime = SPIN_SECONDS;
    _isStarted = false;
    // At rest past the sector's middle, from where the next spin starts.
    _startAngle = std::fmod(_finalAngle, 360.f);
    if (Circle) Circle->rotation = _startAngle;
    GiveAwardByAngle();
    CheckShowButton();
}

void LuckyWheel::OnDisable() {
    if (_isStarted) Stop();
}

void LuckyWheel::SetTimeCountDownFree() {
    if (txtTimeCountDown) {
        txtTimeCountDown->SetText(Utils::FormatTimeSecond(int(SpinDataController::TimeCountDown())));
    }
}

void LuckyWheel::GiveAwardByAngle() {
    // Sets the flag and reads its old value in one step: a second call, or a quit after this one,
    // pays nothing more.
    if (std::exchange(isAwarded, true)) return;
    const Pack* prize = Prize(indexAngle);
    if (!prize) {
        Log::Error("The lucky wheel has no prize for sector {}", indexAngle);
        // No reward panel will open to bring the close button back, so it is done here.
        if (buttonClose) buttonClose->SetActive(true);
        return;
    }
    const Pack pack = *prize;
    const Ref<LuckyWheel> self = this;
    RewardPanel::Spawn(
        rewardPanel, pack, false,
        [self, pack] {
            // Comes before the check of `self`, so the prize is logged even when the wheel has
            // been destroyed meanwhile.
            if (!FirebaseServiceController::IsTestDevice()) LogRewardFirebase(pack);
            if (!self) return;
            self->CheckShowButton();
            if (self->buttonClose) self->buttonClose->SetActive(true);
        },
        true, false, "default", 2);
}

void LuckyWheel::LogRewardFirebase(const Pack& reward) {
    std::string kind;
    int value = 1;
    if (reward.gem > 0) {
        kind = "Gem", value = reward.gem;
    } else if (reward.coin > 0) {
        kind = "Coin", value = reward.coin;
    } else if (reward.unlimitedHeartTime > 0) {
        kind = "UnlimitedTime", value = reward.unlimitedHeartTime / 60;
    } else if (!reward.items.empty()) {
        // The millions of the item's id select the name: 3000012 / 1000000 = 3 takes the third
        // entry, `booster_x2gold`. A result outside 1 to 5 leaves the kind empty.
        const int boost = reward.items[0] / 1000000;
        if (boost >= 1 && boost <= int(BOOST_NAMES.size())) kind = BOOST_NAMES[std::size_t(boost - 1)];
        value = reward.AmountAt(0);
    }
    FirebaseServiceController::LogEvent(
        "lucky_wheel",
        {{"wheel_action", std::string("spin_done")}, {"wheel_type", kind}, {"value", std::int64_t(value)}});
}

void LuckyWheel::OnClose() {
    if (isClosing || _isStarted) return;
    // Stays set until the next `OnEnable`, so taps during the closing animation neither spin the
    // wheel nor close it again.
    isClosing = true;
    Start(Hide());
}

Routine LuckyWheel::Hide() {
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    if (Circle) {
        if (Animator* spin = Circle->parent() ? Circle->parent()->Get<Animator>() : nullptr)
            spin->Play("SpinDissappear");
    }
    co_await RealSeconds{CLOSE_SECONDS};
    machine().ChangeState(0);
}

void LuckyWheel::OnAppQuit() {
    // The coins are paid and the day's spin is counted as soon as the wheel starts: a quit while it turns still pays
    // the prize, once.
    if (isAwarded) return;
    isAwarded = true;
    if (const Pack* prize = Prize(indexAngle)) CreditPack(*prize);
}

// The lobby's row

void ItemSpin::SetItem() {
    const int count = SpinDataController::countSpinInDay();
    if (buttonBuySpin) buttonBuySpin->SetActive(count > 0);
    if (buttonFreeSpin) buttonFreeSpin->SetActive(count == 0);
    if (textPriceSpin) textPriceSpin->SetText(std::to_string(SpinDataController::PriceFor(count, coinDefault)));
}

void ItemSpin::btnFreeSpin_Onclick() {
    if (overlay) overlay->ChangeState(0);
    if (panels) panels->ChangeState("LuckyWheel");
}

void ItemSpin::btnBuySpin_Onclick() {
    // Takes no coins: like the free button it just opens the wheel, whose own button charges for
    // the spin.
    btnFreeSpin_Onclick();
}

}  // namespace corvessa
