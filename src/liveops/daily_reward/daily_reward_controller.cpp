/*
 * Runs the daily reward popup and the day cells in it. A claim goes through DelayClose, which
 * stores the new count, cycle day and date, then waits for the popup to close and gives the pack
 * to a reward panel. When that panel closes, CheckGetBonus30Day either ends the popup or pays the
 * bonus through a second panel first. Progress lives in three preference values, which the cells
 * and the popup read afresh when enabled. A count of -1 means that the bonus has been given, and
 * counting stops there.
 */
#include "liveops/daily_reward/daily_reward_controller.h"

#include <algorithm>
#include <string>

#include "core/audio/audio_controller.h"
#include "core/config/document.h"
#include "core/config/skin_data_controller.h"
#include "core/save/data_controller.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "liveops/rewards/credit_pack.h"
#include "liveops/rewards/reward_icon.h"
#include "liveops/rewards/reward_panel.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {
namespace {

// Requires at least eight packs, as BONUS_PACK is index 7. DelayClose indexes the packs without a
// check of its own and relies on this.
void CheckRewards(const Packs& document) {
    CheckPacks(document);
    Require(document.packs.size() > std::size_t(DailyRewardController::BONUS_PACK),
            "there must be {} day packs and the bonus", DailyRewardController::CYCLE_DAYS);
}

// Clamped to 0 to 6 so that a damaged preference still names a day pack: a stored 9 reads as 6.
int Progress() {
    return std::clamp(Prefs().GetInt(DailyRewardController::DAILY_REWARD_PROGRESS, 0), 0,
                      DailyRewardController::CYCLE_DAYS - 1);
}

// Gives -1 when no day has been stored yet.
int LastDay() {
    return Prefs().GetInt(DailyRewardController::LAST_REWARD_DAY, -1);
}

// Stops at the largest int instead of overflowing, and tests before multiplying because signed
// overflow is undefined. For example, 1,500,000,000 becomes 2,147,483,647.
int Doubled(int amount) {
    return amount > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : amount * 2;
}

void AddBonusSkin() {
    DataController& data = *DataController::Instance();
    // Also at exactly 30: the skin may have come another way, and the list holds each skin once.
    if (std::ranges::find(data.gameData.skins, DailyRewardController::BONUS_SKIN) != data.gameData.skins.end()) return;
    // Goes through the skin controller when there is one; otherwise the skin is written straight
    // into the save's list.
    if (const auto skins = SkinDataController::Find()) {
        skins->UnlockUseSkin(DailyRewardController::BONUS_SKIN);
    } else {
        data.gameData.skins.push_back(DailyRewardController::BONUS_SKIN);
    }
}

}  // namespace

// The cell

void DailyRewardElement::Refresh() {
    const auto rewards = DailyRewardController::ReadRewards();
    // Without a readable document or a valid index the cell stays as it was.
    if (!rewards || index < 0 || index >= int(rewards->packs.size())) return;
    const Pack& pack = rewards->packs[std::size_t(index)];

    // The order sets the priority when slots run short: gems, coins, hearts, items, then the skin.
    // With three slots, a pack of gems, coins and two items loses its second item.
    std::vector<std::pair<std::string, RewardIcon>> entries;
    if (pack.gem > 0) entries.emplace_back("x" + std::to_string(pack.gem), RewardIcon::Gem);
    if (pack.coin > 0) entries.emplace_back("x" + std::to_string(pack.coin), RewardIcon::Coin);
    if (pack.unlimitedHeartTime > 0) {
        // Whole minutes, rounded down: 1800 shows as "30m" and 90 as "1m".
        entries.emplace_back(std::to_string(pack.unlimitedHeartTime / 60) + "m", RewardIcon::Heart);
    }
    for (std::size_t item = 0; item < pack.items.size(); ++item) {
        // An item without an icon is skipped and takes up no slot.
        if (const auto icon = IconOfItem(pack.items[item])) {
            entries.emplace_back("x" + std::to_string(pack.AmountAt(item)), *icon);
        }
    }
    // Two skins in a pack still make one entry.
    if (pack.skin1 || pack.skin2) {
        entries.emplace_back(Tr("premium_skin", "Premium Skin").str(), RewardIcon::PremiumSkin);
    }

    const std::size_t slots = std::min(contents.size(), icons.size());
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const bool used = slot < entries.size();
        // Set both ways, because a refresh may find a slot still shown or hidden from the time
        // before.
        if (contents[slot]) contents[slot]->object().SetActive(used);
        if (icons[slot]) icons[slot]->object().SetActive(used);
        if (!used) continue;
        if (contents[slot]) contents[slot]->SetText(entries[slot].first);
        const std::size_t icon = std::size_t(entries[slot].second);
        if (icons[slot] && icon < itemIcons.size()) icons[slot]->sprite = itemIcons[icon];
    }

    // Progress is the index of the next day to take. At 3, cells 0 to 2 are ticked and cell 3
    // glows; after the seventh claim it wraps to 0 and no cell is ticked.
    const int progress = Progress();
    if (tickIcon) tickIcon->SetActive(index < progress);
    const bool isToday = index == progress;
    for (const Ref<Object>& effect : effects) {
        if (effect) effect->SetActive(isToday);
    }
}

// The popup

bool DailyRewardController::ShouldOpenDailyReward() {
    const auto data = DataController::Find();
    if (!data) return false;
    const LevelState* level = data->gameData.GetLevel(1, UNLOCK_LEVEL);
    // The days are compared for inequality, not order, so the popup also opens when the day number
    // drops from 365 to 1 at New Year.
    return level && level->level == 1 && LastDay() != Today();
}

DailyRewardController& DailyRewardController::Spawn(const Template& view) {
    return Instantiate(view).Need<DailyRewardController>();
}

std::optional<Packs> DailyRewardController::ReadRewards() {
    return ReadBuiltInDocument<Packs>(DOCUMENT, CheckRewards);
}

int DailyRewardController::Today() {
    return Time::Local().DayOfYear();
}

int DailyRewardController::countReward() {
    return Prefs().GetInt(COUNT_REWARD, 0);
}

void DailyRewardController::SetCountReward(int count) {
    Prefs().SetInt(COUNT_REWARD, count);
}

// Skins are left as they are. The pack is changed in place, so the caller passes a copy it owns.
Pack& DailyRewardController::getX2Pack(Pack& pack) {
    pack.gem = Doubled(pack.gem);
    pack.coin = Doubled(pack.coin);
    pack.unlimitedHeartTime = Doubled(pack.unlimitedHeartTime);
    for (int& amount : pack.amounts) amount = Doubled(amount);
    return pack;
}

void DailyRewardController::OnCreate() {
    // UpdateBonusBar does nothing for a count of 0 or -1, so the bar has to start empty here.
    if (maskBonusBar) maskBonusBar->fillAmount = 0;
}

void DailyRewardController::OnEnable() {
    SetButtons(true);
    const int count = countReward();
    UpdateBonusBar(count);
    // A count of -1 swaps the bonus view for the default one.
    if (popUpBonus) popUpBonus->SetActive(count != -1);
    if (popUpDefault) popUpDefault->SetActive(count == -1);
    if (txtCountDayBonus) {
        txtCountDayBonus->SetText(count < 0 ? "30/30" : std::to_string(count) + "/" + std::to_string(BONUS_CLAIMS));
    }
    Popup::OnEnable();
    // The first opening stores yesterday in place of -1, which leaves today's claim open.
    if (LastDay() == -1) Prefs().SetInt(LAST_REWARD_DAY, Today() - 1);
    if (const auto audio = AudioController::Find(); audio && openClip) audio->PlaySfx(openClip);
    barMode.Enter("EmptyState");
}

void DailyRewardController::OnDestroy() {
    barMode.Leave();
}

void DailyRewardController::OnAppQuit() {
    // The claim is stored before its reward panel comes; a quit in between still pays the day.
    if (pendingReward) {
        CreditPack(*pendingReward);
        pendingReward.reset();
    }
}

void DailyRewardController::SetButtons(bool shown) {
    if (buttonClaim) buttonClaim->SetActive(shown);
    if (buttonX2) buttonX2->SetActive(shown);
}

void DailyRewardController::UpdateBonusBar(int _countDay) {
    if (_countDay <= 0) return;
    // A fill still running is stopped first, or two routines would write to the same bar. Twelve
    // claims fill it to 0.4, and counts above 30 stop at full.
    barRoutine.Stop();
    barRoutine = Start(AnimUpdateBar(0, std::min(1.f, float(_countDay) / BONUS_CLAIMS)));
}

// Takes about half a second whatever the distance, since `t` grows by 2 per second. At 1 std::lerp
// returns exactly `to`, which ends the loop. If `from` is not below `to`, the bar is not touched.
Routine DailyRewardController::AnimUpdateBar(float from, float to) {
    float fill = from;
    float t = 0;
    while (fill < to) {
        fill = std::lerp(from, to, std::clamp(t, 0.f, 1.f));
        if (maskBonusBar) maskBonusBar->fillAmount = fill;
        const float step = Time::Delta();
        t += 2 * step;
        co_await Seconds{step};
    }
}

void DailyRewardController::Leave() {
    Destroy(object());
}

void DailyRewardController::OnClickClaim() {
    if (isClaiming) return;
    // Today's pack is already taken, so the tap just closes the popup.
    if (LastDay() == Today()) return Leave();
    isClaiming = true;
    if (!FirebaseServiceController::IsTestDevice()) {
        FirebaseServiceController::LogEvent("lucky_wheel", {{"wheel_action", std::string("freespin_reward")}});
    }
    Start(DelayClose(false));
    SetButtons(false);
}

void DailyRewardController::OnclickClaimX2() {
    if (isClaiming) return;
    if (LastDay() == Today()) return Leave();
    const Ref<AdsController> ads = AdsController::Instance();
    if (!ads) return Log::Warning("No ad manager: the doubled daily reward cannot be offered");
    // The popup may be gone by the time the video ends, so the callback holds a reference it can
    // test. `isClaiming` is not set until then, which leaves both buttons usable if the video
    // gives no reward.
    const Ref<DailyRewardController> self = this;
    ads->ShowVideoReward([self] {
        // The video may end after the plain claim was taken in the meantime.
        if (!self || self->isClaiming || LastDay() == Today()) return;
        self->isClaiming = true;
        self->SetButtons(false);
        self->Start(self->DelayClose(true));
    });
}

// Stores the claim before it reads or pays anything, so today's pack cannot be claimed twice. A
// count of -1 is left alone, as the bonus has been paid.
Routine DailyRewardController::DelayClose(bool isX2) {
    int count = countReward();
    if (count >= 0) {
        count += isX2 ? 2 : 1;
        SetCountReward(count);
    }
    const int day = Progress();
    // Day 6 is followed by day 0.
    Prefs().SetInt(DAILY_REWARD_PROGRESS, (day + 1) % CYCLE_DAYS);
    Prefs().SetInt(LAST_REWARD_DAY, Today());

    auto rewards = ReadRewards();
    if (!rewards) {
        Log::Error("The daily rewards cannot be read: today's claim gives nothing");
        Leave();
        co_return;
    }
    Pack pack = rewards->packs[std::size_t(day)];
    if (isX2) getX2Pack(pack);
    // Set before the first wait: from here until a panel has the pack, OnAppQuit would credit it.
    pendingReward = pack;

    // A doubled claim adds two and can step over 30, from 29 to 31, so the test is not for
    // equality. With the bonus due, the popup stays up for the bar animation and
    // CheckGetBonus30Day plays its closing later.
    if (count >= BONUS_CLAIMS) {
        AddBonusSkin();
    } else {
        animator().Play("Disappear");
        barMode.Leave();
    }
    co_await RealSeconds{Popup::CLOSE_SECONDS};

    if (count != BONUS_CLAIMS) {
        for (const Ref<DailyRewardElement>& element : elements) {
            if (element) element->object().SetActive(false);
        }
    }
    // Copied now and captured by value, because this routine and its `rewards` are gone when the
    // panel closes.
    const Pack bonus = rewards->packs[std::size_t(BONUS_PACK)];
    const Ref<DailyRewardController> self = this;
    // The flag is true for the last day of the cycle, index 6.
    ShowReward(pack, day == CYCLE_DAYS - 1, [self, bonus] {
        if (self) self->Start(self->CheckGetBonus30Day(bonus));
    });
}

// Takes the pack by value: a reference parameter could dangle once the routine has been suspended.
Routine DailyRewardController::CheckGetBonus30Day(Pack pack) {
    // Also true for -1, so after the bonus has been given, later claims end here.
    if (countReward() < BONUS_CLAIMS) {
        Leave();
        co_return;
    }
    barRoutine.Stop();
    // Replays the bar from empty to full, which fits within the one-second wait before the text
    // changes.
    barRoutine = Start(AnimUpdateBar(0, 1));
    co_await Seconds{1};
    if (txtCountDayBonus) txtCountDayBonus->SetText("30/30");
    co_await Seconds{0.5};
    animator().Play("Disappear");
    barMode.Leave();
    co_await Seconds{Popup::CLOSE_SECONDS};
    // The bonus is counted as given once a reward panel holds it, which credits it even at a quit before the claim:
    // a count still at 30 would give it again with the next day's claim.
    SetCountReward(-1);
    const Ref<DailyRewardController> self = this;
    ShowReward(pack, true, [self] {
        if (self) self->Leave();
    });
}

void DailyRewardController::ShowReward(const Pack& pack, bool shouldPlayReward, std::function<void()> onClose) {
    RewardPanel::Spawn(rewardPanelTemplate, pack, shouldPlayReward, std::move(onClose), true, true,
                       std::string(ADS_NAME), REWARD_SKIN);
    // The panel has the pack now; clearing this keeps OnAppQuit from crediting it a second time.
    pendingReward.reset();
}

}  // namespace corvessa
