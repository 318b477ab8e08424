/*
 * Shows a pack's rewards, may double them for a watched ad, and credits them to the save. `Spawn`
 * parks the pack on a persistent object for a short wait, then copies the view and passes
 * everything to `Init`, which lists the rewards and starts the reveal. The amounts on show and the
 * amounts credited both come from `multiplier`. `hasClaimReward` guards the credit, so that of a
 * claim and a quit of the app only the first one pays.
 */
#include "liveops/rewards/reward_panel.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/runtime/runtime.h"
#include "liveops/rewards/credit_pack.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {
namespace {

constexpr double BOX_DRESS_MS = 60, BOX_SHAKE_MS = 2500, BOX_OPEN_MS = 500, FADE_MS = 60;
/// How far, in world units, each flying icon scatters, and how far it then rises.
constexpr float SCATTER = 1.5f, RISE = 3;
// Seconds that each icon's flight gains over the icon before it.
constexpr float STAGGER = 0.06f;

void Play(const AudioClip* clip) {
    if (const auto audio = AudioController::Find(); audio && clip) audio->PlaySfx(clip);
}

/// A pack on its way to its panel. Should the app quit first, a claimable one is credited all the same.
class PendingReward : public Component {
public:
    Template view;
    Pack pack;
    bool shouldPlayReward = false, shouldClaim = false, canShowAds = false;
    RewardPanel::Action onClose;
    std::string adsName;
    int skin = 0;

    Async Open() {
        co_await Milliseconds{RewardPanel::SPAWN_DELAY_MS};
        // Lowered before the panel receives the pack, so that a later quit is the panel's business
        // and the pack is not credited twice.
        waiting = false;
        Object& copy = Instantiate(view);
        if (auto* panel = copy.GetInChildren<RewardPanel>()) {
            panel->Init(pack, onClose, shouldClaim, canShowAds, adsName, skin, shouldPlayReward);
        }
        Destroy(object());
    }

    void OnAppQuit() override {
        if (std::exchange(waiting, false) && shouldClaim) CreditReward(pack, 1);
    }

private:
    bool waiting = true;
};

}  // namespace

void RewardElement::Init(Phrase amount) {
    if (rewardAmount) rewardAmount->SetText(std::move(amount));
    object().SetActive(true);
    // Turns the plus sign back on each time, so `HidePlusSign` has to come after `Init`, as it
    // does in `ShowRewards`.
    if (object().ChildCount() > PLUS_SIGN) object().Child(PLUS_SIGN).SetActive(true);
}

void RewardElement::HidePlusSign() {
    if (object().ChildCount() > PLUS_SIGN) object().Child(PLUS_SIGN).SetActive(false);
}

// Logs the gems and coins as earned, then credits the whole pack. The logged amounts are
// multiplied and saturated as in `CreditPack`, so the two agree. A pack without an id is logged
// without a source.
void CreditReward(const Pack& pack, int multiplier) {
    const FirebaseServiceController::Source source =
        pack.id.empty() ? std::nullopt : FirebaseServiceController::Source(pack.id);
    if (pack.gem > 0) FirebaseServiceController::LogGemEarn(source, SaturatingMultiply(pack.gem, multiplier));
    if (pack.coin > 0) FirebaseServiceController::LogCoinEarn(source, SaturatingMultiply(pack.coin, multiplier));
    CreditPack(pack, multiplier);
}

// Returns at once; the panel appears after SPAWN_DELAY_MS. Each call parks its pack in an object
// of its own, so calls may overlap.
void RewardPanel::Spawn(Template view, Pack pack, bool shouldPlayReward, Action onClose, bool shouldClaim,
                        bool canShowAds, std::string adsName, int skin) {
    // Kept above the scenes, so that a quit or a change of scene during the wait cannot lose the pack.
    auto& pending = Scenes::Instance().persistent().AddChild("PendingReward").Add<PendingReward>();
    pending.view = std::move(view);
    pending.pack = std::move(pack);
    pending.shouldPlayReward = shouldPlayReward;
    pending.onClose = std::move(onClose);
    pending.shouldClaim = shouldClaim;
    pending.canShowAds = canShowAds;
    pending.adsName = std::move(adsName);
    pending.skin = skin;
    // Started last, once every field that it reads is set.
    pending.Open();
}

// Mind the order of the flags: `shouldPlayReward` comes last here but third in `Spawn`, and
// swapped bools compile without a word.
void RewardPanel::Init(Pack given, Action close, bool shouldClaim, bool canShowAds, std::string placement, int skin,
                       bool shouldPlayReward) {
    onClose = std::move(close);
    adsName = std::move(placement);
    const Ref<AdsController> ads = AdsController::Instance();
    // The ad is offered only if the caller allows it, a video is ready and the placement may show
    // one. Otherwise its button is hidden and the claim button moves to x = 0.
    const bool offered = canShowAds && ads && ads->IsRewardVideoAdsReady() && ads->CanShowAds(adsName);
    if (offered) FirebaseServiceController::TrackAdShow(adsName);
    if (watchAdRewardBtn) watchAdRewardBtn->SetActive(offered);
    if (!offered && claimBtn) claimBtn->position.x = 0;

    for (const Ref<Object>& row : rewardContainers) {
        if (row) row->SetActive(false);
    }
    // Set before `ShowRewards`, which reads both the multiplier and the pack.
    multiplier = 1;
    pack = std::move(given);
    ShowRewards();
    // A pack that is not to be claimed counts as claimed from the start, so neither the button nor
    // a quit credits it.
    hasClaimReward = !shouldClaim;
    Reveal(shouldPlayReward, skin);
}

// Both ways end in state 1: after 60 + 2500 + 500 = 3060 ms with the box, after 60 ms without it.
Async RewardPanel::Reveal(bool shouldPlayReward, int skin) {
    if (shouldPlayReward) {
        co_await Milliseconds{BOX_DRESS_MS};
        if (lootBox) lootBox->SetSkin(std::to_string(skin));
        co_await Milliseconds{BOX_SHAKE_MS};
        Play(boxOpenClip);
        if (lootBox) lootBox->SetAnimation(0, "Open", false);
        co_await Milliseconds{BOX_OPEN_MS};
    } else {
        if (fadeGroup) fadeGroup->opacity = 0;
        co_await Milliseconds{FADE_MS};
        Play(boxOpenClip);
    }
    if (panelStates) panelStates->ChangeState(1);
}

// Hides every element before listing again, so it can be called anew once the multiplier changes.
void RewardPanel::ShowRewards() {
    for (const Ref<RewardElement>& element : rewardElements) {
        if (element) element->object().SetActive(false);
    }
    std::vector<RewardElement*> listed;
    const auto list = [&listed, this](RewardIcon icon, Phrase amount) {
        RewardElement* element = Element(icon);
        if (!element) return;
        element->Init(std::move(amount));
        // Two entries of one boost share its slot, which shows the later amount.
        if (std::ranges::find(listed, element) == listed.end()) listed.push_back(element);
    };
    const auto times = [this](int amount) { return SaturatingMultiply(amount, multiplier); };
    if (pack.gem > 0) list(RewardIcon::Gem, fmt::format("x{}", times(pack.gem)));
    if (pack.coin > 0) list(RewardIcon::Coin, fmt::format("x{}", times(pack.coin)));
    // Multiplied before the division, so a part of a minute can count: 90 shows as "1m", and
    // doubled, 180, as "3m".
    if (pack.unlimitedHeartTime > 0) list(RewardIcon::Heart, fmt::format("{}m", times(pack.unlimitedHeartTime) / 60));
    for (std::size_t i = 0; i < pack.items.size(); ++i) {
        const std::optional<RewardIcon> icon = IconOfItem(pack.items[i]);
        if (icon && pack.AmountAt(i) > 0) list(*icon, fmt::format("x{}", times(pack.AmountAt(i))));
    }
    if (pack.skin1 || pack.skin2) list(RewardIcon::PremiumSkin, Tr("premium_skin", "Premium Skin"));

    const int count = int(listed.size());
    if (count == 0 || !rewardContainers[0] || !rewardContainers[1]) return;
    constexpr int ONE_ROW = 4;
    // Up to four rewards share one row. More are split in half, with an odd one going to the
    // second row: 5 give 2 and 3.
    const int firstRow = count <= ONE_ROW ? count : count / 2;
    for (int i = 0; i < count; ++i) listed[std::size_t(i)]->object().SetParent(*rewardContainers[i < firstRow ? 0 : 1]);
    rewardContainers[0]->SetActive(true);
    // The first reward of each row has nothing before it to be added to, so it loses its plus
    // sign.
    listed.front()->HidePlusSign();
    if (firstRow < count) {
        rewardContainers[1]->SetActive(true);
        listed[std::size_t(firstRow)]->HidePlusSign();
    }
}

void RewardPanel::ClaimReward() {
    CreditReward(pack, multiplier);
}

void RewardPanel::OnClickReceiveReward() {
    // Nothing is credited or announced unless `Close` returns true.
    if (!Close()) return;
    // Raised before the credit, so that a `Double` still waiting for its frame changes nothing
    // afterwards.
    claimed = true;
    if (!hasClaimReward) {
        ClaimReward();
        hasClaimReward = true;
    }
    // Announced after the credit, so listeners read the new amounts.
    Announce(YarroMessageType::OnDataChange);
    Announce(YarroMessageType::OnReceiveReward);
    SpawnClaimEffect();
    if (!onClose) return;
    try {
        onClose();
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
}

void RewardPanel::OnClickWatchAd() {
    const Ref<AdsController> ads = AdsController::Instance();
    if (!ads) return;
    // Hidden as soon as it is tapped, so the panel offers its ad once.
    if (watchAdRewardBtn) watchAdRewardBtn->SetActive(false);
    if (claimBtn) claimBtn->position.x = 0;
    // The ad may outlast the panel, so the callbacks check this reference before they use it.
    const Ref<RewardPanel> self = this;
    ads->ShowVideoReward(
        [self] {
            if (self) self->OnEarnReward();
        },
        [self] {
            if (self) self->OnUserClosedAds();
        });
}

void RewardPanel::OnEarnReward() {
    if (object().active()) Start(Double());
}

Routine RewardPanel::Double() {
    co_await NextFrame{};
    // Once claimed, the pack is what it was.
    if (claimed) co_return;
    if (const Ref<AdsController> ads = AdsController::Instance()) ads->OnWatchAdsCompleted(adsName);
    // Counts for the display and for the credit, whether by claim or by quit: 50 gems now show as
    // "x100" and add 100.
    multiplier = 2;
    ShowRewards();
}

void RewardPanel::SpawnClaimEffect() {
    if (pack.gem > 0) SpawnEffect(int(RewardIcon::Gem), GEM_ICONS);
    if (pack.coin > 0) SpawnEffect(int(RewardIcon::Coin), COIN_ICONS);
    if (pack.unlimitedHeartTime > 0) SpawnEffect(int(RewardIcon::Heart), HEART_ICONS);
    std::array<int, REWARD_ICON_COUNT> boostIcons{};
    for (std::size_t i = 0; i < pack.items.size(); ++i) {
        const std::optional<RewardIcon> icon = IconOfItem(pack.items[i]);
        if (!icon || pack.AmountAt(i) <= 0) continue;
        int& icons = boostIcons[std::size_t(*icon)];
        // Entries with the same icon are summed and then capped, so a large amount cannot flood
        // the screen with objects.
        icons = std::min(MOST_BOOST_ICONS, SaturatingAdd(icons, SaturatingMultiply(pack.AmountAt(i), multiplier)));
    }
    for (int index = 0; index < REWARD_ICON_COUNT; ++index) {
        if (boostIcons[std::size_t(index)] > 0) SpawnEffect(index, boostIcons[std::size_t(index)]);
    }
}

void RewardPanel::SpawnEffect(int index, int amount) {
    if (index < 0 || index >= REWARD_ICON_COUNT) return;
    const RewardElement* element = rewardElements[std::size_t(index)].get();
    const Template& prop = props[std::size_t(index)];
    if (!element || !prop) return;
    const Vec2 origin = element->object().WorldPosition();
    // The icons hang under the scene and not under the panel, so they can fly on while the panel
    // goes.
    Object& scene = Scenes::Instance().Active();
    for (int k = 0; k < amount; ++k) {
        Object& icon = InstantiateUnder(scene, prop);
        icon.SetWorldPosition(origin);
        const Vec2 turn = origin + Vec2{Random().Float(-SCATTER, SCATTER), Random().Float(-SCATTER, SCATTER)};
        // For k = 5 the lag is 0.3 s: the icon scatters until 0.8 s, rises until 1.6 s and fades
        // from 0.9 s to 1.6 s. Rise and fade end together for every k, so the icon is invisible
        // when it is destroyed.
        const float lag = STAGGER * float(k);
        tween::Move(icon, turn, {.seconds = 0.5f + lag, .ease = Ease::OutStrong, .clock = TimeBase::Real});
        tween::Move(icon, turn + Vec2{0, RISE},
                    {.seconds = 0.5f + lag, .delay = 0.5f + lag, .ease = Ease::InOut, .clock = TimeBase::Real})
            .Then([&icon, clip = rewardClip] {
                // Plays a copy of the clip's pointer, since the panel may be gone by now.
                Play(clip);
                Destroy(icon);
            });
        tween::Fade(icon, 0,
                    {.seconds = 0.4f + lag, .delay = 0.6f + lag, .ease = Ease::InOut, .clock = TimeBase::Real});
    }
}

void RewardPanel::OnAppQuit() {
    // Pays at the multiplier reached so far, so an ad already rewarded still counts.
    if (!hasClaimReward) ClaimReward();
    hasClaimReward = true;
}

}  // namespace corvessa
