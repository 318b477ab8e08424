/*
 * Decides when each timed offer may appear, which pack the player gets and how long it lasts. On
 * enabling, the lobby controllers read the player class or the starter step, and the stamps they
 * write under the first-showing key are the ones the popups later count from. Clicks and silent
 * spawns go through SpawnOfferPopup, the silent ones after a cooldown kept in the preferences.
 * Progress offers differ: each belongs to a ProgressSale in the save data, which is removed when
 * it expires or is bought.
 */
#include "liveops/offers/timed_offers.h"

#include <algorithm>

#include "core/config/level_data_controller.h"
#include "core/config/player_classify_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "liveops/offers/pack_controller.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "online/ads/ads_controller.h"

namespace corvessa {
namespace {

double GetStamp(std::string_view key, double fallback) {
    return PackController::GetStamp(key, fallback);
}
void SetStamp(std::string_view key, double stamp) {
    PackController::SetStamp(key, stamp);
}

int PlayerClass() {
    const auto classes = PlayerClassifyController::Find();
    // Without the classifier the player counts as class 0.
    return classes ? classes->GetPlayerClassifyLevel() : 0;
}

float LifeTimeOf(std::string_view packId) {
    const auto catalogue = IAPPackController::Find();
    const Pack* pack = catalogue ? catalogue->GetPackById(packId) : nullptr;
    if (!pack) Log::Error("The pack catalogue has no offer \"{}\"", packId);
    // An unknown pack has a lifetime of 0, so its offer counts as over from the start.
    return pack ? pack->lifeTime : 0;
}

/// The entry at `index`, or null with an error, for a class that has no popup.
const Template* At(const std::vector<Template>& templates, int index) {
    // The negative side matters as well: the daily and weekend offers subtract FIRST_CLASS from
    // the player class, which goes below 0 for a lower class.
    if (index < 0 || index >= int(templates.size())) {
        Log::Error("No offer popup at position {}", index);
        return nullptr;
    }
    return &templates[std::size_t(index)];
}

std::string IdAt(const std::vector<std::string>& ids, int index) {
    // The empty id tells the silent spawns that there is no offer for this class, so they stop
    // before writing a cooldown.
    return index >= 0 && index < int(ids.size()) ? ids[std::size_t(index)] : std::string{};
}

PackController* SpawnAt(const std::vector<Template>& templates, int index, OfferClose onClose) {
    const Template* templ = At(templates, index);
    if (!templ) {
        // The callback runs even though nothing opened, so a caller that waits for the popup to
        // close can go on.
        if (onClose) onClose();
        return nullptr;
    }
    return SpawnOfferPopup(*templ, std::move(onClose));
}

void StampFirstSpawn(const std::vector<std::string>& ids, double stamp) {
    // Writes the key that a popup without a suffix reads in OnFirstFrame. The popup then finds a
    // stamp and counts its lifetime from that time, not from its own opening.
    for (const std::string& id : ids) SetStamp(id + std::string(PackController::FIRST_SPAWN), stamp);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsWeekday(const DateTime& day) {
    return day.DayOfWeek() >= 1 && day.DayOfWeek() <= 5;
}

}  // namespace

PackController* SpawnOfferPopup(const Template& templ, OfferClose onClose) {
    // Every way of failing here calls onClose once and returns null, so the caller can treat it
    // like a popup that closed straight away.
    if (!templ) {
        Log::Error("An offer has no popup to open");
        if (onClose) onClose();
        return nullptr;
    }
    Object& made = Instantiate(templ);
    auto* popup = made.Get<PackController>();
    if (!popup) {
        Log::Error("The offer popup \"{}\" has no pack controller", made.name);
        // The instance is already in the scene by now and has no controller to close it, so it is
        // removed here.
        Destroy(made);
        if (onClose) onClose();
        return nullptr;
    }
    if (onClose) popup->onClose.Add(*popup, [onClose = std::move(onClose)] { onClose(); });
    return popup;
}

bool TakeCooldown(const std::string& key, double cooldown, double fallback) {
    const double now = Utils::Now();
    // A refusal leaves the stamp alone, so asking often does not push the next turn away. With a
    // cooldown of 3600 and a stamp of 1000, 4600 is still refused and 4601 passes and becomes the
    // new stamp.
    if (now - GetStamp(key, fallback) <= cooldown) return false;
    SetStamp(key, now);
    return true;
}

// The flash offer

bool FlashPackController::IsUnlocked() {
    GameData& record = DataController::Instance()->gameData;
    const BoostState* moveSpeed = record.GetBoost(1000000);
    const BoostState* workSpeed = record.GetBoost(2000000);
    // A boost without a record counts as used up. Holding two or more of either one keeps the
    // offer locked.
    return record.lostCount >= LOSSES && (!moveSpeed || moveSpeed->quantity <= 1) &&
           (!workSpeed || workSpeed->quantity < 2);
}

void FlashPackController::OnEnable() {
    // Read before the unlock check, because OnClickPack picks its template by this class whether
    // or not the offer is unlocked.
    playerLevel = PlayerClass();
    if (!IsUnlocked()) return;
    timeStamp = PackController::StartOfToday();
    // Every class's pack gets today's midnight as its start, so the lifetime runs from the start
    // of the day however late the player comes in.
    StampFirstSpawn(packIds, timeStamp);
}

PackController* FlashPackController::OnClickPack(OfferClose onClose) {
    return SpawnAt(packTemplates, playerLevel, std::move(onClose));
}

PackController* FlashPackController::SilentSpawn(OfferClose onClose) {
    const std::string id = IdAt(packIds, playerLevel);
    // The order matters: TakeCooldown writes its stamp when it passes, so the id is checked first.
    // The cooldown is spent before the popup is made.
    if (!id.empty() && TakeCooldown(id + "_timestamp", COOLDOWN)) return OnClickPack(std::move(onClose));
    if (onClose) onClose();
    return nullptr;
}

// The daily offer

bool DailyPackController::IsUnlocked() const {
    return AdsController::HasBoughtAnyPack() && IsWeekday(Time::Local()) && playerLevel >= FIRST_CLASS && !hasBought;
}

void DailyPackController::CheckForBought() {
    const int today = Time::Local().DayOfYear();
    for (const std::string& id : packIds) {
        // -1 matches no day of the year, so a pack that was never bought does not count.
        if (Prefs().GetInt(id + "_bought_time_stamp", -1) == today) {
            hasBought = true;
            break;
        }
    }
    ShowIcon(IsUnlocked());
}

void DailyPackController::ShowIcon(bool shown) {
    Show(icon, shown);
    // Hiding the icon ends its countdown, but showing it starts none: only OnEnable does that.
    if (!shown) countDown.Stop();
}

void DailyPackController::OnEnable() {
    playerLevel = PlayerClass();
    // Needs playerLevel from the line above, since it shows or hides the icon by IsUnlocked. It
    // also settles hasBought for the check below.
    CheckForBought();
    Subscribe(*this, {YarroMessageType::OnDataChange});
    if (!IsUnlocked()) return;
    timeStamp = PackController::StartOfToday();
    StampFirstSpawn(packIds, timeStamp);
    // Stops a countdown left from an earlier enabling, so that two routines never write the same
    // label.
    countDown.Stop();
    countDown = Start(CountDown());
}

void DailyPackController::OnDisable() {
    Unsubscribe(*this);
    countDown.Stop();
}

void DailyPackController::Handle(const Message& message) {
    // Only a visible icon is checked again, so a change of data can hide the offer but does not
    // bring a hidden one back.
    if (message.type == YarroMessageType::OnDataChange && icon && icon->activeSelf()) CheckForBought();
}

Routine DailyPackController::CountDown() {
    // Tonight's midnight, once: the icon goes at it and comes back at the next entry of a weekday.
    const double midnight = PackController::StartOfTomorrow();
    double left = midnight - Utils::Now();
    while (left > 0) {
        left = midnight - Utils::Now();
        if (countDownText) countDownText->SetText(PackController::FormatLeft(left));
        co_await RealSeconds{1};
    }
    Show(icon, false);
}

PackController* DailyPackController::OnClickPack(OfferClose onClose) {
    // The first template belongs to FIRST_CLASS, so a player two classes above it gets the one at
    // position 2.
    return SpawnAt(packTemplates, playerLevel - FIRST_CLASS, std::move(onClose));
}

PackController* DailyPackController::SilentSpawn(OfferClose onClose) {
    const std::string id = IdAt(packIds, playerLevel - FIRST_CLASS);
    if (!id.empty() && TakeCooldown(id + "_timestamp", COOLDOWN)) return OnClickPack(std::move(onClose));
    if (onClose) onClose();
    return nullptr;
}

// The weekend offer

void WeekendPackController::OnEnable() {
    playerLevel = PlayerClass();
    Show(icon, false);
}

PackController* WeekendPackController::OnClickPack(OfferClose onClose) {
    return SpawnAt(packTemplates, playerLevel - FIRST_CLASS, std::move(onClose));
}

PackController* WeekendPackController::SilentSpawnPack(OfferClose onClose) {
    const std::string id = IdAt(packIds, playerLevel - FIRST_CLASS);
    if (!id.empty() && TakeCooldown(id + "_timestamp", COOLDOWN)) return OnClickPack(std::move(onClose));
    if (onClose) onClose();
    return nullptr;
}

DateTime WeekendPackController::GetLatestSaturday() {
    const DateTime today = Time::Local().At(0);
    // DayOfWeek is 0 on Sunday and 6 on Saturday.
    return today.AddDays(-((today.DayOfWeek() + 1) % 7));
}

// The starter offer

const std::vector<std::string>& StarterPackController::packIds() {
    // The order is the order of the steps: packIndex picks the id here and also the popup template
    // and the title.
    static const std::vector<std::string> ids{"starter_1", "starter_2", "starter_3"};
    return ids;
}

bool StarterPackController::IsUnlocked() {
    const auto levels = LevelDataController::Find();
    const LevelData* next = levels ? levels->GetLatestLevel() : nullptr;
    if (!next) return false;
    // From chapter 2 on the level number no longer matters; in chapter 1 the next level has to be
    // past UNLOCK_LEVEL.
    const bool farEnough = next->chapter > 1 || (next->chapter == 1 && next->id > UNLOCK_LEVEL);
    return farEnough && !AdsController::HasBoughtAnyPack();
}

bool StarterPackController::Shown() const {
    return icon && icon->activeSelf();
}

void StarterPackController::CheckCondition() {
    // This only ever hides the icon. OnEnable shows it first and then calls this to take it back
    // if the offer is locked.
    if (!IsUnlocked()) {
        Show(icon, false);
        countDownRoutine.Stop();
    }
}

void StarterPackController::OnEnable() {
    Show(icon, true);
    CheckCondition();
    Subscribe(*this, {YarroMessageType::OnDataChange});

    const double now = Utils::Now();
    int index = 0;
    // Finds the first step with time left. A step's clock starts only when the walk reaches it, so
    // later steps stay unstamped. With a lifetime of 86400 and a stamp of 100000, at 150000 the
    // first step has 36400 left and the walk stops; at 200000 it is over, and the second step is
    // stamped with 200000.
    for (; index < STEPS; ++index) {
        currentPackId = packIds()[std::size_t(index)];
        packLifeTime = LifeTimeOf(currentPackId);
        const std::string key = currentPackId + std::string(PackController::FIRST_SPAWN);
        timeStamp = GetStamp(key, -1);
        if (timeStamp == -1) {
            timeStamp = now;
            SetStamp(key, timeStamp);
        }
        if (std::max(0.0, packLifeTime + timeStamp - now) > 0) break;
    }
    // The walk ends with index equal to STEPS when no step has time left, so the index is pulled
    // back to the last one.
    packIndex = std::min(index, STEPS - 1);
    if (index >= STEPS) {
        // Every step is over: the last stays current, with its own stamp.
        currentPackId = packIds()[std::size_t(packIndex)];
        packLifeTime = LifeTimeOf(currentPackId);
        timeStamp = GetStamp(currentPackId + std::string(PackController::FIRST_SPAWN), -1);
    }
    for (std::size_t title = 0; title < tittles.size(); ++title) Show(tittles[title], int(title) == packIndex);

    countDownRoutine.Stop();
    // The last step shows no clock and its icon does not expire, although SilentSpawnPack still
    // stops opening it by itself once its lifetime is over.
    if (packIndex == STEPS - 1) {
        if (countDown) countDown->SetText(Tr("unlimited", "Unlimited"));
    } else if (Shown()) {
        countDownRoutine = Start(CountDown());
    }
}

void StarterPackController::OnDisable() {
    Unsubscribe(*this);
    countDownRoutine.Stop();
}

void StarterPackController::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnDataChange && Shown()) CheckCondition();
}

Routine StarterPackController::CountDown() {
    double left = packLifeTime + timeStamp - Utils::Now();
    while (true) {
        if (left <= 0) {
            // The next step does not follow at once: OnEnable is where packIndex moves on.
            Show(icon, false);
            co_return;
        }
        left = packLifeTime + timeStamp - Utils::Now();
        if (countDown) countDown->SetText(PackController::FormatLeft(left));
        // Checked every second as well as on messages, so the icon also goes when the conditions
        // change without one.
        CheckCondition();
        // Game time: the countdown stands still while the game does.
        co_await Seconds{1};
    }
}

PackController* StarterPackController::OnClick() {
    if (packIndex < 0 || packIndex >= STEPS) return nullptr;
    const std::string key = packIds()[std::size_t(packIndex)] + std::string(PackController::FIRST_SPAWN);
    // After any purchase, only a step that already has its first-showing stamp can still be
    // opened.
    if (AdsController::HasBoughtAnyPack() && GetStamp(key, -1) < 0) return nullptr;
    return SpawnAt(packsTemplate, packIndex, nullptr);
}

bool StarterPackController::HasReachLimitSpawnCount() const {
    if (packIndex < 0 || packIndex >= STEPS) return true;
    return Prefs().GetInt(packIds()[std::size_t(packIndex)] + "_spawn", 0) > SPAWN_LIMIT;
}

bool StarterPackController::HasCoolDownRefresh() const {
    if (packIndex < 0 || packIndex >= STEPS) return false;
    // A missing stamp reads as 0, long past, so the first silent spawn does not have to wait.
    return Utils::Now() - GetStamp(packIds()[std::size_t(packIndex)] + "_timestamp", 0) > COOLDOWN;
}

PackController* StarterPackController::SilentSpawnPack(OfferClose onClose) {
    const bool inRange = packIndex >= 0 && packIndex < STEPS;
    const std::string id = inRange ? packIds()[std::size_t(packIndex)] : std::string{};
    // Every condition is checked before anything is written, so a refused spawn uses up neither
    // the count nor the cooldown. The lifetime is tested for the last step alone, because the
    // earlier ones have a countdown that hides their icon.
    const bool due = inRange && !HasReachLimitSpawnCount() && HasCoolDownRefresh() &&
                     !AdsController::HasBoughtAnyPack() &&
                     GetStamp(id + std::string(PackController::FIRST_SPAWN), -1) >= 0 &&
                     (packIndex != STEPS - 1 || Utils::Now() - timeStamp <= packLifeTime);
    if (!due) {
        if (onClose) onClose();
        return nullptr;
    }
    Prefs().SetInt(id + "_spawn", Prefs().GetInt(id + "_spawn", 0) + 1);
    SetStamp(id + "_timestamp", Utils::Now());
    return SpawnAt(packsTemplate, packIndex, std::move(onClose));
}

// The progress offers

ProgressSale NewProgressSale(int hotel) {
    ProgressSale sale;
    // Keeps the class inside `packs`: one past the end takes the last entry.
    const int playerClass = std::clamp(PlayerClass(), 0, int(sale.packs.size()) - 1);
    // The entries of `packs` count from 1 and iapType from 0, so an entry of 3 becomes 2 and opens
    // progress_2.
    sale.iapType = sale.packs[std::size_t(playerClass)] - 1;
    sale.hotel = hotel;
    sale.timeStamp = Utils::Now();
    return sale;
}

Phrase ProgressPackController::Title(int hotel) {
    // Hotels count from 1, so hotel 1 has the title at position 0. Any other number gives an empty
    // title instead of reading outside the list.
    if (hotel < 1 || hotel > int(titles.size())) return {};
    return Tr("progress_gift_" + std::to_string(hotel), std::string(titles[std::size_t(hotel - 1)]));
}

std::string ProgressPackController::PackId() const {
    return IdAt(packIds, salePack.iapType);
}

void ProgressPackController::Init(const ProgressSale& sale) {
    // Comes first because PackId, and through it the lifetime, is read from salePack.
    salePack = sale;
    timeStamp = sale.timeStamp;
    packLifeTime = LifeTimeOf(PackId());
    if (packName) packName->SetText(Title(sale.hotel));
    countDownRoutine.Stop();
    countDownRoutine = Start(StartCountDown());
}

Routine ProgressPackController::StartCountDown() {
    // Puts the first check after Init has returned, so a sale that is already over is not erased
    // in the middle of that call.
    co_await RealSeconds{0.1};
    double left = packLifeTime + timeStamp - Utils::Now();
    while (true) {
        if (left <= 0) {
            RemoveSale();
            object().SetActive(false);
            co_return;
        }
        left = packLifeTime + timeStamp - Utils::Now();
        if (countDown) countDown->SetText(PackController::FormatLeft(left));
        co_await RealSeconds{1};
    }
}

void ProgressPackController::RemoveSale() {
    std::vector<ProgressSale>& sales = DataController::Instance()->gameData.progressSales;
    // Only this entry: another hotel's, or an older one of the same hotel, stays.
    const auto found = std::ranges::find_if(sales, [this](const ProgressSale& sale) {
        return sale.hotel == salePack.hotel && sale.timeStamp == salePack.timeStamp && sale.iapType == salePack.iapType;
    });
    // A sale that is no longer in the list is simply left, so calling this twice does no harm.
    if (found != sales.end()) sales.erase(found);
}

bool ProgressPackController::HasCoolDownRefresh() const {
    // The hotel is part of the key, so two hotels that offer the same pack have separate
    // cooldowns, such as "progress_1_timestamp_4".
    const std::string key = PackId() + "_timestamp_" + std::to_string(salePack.hotel);
    const double now = Utils::Now();
    // Only asks and writes nothing; SilentSpawnPack sets the stamp. A sale without time left is
    // refused even when its cooldown has passed.
    return now - GetStamp(key, NEVER) > COOLDOWN && packLifeTime + timeStamp - now > 0;
}

PackController* ProgressPackController::OnClick() {
    const Template* templ = At(packsTemplate, salePack.iapType);
    PackController* popup = templ ? SpawnOfferPopup(*templ, nullptr) : nullptr;
    if (!popup) return nullptr;
    // The popup may outlive this icon, so the listener holds a Ref and does nothing once the icon
    // is gone.
    const Ref<ProgressPackController> self(this);
    popup->onBought.Add(*popup, [self](const std::string&) {
        if (!self) return;
        // The sale leaves the list before SaveData, so that the save no longer holds it. onRemoved
        // comes last, when the icon is already stopped and hidden.
        self->RemoveSale();
        DataController::Instance()->SaveData();
        self->countDownRoutine.Stop();
        self->object().SetActive(false);
        if (self->onRemoved) self->onRemoved(*self);
    });
    // Done before the popup's first frame, so that its first showing is kept per hotel, as in
    // "progress_2_3_first_spawn" for hotel 3.
    popup->Init(Title(salePack.hotel).str(), std::to_string(salePack.hotel));
    return popup;
}

PackController* ProgressPackController::SilentSpawnPack() {
    // Stamps without checking the cooldown, so HasCoolDownRefresh has to be asked first.
    SetStamp(PackId() + "_timestamp_" + std::to_string(salePack.hotel), Utils::Now());
    return OnClick();
}

}  // namespace corvessa
