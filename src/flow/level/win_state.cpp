/*
 * Works out the coins won, counts them up on screen, pays them once and leaves for another scene.
 * Open prepares the screen and calls InitiatePanel(1); a watched video leads through OnEarnReward
 * and Double to InitiatePanel(2). The sum to pay is kept in the level data, while totalCoin holds
 * only the number now on screen. Both ways of going on pass through Pay, which sets paid, and then
 * through LeaveFor. Once paid is set, the video can no longer change the reward.
 */
#include "flow/level/win_state.h"

#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/config/level_data_controller.h"
#include "core/config/skin_data_controller.h"
#include "core/lookup.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/saturate.h"
#include "engine/runtime/runtime.h"
#include "engine/services/analytics.h"
#include "flow/game_controller.h"
#include "online/adjust_controller.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/nuvex_controller.h"
#include "simulation/stations/rest_room.h"
#include "widgets/currency/currency_state.h"
#include "widgets/effects/button_effect.h"

namespace corvessa {
namespace {

constexpr double BUTTONS_DELAY_MS = 200, LEAVE_DELAY_MS = 2000;
constexpr double SECOND_TAP_SECONDS = 1;
// The delays of the three timings below start together in InitiatePanel. The base counts up from
// 0.25 to 1.5 seconds, the caption rises from 2.5 to 3, and the bonus counts from 3 to 4, so the
// two counts never write the label at once.
constexpr Timing COUNT_UP_BASE{.seconds = 1.25f, .delay = 0.25f, .clock = TimeBase::Real};
constexpr Timing COUNT_UP_BONUS{.seconds = 1, .delay = 3, .clock = TimeBase::Real};
constexpr Timing CAPTION_RISE{.seconds = 0.5f, .delay = 2.5f, .clock = TimeBase::Real};
constexpr Timing COUNT_DOWN{.seconds = 1, .clock = TimeBase::Real};
/// One unit of the world, in the pixels of a screen.
constexpr float UNIT = PIXELS_PER_UNIT;

void Play(const AudioClip* clip) {
    if (const auto audio = AudioController::Find(); audio && clip) audio->PlaySfx(clip);
}

int BonusPercent() {
    const auto skins = SkinDataController::Find();
    const SkinModel* skin = skins ? skins->GetCurrentSkinData() : nullptr;
    // Without a skin there is no bonus, and InitiatePanel then hides the caption.
    return skin ? skin->coinBonus : 0;
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// With 100 coins, 4 likes, 3 happy and 5 served guests and two conditions worth 10 each, the base
// is 100 + 8 + 40 + 20 = 168. A bonus of 25 percent makes the reward 210. The multiplier is
// applied before the bonus and the rounding.
WinReward ComputeWinReward(const LevelCounters& counters, int conditionCount, int conditionBonus, int bonusPercent,
                           int multiply) {
    const int base = multiply * (counters.coinGain + 2 * counters.likeGain +
                                 5 * (counters.happyGain + counters.servedGain) + conditionCount * conditionBonus);
    // In single precision, as the figures have always been worked out.
    const float reward = (float(bonusPercent) / 100 + 1) * float(base);
    // In the default rounding mode an exact half goes to the even number: a base of 10 with 25
    // percent is 12.5 and pays 12.
    return {.base = base, .reward = int(std::nearbyint(reward))};
}

void WinState::OnCreate() {
    // Taken once, before any animation moves the caption, so each later run can start from the
    // same place.
    if (textBonus) restingCaption = textBonus->object().position;
}

void WinState::OnEnable() {
    object().Need<Animator>().Restart("Appear");
    Start(Open());
}

void WinState::OnDisable() {
    barMode.Leave();
}

bool WinState::ConditionExist(int conditionId) const {
    return currentLevel && Holds(currentLevel->conditions, conditionId);
}

Routine WinState::Open() {
    if (coinBonus) coinBonus->SetText("0");
    if (textBonus) textBonus->object().opacity = 0;
    // The buttons stay hidden for the first 200 milliseconds, so they cannot be tapped before the
    // reward is worked out.
    SetActive(continueBtn, false);
    SetActive(x2RewardBtn, false);
    SetActive(infoPanel, false);

    co_await Milliseconds{BUTTONS_DELAY_MS};
    SetActive(continueBtn, true);
    SetActive(x2RewardBtn, true);
    barMode.Enter("CoinGemEnergy");
    const auto skins = SkinDataController::Find();
    if (skeletonController) skeletonController->SetMachineSkin(std::to_string(skins ? skins->SkinSelect() : 0));

    // The count in InitiatePanel starts from this number, so it must be zero for a fresh screen.
    totalCoin = 0;
    const auto levels = LevelDataController::Find();
    // Must be set before the loop, because ConditionExist answers false for every id without a
    // level.
    currentLevel = levels ? levels->currentLevel : nullptr;
    for (int id = 0; id < CONDITION_COUNT; ++id) {
        const ConditionSlot& slot = conditions[std::size_t(id)];
        for (const Ref<Object>& child : slot.children) SetActive(child, ConditionExist(id));
        if (slot.image && id < int(conditionOffSprites.size()))
            slot.image->sprite = conditionOffSprites[std::size_t(id)];
    }
    // Needs the level found above. It gives the pictures of the level's conditions their lit look;
    // without a game it returns at once and the unlit ones set by the loop remain.
    InitiatePanel(1);

    const Ref<AdsController> ads = AdsController::Instance();
    // Decides three things together: which pair of animations plays, whether the video button
    // stays, and where the continue button stands. Nothing waits between showing the button above
    // and this decision.
    const bool offered = x2RewardBtn && ads && ads->CanShowAds(adsName) && ads->IsRewardVideoAdsReady();
    if (offered) {
        FirebaseServiceController::TrackAdShow(adsName);
        if (skeletonController) {
            skeletonController->PlayAnimation("win2", false);
            skeletonController->AddAnimation("win_idle2", true, 0);
        }
    } else if (skeletonController) {
        skeletonController->PlayAnimation("win1", false);
        skeletonController->AddAnimation("win_idle1", true, 0);
    }
    SetActive(x2RewardBtn, offered);
    if (continueBtn) continueBtn->position.x = offered ? continueBesideOffer : 0;

    Play(openClip);
    Service<Analytics>().LogEvent("level_win");
    NuvexController::TrackLevel(LevelTrackingStatus::win);
    FirebaseServiceController::Tracklevel("win");
    AdjustController::FinishLevel();
    if (ads) ads->ShowInterstitial(AdsController::Win);

    // As long as the base count takes with its delay, 0.25 + 1.25 seconds, so the caption appears
    // when the bonus is about to matter.
    co_await RealSeconds{1.5};
    if (textBonus) textBonus->object().opacity = 1;
}

void WinState::ShowCount(int value) {
    // Keeps the number on screen, from which a later count goes on and which Pay hands to the coin
    // effect.
    totalCoin = value;
    const std::string text = std::to_string(value);
    if (coinBonus) coinBonus->SetText(text);
    if (coinGain) coinGain->SetText(text);
}

// Needed before new counts start and before paying. A count left running would go on writing the
// labels and totalCoin.
void WinState::StopCounts() {
    for (const TweenHandle& count : counts) count.Stop();
    counts.clear();
}

void WinState::InitiatePanel(int multiply) {
    const auto game = GameController::Find();
    if (!game) return;
    const int percent = BonusPercent();
    const WinReward won = ComputeWinReward(*game, game->TotalConditions(), conditionBonusMultiplier, percent, multiply);
    // Replaced, not added to, so after a second call with 2 the level data holds the doubled
    // reward alone. It is set before any animation, so paying never depends on how far the count
    // has got.
    if (const auto levels = LevelDataController::Find()) levels->totalCoinGain = won.reward;

    StopCounts();
    const auto count = [this](int from, int to, const Timing& timing) {
        return tween::Value(*this, from, to, timing, [this](double value) { ShowCount(int(std::lround(value))); });
    };
    if (textBonus) {
        textBonus->SetText(fmt::format("{} + {}%", Tr("coin_bonus", "Coin Bonus").str(), percent));
        textBonus->object().SetActive(percent > 0);
        Object& caption = textBonus->object();
        caption.position = restingCaption;
        // Starts from the number now shown. With a base of 100 and 10 percent the first run ends
        // at 110; doubling then counts from 110 to 200 and on to 220.
        counts.push_back(count(totalCoin, won.base, COUNT_UP_BASE).Then([&caption, percent] {
            caption.opacity = percent > 0 ? 1.f : 0.f;
        }));
        // The caption climbs one world unit while it fades out, as if it joined the total, and is
        // then put back, invisible, at its resting place.
        counts.push_back(tween::Value(caption, 0, 1, CAPTION_RISE, [&caption, rest = restingCaption](double rise) {
                             caption.position = rest + Vec2{0, UNIT * float(rise)};
                             caption.opacity = 1 - float(rise);
                         }).Then([&caption, rest = restingCaption] { caption.position = rest; }));
    } else {
        counts.push_back(count(totalCoin, won.base, COUNT_UP_BASE));
    }
    counts.push_back(count(won.base, won.reward, COUNT_UP_BONUS));

    // Each line of the breakdown is multiplied like the total: 3 happy guests show 15, or 30 when
    // doubled. A product too large for an int stops at the limit and does not wrap round.
    const auto times = [multiply](int value) { return std::to_string(SaturatingMultiply(value, multiply)); };
    if (coinGainInfo) coinGainInfo->SetText(times(game->coinGain));
    if (likeGain) likeGain->SetText(times(game->likeGain * 2));
    if (happyGain) happyGain->SetText(times(5 * game->happyGain));
    if (serveGain) serveGain->SetText(times(5 * game->servedGain));
    for (int id = 0; id < CONDITION_COUNT; ++id) {
        const ConditionSlot& slot = conditions[std::size_t(id)];
        const bool exists = ConditionExist(id);
        for (const Ref<Object>& child : slot.children) SetActive(child, exists);
        const auto& sprites = exists ? conditionSprites : conditionOffSprites;
        if (slot.image && id < int(sprites.size())) slot.image->sprite = sprites[std::size_t(id)];
        if (exists && slot.text) slot.text->SetText(fmt::format("+{}", times(conditionBonusMultiplier)));
    }
}

void WinState::ClickAd() {
    const Ref<AdsController> ads = AdsController::Instance();
    if (paid || !ads) return;
    // The button goes before the video starts, so it cannot be asked for twice. ClickContinue also
    // reads this later to choose the closing animation.
    SetActive(x2RewardBtn, false);
    if (skeletonController) skeletonController->PlayAnimation("win_idle1", true);
    // The callbacks may come after the screen is gone, so they test this reference first.
    const Ref<WinState> self = this;
    ads->ShowVideoReward(
        [self] {
            if (self) self->OnEarnReward();
        },
        [self] {
            if (self) self->OnUserClosedAds();
        });
}

void WinState::OnEarnReward() {
    // After payment or once the screen is hidden, a late reward starts nothing.
    if (!paid && object().active()) Start(Double());
}

Routine WinState::Double() {
    co_await Seconds{0.1};
    // The player may have gone on while the video closed.
    if (paid) co_return;
    Announce(YarroMessageType::OnProgressingMission, {MissionId::WIN_REWARD_DOUBLED, 1});
    if (continueBtn) {
        // With the offer gone, the continue button slides to the centre and keeps its height.
        tween::MoveLocal(*continueBtn, {0, continueBtn->position.y},
                         {.seconds = 0.25f, .delay = 0.15f, .ease = Ease::InBack});
    }
    if (x2RewardBtn) {
        const auto* effect = x2RewardBtn->GetInChildren<ButtonEffect>();
        auto* picture = x2RewardBtn->Get<Image>();
        if (effect && picture && effect->Effects().size() > 1) picture->material = effect->Effects()[1];
    }
    if (const Ref<AdsController> ads = AdsController::Instance()) ads->OnWatchAdsCompleted(adsName);
    // Works the reward out again from the level's counters with a factor of 2. It does not double
    // the stored sum, so the bonus and the rounding apply once to the doubled base.
    InitiatePanel(2);
}

void WinState::OnClickInfo() {
    if (!infoPanel) return;
    infoPanel->SetActive(true);
    infoPanel->opacity = 1;
}

void WinState::OnClickCloseInfo() {
    // A closed panel has opacity 0, so a repeated tap does nothing.
    if (!infoPanel || infoPanel->opacity <= 0.99f) return;
    infoPanel->opacity = 0;
    infoPanel->SetActive(false);
}

// Returns true only for the tap that pays, and callers must not leave the screen on false. The
// argument is the world position from which the coins fly.
bool WinState::Pay(Vec2 coinsFrom) {
    if (paid || Time::Now() - timeStamp < SECOND_TAP_SECONDS - Time::TOLERANCE) return false;
    paid = true;
    // Freezes the count first, so the number read below is the one the player sees.
    StopCounts();
    const int reward = LevelDataController::Instance()->totalCoinGain;
    const int shown = totalCoin;
    coinCurve = Spline({coinsFrom, coinsFrom + Vec2{2.5f, 2.5f}, coinsFrom + Vec2{0, 5}});
    if (const auto bar = CurrencyState::Find()) {
        bar->IncreaseCoinCurveEffect(coinCurve.anchors().front(), shown, COIN_PIECES, coinCurve);
    }
    // The full reward goes to the save data even if the count was cut short: with 110 won and 60
    // on screen, 110 is added, while the coin effect and the count-down start from 60.
    DataController::Instance()->AddCoin(reward);
    FirebaseServiceController::LogCoinEarn("level", reward);
    if (coinGain) {
        Object& label = coinGain->object();
        // Writes the label directly and not through ShowCount, so totalCoin is left as it was. The
        // label is hidden once it reaches zero.
        tween::Value(label, shown, 0, COUNT_DOWN, [this](double value) {
            coinGain->SetText(std::to_string(int(std::floor(value))));
        }).Then([&label] { label.SetActive(false); });
    }
    timeStamp = Time::Now();
    return true;
}

void WinState::ClickContinue() {
    const Vec2 from = coinGain ? coinGain->object().WorldPosition() : Vec2{0};
    if (!Pay(from)) return;
    // Still showing means the video was neither watched nor refused for lack of ads, so the clerk
    // closes from the second set of animations. After ClickAd the first set fits the idle it
    // switched to.
    const bool offerShown = x2RewardBtn && x2RewardBtn->activeSelf();
    if (skeletonController) skeletonController->PlayAnimationNonBlend(offerShown ? "win_close2" : "win_close1", false);
    const auto rooms = FindAllOfType<RestRoom>();
    // With no rest rooms in the scene this is true as well, because the test holds for an empty
    // list.
    if (std::ranges::all_of(rooms, [](const RestRoom* room) { return room->state == RoomState::Idle; })) {
        Announce(YarroMessageType::OnProgressingMission, {MissionId::WON_WITH_IDLE_ROOMS, 1});
    }
    Start(LeaveFor(SceneName::MENU, false));
}

// Pays like ClickContinue, but goes to the scene the caller names, asks for a save first and lets
// the coins start one unit above the label.
void WinState::OnClickMenuTutorialContinue(std::string sceneName) {
    const Vec2 from = coinGain ? coinGain->object().WorldPosition() + Vec2{0, 1} : Vec2{0};
    if (!Pay(from)) return;
    if (skeletonController) skeletonController->PlayAnimationNonBlend("win_close1", false);
    Start(LeaveFor(std::move(sceneName), true));
}

// The name is passed by value, so the routine owns it during the two seconds it waits. The bar
// keeps its mode for that time and gives it up just before the scene changes.
Routine WinState::LeaveFor(std::string sceneName, bool saveFirst) {
    co_await Milliseconds{LEAVE_DELAY_MS};
    barMode.Leave();
    SceneController::Instance()->LoadScene(sceneName, saveFirst, true, true);
}

}  // namespace corvessa
