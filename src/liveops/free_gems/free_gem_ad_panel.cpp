/*
 * Runs a daily ladder of rewarded videos whose progress is kept as one float preference, a time
 * stamp, per step pack. Opening the panel rereads the ladder, wipes the stamps if the first one is
 * from another day, and derives the count that drives the button, the texts, the bar and the
 * scroll. A watched video opens the reward panel for the first unearned pack; its claim writes the
 * stamp, redraws the steps and sets the panel up again. The step components share no other state
 * with the panel than those stamps. The starter gift stands apart, behind an integer preference of
 * its own.
 */
#include "liveops/free_gems/free_gem_ad_panel.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "core/config/document.h"
#include "core/messages/message_manager.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "liveops/rewards/reward_panel.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "widgets/effects/button_effect.h"

namespace corvessa {
namespace {

// The pack's id is part of the stored key: a pack "a" keeps its stamp under "a_time_stamp". Giving
// a pack another id in the document makes its step unearned.
std::string StampKey(std::string_view packId) {
    return std::string(packId) + std::string(AdRewardElement::STAMP_SUFFIX);
}

// Handed to the document reader as the test of a ladder. The ids must differ because stamps are
// stored by id: two steps with the same one would be earned together by a single video.
void CheckLadder(const Packs& ladder) {
    CheckPacks(ladder);
    Require(int(ladder.packs.size()) >= FreeGemAdPanel::STEPS, "there must be a pack for each of the {} steps",
            FreeGemAdPanel::STEPS);
    // The views point into the ladder's own strings, which outlive this set.
    std::set<std::string_view> ids;
    for (const Pack& pack : ladder.packs) {
        Require(!pack.id.empty() && ids.insert(pack.id).second, "every step needs an id of its own, not \"{}\"",
                pack.id);
    }
}

void SetAlpha(Object& part, float alpha) {
    if (part.visual) part.visual->color.a = alpha;
}

// Sets the tap, the effect's flag, the material and the fade together. IsButtonEnabled later reads
// the flag back, so a change made to one of them alone would let look and behaviour drift apart.
void SetLook(Object& button, bool enabled) {
    if (auto* tap = button.Get<Button>()) tap->interactable = enabled;
    if (auto* effect = button.GetInChildren<ButtonEffect>()) {
        effect->IsEnable = enabled;
        const auto& looks = effect->Effects();
        const std::size_t look = enabled ? ButtonEffect::NORMAL : ButtonEffect::LOCKED;
        if (button.visual && look < looks.size()) button.visual->material = looks[look];
    }
    // Fades the first two children at most, the caption and the icon; a button with fewer is left
    // as it is beyond them.
    for (int child = 0; child < std::min(button.ChildCount(), 2); ++child) {
        SetAlpha(button.Child(child), enabled ? 1.f : 0.5f);
    }
}

/// The seconds from now to the next local midnight.
double SecondsToMidnight() {
    const DateTime now = Time::Local();
    return now.At().AddDays(1) - now;
}

}  // namespace

// Steps

float AdRewardElement::StampOf(std::string_view packId) {
    // A stamp that was never written reads as -1, the same as one that the daily reset has put
    // back.
    return Prefs().GetFloat(StampKey(packId), NOT_EARNED);
}

void AdRewardElement::SetStamp(std::string_view packId, float stamp) {
    Prefs().SetFloat(StampKey(packId), stamp);
}

float AdRewardElement::StampFor(double now) {
    // At today's stamps a float is good to about a minute. Rounded across midnight, a stamp would fall on the next
    // or the last day, and the ladder's daily test would go by that day.
    float stamp = float(now);
    // A float near 1.7 billion moves in steps of 128, so a stamp can be up to 64 seconds off. At
    // ten seconds before midnight it may round into the next day.
    if (Utils::ConvertFromUnixTime(stamp).Day() != Utils::ConvertFromUnixTime(now).Day()) {
        // One float towards the side that `now` is on: down if the rounding went up, up if it went
        // down. That crosses back over midnight, at the cost of being at most 128 seconds off.
        stamp = std::nextafter(stamp, double(stamp) > now ? -HUGE_VALF : HUGE_VALF);
    }
    return stamp;
}

int AdRewardElement::EarnedCount(const Packs& document) {
    return int(std::ranges::count_if(document.packs, [](const Pack& pack) { return StampOf(pack.id) > 0; }));
}

void AdRewardElement::OnCreate() {
    // The content's first child is not a step.
    const int position = object().SiblingIndex();
    // The first step is child 1, so it shows the number 1 and takes index 0, its place in the
    // ladder's packs.
    index = position - 1;
    if (checkPointText) checkPointText->SetText(fmt::format("{}", position));
    // Indexes 4, 9, 14 and 19 take the second background, which are the steps numbered 5, 10, 15
    // and 20.
    if (background) background->sprite = backgroundSprites[index % 5 == 4 ? 1 : 0];
}

void AdRewardElement::OnEnable() {
    packs = FreeGemAdPanel::ReadLadder();
    if (index < 0 || index >= int(packs.packs.size()))
        return Log::Error("The free-gem ladder has no step {}", index + 1);
    adPack = packs.packs[std::size_t(index)];
    RewardIcon shown = RewardIcon::Gem;
    std::string text;
    // One reward is shown per step, the first that applies in the order gems, coins, hearts,
    // items. A pack with 5 gems and 100 coins reads "x5" beside the gem.
    if (adPack.gem > 0) {
        text = fmt::format("x{}", adPack.gem);
    } else if (adPack.coin > 0) {
        text = fmt::format("x{}", adPack.coin);
        shown = RewardIcon::Coin;
    } else if (adPack.unlimitedHeartTime > 0) {
        // The time is held in seconds and shown in minutes: 1800 reads "30m".
        text = fmt::format("{}m", adPack.unlimitedHeartTime / 60);
        shown = RewardIcon::Heart;
    } else if (!adPack.items.empty()) {
        text = fmt::format("{}", adPack.AmountAt(0));
        shown = IconOfItem(adPack.items[0]).value_or(RewardIcon::Gem);
    }
    if (content) content->SetText(text);
    if (icon) icon->sprite = itemIcons[std::size_t(shown)];
    ShowStatus();
}

Async AdRewardElement::ShowStatus() {
    // Longer than the 34 ms that the panel waits before its daily test, so when both are enabled
    // together the stamps of an earlier day are normally gone before this first drawing.
    co_await Milliseconds{STATUS_DELAY_MS};
    UpdateStatus();
}

void AdRewardElement::UpdateStatus() {
    const bool done = StampOf(adPack.id) > 0;
    if (tickIcon) tickIcon->SetActive(done);
    if (mask) mask->SetActive(done);
    if (checkPointImage) checkPointImage->sprite = checkPointSprites[done ? 1 : 0];
    // Steps are earned from the front, so the count of earned ones is also the index of the next.
    // With 3 earned, index 3 glows, the fourth step; with all 20 earned, none does.
    if (effect) effect->SetActive(EarnedCount(packs) == index);
}

// The ladder

Packs FreeGemAdPanel::ReadLadder() {
    const auto hosted = FirebaseServiceController::Find();
    return ReadLadder(hosted ? hosted->GetAdRewardsData() : std::nullopt);
}

Packs FreeGemAdPanel::ReadLadder(const std::optional<std::string>& remote) {
    // Without a usable document the result holds no packs, so callers have to test for an empty
    // ladder before they take its front or back.
    return ReadDocument<Packs>("ad_rewards", remote, CheckLadder).value_or(Packs{});
}

float FreeGemAdPanel::FillFor(int videos) {
    // No video gives 0.0037, one gives about 0.056 and 18 give about 0.945. From 19 on the bar is
    // simply full.
    return videos > STEPS - 2 ? 1.f : float(videos) * FILL_PER_VIDEO + FILL_START;
}

void FreeGemAdPanel::OnEnable() {
    // The panel is entered again after it has been left, and Leave does not clear its flag; left
    // set, it would keep both the watch and the close button dead.
    isLeaving = false;
    isWatching = false;
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
    InitPanel();
}

void FreeGemAdPanel::InitPanel() {
    Init();
}

Async FreeGemAdPanel::Init() {
    co_await Milliseconds{INIT_DELAY_MS};
    const Packs ladder = ReadLadder();
    if (ladder.packs.empty()) co_return;

    const float first = AdRewardElement::StampOf(ladder.packs.front().id);
    const bool sameDay = Utils::ConvertFromUnixTime(first).Day() == Time::Local().Day();
    if (sameDay) {
        count = AdRewardElement::EarnedCount(ladder);
    } else {
        // The stamps go before the steps are redrawn, since UpdateStatus reads them back.
        for (const Pack& pack : ladder.packs) AdRewardElement::SetStamp(pack.id, AdRewardElement::NOT_EARNED);
        count = 0;
        for (const Ref<AdRewardElement>& step : elements) {
            if (step) step->UpdateStatus();
        }
    }
    // On a new day as on the same one: the button offers a video while steps remain and one is ready.
    const Ref<AdsController> ads = AdsController::Instance();
    // Enabling the button is also what lets OnClickFreeGem through, as it asks the button and not
    // the count.
    if (count < STEPS && ads && ads->IsRewardVideoAdsReady()) {
        EnableButton(watchAdsBtn.get());
        FirebaseServiceController::TrackAdShow(adsName);
    } else {
        DisableButton(watchAdsBtn.get());
    }
    CheckActiveDescription(count >= STEPS);

    // The state may have stopped running during the delay, and then no routine is started on it.
    if (!running()) co_return;
    Start(ScrollToNewest());
    // The marker is hidden at 0, where nothing has been reached, and from 19 on, where the bar is
    // full.
    if (skeleton) skeleton->SetActive(count >= 1 && count <= STEPS - 2);
    if (countText) countText->SetText(fmt::format("{}/{}", count, STEPS));
    const float fill = FillFor(count);
    if (progressBar) progressBar->fillAmount = fill;
    if (skeleton && count <= STEPS - 2) {
        // With one video the marker sits about 246 units from the bar's left end: (0.056 - 0.005)
        // * 4825.
        Box::Of(*skeleton).CenteredOn(Anchor::LEFT, {(fill - MARKER_OFFSET) * MARKER_SPAN, MARKER_Y});
    }
    Start(CountDown());
}

Routine FreeGemAdPanel::ScrollToNewest() {
    if (!items) co_return;
    // The list reaches its end at 15 videos already; 3 videos give 0.2.
    const float target = std::clamp(float(count) / 15.f, 0.f, 1.f);
    for (float at = items->NormalizedPosition().x; std::abs(at - target) > 0.02f;) {
        const float step = Time::Delta();
        // Moves by the frame's time, so the whole list would take one second, and the limits keep
        // a long frame from overshooting the target.
        items->SetHorizontalPosition(at < target ? std::min(at + step, target) : std::max(at - step, target));
        co_await NextFrame{};
        // The position is read back, not assumed, to notice a list that does not move. A frame of
        // zero length proves nothing, hence the test of the step.
        const float now = items->NormalizedPosition().x;
        // A list too short to scroll stays where it is.
        if (now == at && step > 0) break;
        at = now;
    }
    items->SetHorizontalPosition(target);
}

Routine FreeGemAdPanel::CountDown() {
    for (;;) {
        // Worked out anew from the clock each turn, so late wake-ups do not add up.
        const auto left = float(std::floor(SecondsToMidnight()));
        if (countDownText) {
            countDownText->SetText(fmt::format("{:02}:{:02}:{:02}", Utils::GetHours(left), Utils::GetMinutes(left),
                                               Utils::GetSeconds(left)));
        }
        co_await RealSeconds{1};
    }
}

void FreeGemAdPanel::OnClickFreeGem() {
    if (isLeaving || isWatching || !IsButtonEnabled(watchAdsBtn.get())) return;
    const Ref<AdsController> ads = AdsController::Instance();
    if (!ads) return Log::Warning("No ad manager: the free-gem video cannot be shown");
    // One video at a time: a second tap while it plays asks for nothing more.
    isWatching = true;
    // The video can outlast the panel, so both callbacks test this reference before they touch it.
    const Ref<FreeGemAdPanel> self = this;
    ads->ShowVideoReward(
        [self] {
            if (self) self->OnEarnReward();
        },
        [self] {
            if (!self) return;
            self->isWatching = false;
            self->OnUserCloseAds();
        });
}

void FreeGemAdPanel::OnEarnReward() {
    isWatching = false;
    if (running()) Start(EarnReward());
}

Routine FreeGemAdPanel::EarnReward() {
    co_await Seconds{EARN_DELAY_SECONDS};
    // The mission and the ad controller hear of the video before the ladder is read, so it counts
    // for them even if no ladder can be had.
    Announce(YarroMessageType::OnProgressingMission, {MissionId::FREE_GEM_AD, 1});
    if (const Ref<AdsController> ads = AdsController::Instance()) ads->OnWatchAdsCompleted(adsName);

    const Packs ladder = ReadLadder();
    if (ladder.packs.empty()) co_return;
    // Taking the first unearned pack in ladder order keeps the earned steps an unbroken run from
    // the front, which the glow and the bar rely on.
    const auto unearned =
        std::ranges::find_if(ladder.packs, [](const Pack& pack) { return AdRewardElement::StampOf(pack.id) < 0; });
    const Pack step = unearned != ladder.packs.end() ? *unearned : ladder.packs.back();

    const Ref<FreeGemAdPanel> self = this;
    // The claim comes after this routine has ended, so the callback carries its own copy of the
    // id.
    const std::string stepId = step.id;
    RewardPanel::Spawn(
        rewardTemplate ? rewardTemplate : Template(RewardPanelTemplate), step, false,
        [self, stepId] {
            // The step is earned by the claim, whether or not the ladder is still open by then.
            AdRewardElement::SetStamp(stepId, AdRewardElement::StampFor(Utils::Now()));
            if (!self) return;
            // All steps are redrawn, not just the earned one, because the glow moves on to the
            // next.
            for (const Ref<AdRewardElement>& element : self->elements) {
                if (element) element->UpdateStatus();
            }
            self->InitPanel();
        },
        true, false, "x2Lobby", 2);
}

void FreeGemAdPanel::EnableButton(Object* button) {
    if (button) SetLook(*button, true);
}

void FreeGemAdPanel::DisableButton(Object* button) {
    if (button) SetLook(*button, false);
}

bool FreeGemAdPanel::IsButtonEnabled(const Object* button) {
    if (!button) return false;
    // The effect's flag decides when there is one; the plain button is asked only without it.
    if (const auto* effect = button->GetInChildren<ButtonEffect>()) return effect->IsEnable;
    const auto* tap = button->Get<Button>();
    return tap && tap->interactable;
}

void FreeGemAdPanel::CheckActiveDescription(bool isFinished) {
    if (normalDes) normalDes->SetActive(!isFinished);
    if (finishDes) finishDes->SetActive(isFinished);
}

void FreeGemAdPanel::OnClickClose() {
    if (isLeaving) return;
    isLeaving = true;
    Start(Leave());
}

Routine FreeGemAdPanel::Leave() {
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    // Gives the closing animation its time before the state changes; meanwhile the flag set by
    // OnClickClose turns further taps away.
    co_await Milliseconds{CLOSE_MS};
    machine().ChangeState(0);
}

// The starter gift

void FreeGemPack::OnCreate() {
    object().SetActive(Prefs().GetInt(CLAIMED_KEY) == 0);
}

void FreeGemPack::OnClickClaim() {
    // Once only: a second tap finds the gift claimed.
    if (Prefs().GetInt(CLAIMED_KEY) != 0) return;
    Pack gift;
    gift.id = "free_gem_starter";
    gift.gem = GEMS;
    object().SetActive(false);
    // Recorded before the reward panel opens, so the gift is spent by the tap itself. A ladder
    // step, by contrast, waits for the claim, which is why no callback is passed here.
    Prefs().SetInt(CLAIMED_KEY, 1);
    RewardPanel::Spawn(rewardPanelTemplate ? rewardPanelTemplate : Template(RewardPanelTemplate), gift, false, {}, true,
                       false, "default", 2);
}

}  // namespace corvessa
