/*
 * Runs the lobby from entry to exit: catches up on hearts, picks the hotel to show, then walks a
 * fixed list of checks that celebrate a win and open panels, tutorials and offers. A won level
 * arrives in the level controller's latestPassLevel; SpawnDelayReward copies it to LatestPassLevel
 * and clears the original, so the checks after it can tell a win from a plain visit. worldIndex()
 * is the hotel on screen, and a currentLevel in another hotel is what triggers a change of world.
 * Popups that must wait their turn go through QueuePopup.
 */
#include "screens/lobby/lobby_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/config/boost_data_controller.h"
#include "core/config/gift_box_data.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/config/player_classify_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/services/analytics.h"
#include "engine/storage/preferences.h"
#include "flow/tutorial/tutorial_steps.h"
#include "liveops/daily_reward/daily_reward_controller.h"
#include "liveops/gifts/panel_full_gift_box.h"
#include "liveops/gifts/subscribe_state.h"
#include "liveops/missions/daily_mission_state.h"
#include "liveops/offers/timed_offers.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "liveops/vip/vip_member.h"
#include "liveops/vip/vip_member_data.h"
#include "liveops/wheel/lucky_wheel.h"
#include "online/adjust_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/push_notification_controller.h"
#include "screens/lobby/lobby_effect.h"
#include "screens/map/new_hotel_state.h"
#include "screens/upgrades/unlock_feature_panel.h"
#include "screens/upgrades/upgrade_complete_panel.h"
#include "screens/worlds/world_map_controller.h"
#include "widgets/currency/currency_state.h"
#include "widgets/panels/rate_panel.h"
#include "widgets/popup_queue/queue_popup.h"
#include "widgets/popup_queue/queue_popup_controller.h"

namespace corvessa {
namespace {

constexpr int HEARTS_FULL_NOTIFICATION = 1;
/// Real seconds after an entry at which whatever a level or a panel left behind is undone.
constexpr double FREEZE_GUARD_SECONDS = 3;
/// The day of the year on which the entry sequence last opened the daily missions.
constexpr std::string_view LAST_MISSION_DAY = "LastLogIn";
constexpr int MISSION_TUTORIAL_PASSED = 23;
constexpr int MARKET_TUTORIAL_PASSED = 26;
/// Real seconds without a panel, a popup or another tutorial before the market's tutorial comes.
constexpr double MARKET_TUTORIAL_QUIET = 1;

LevelDataController& Levels() {
    return *LevelDataController::Instance();
}

// The level id that completes a hotel, or 0 when the hotel has no data. SpawnDelayReward turns
// away a won id of 0 before it compares with this.
int Requirement(int hotel) {
    const HotelData* data = HotelDataController::Instance()->GetHotelDataById(hotel);
    return data ? data->requirement : 0;
}

int LastHotel() {
    const LevelData* last = Levels().GetMaxLevelData();
    return last ? last->chapter : 0;
}

// Judged by the coins gained, not by LatestPassLevel, so this can still hold on a rerun of the
// sequence, when LatestPassLevel is already empty.
bool CameBackWinning() {
    return Levels().totalCoinGain > 0;
}

/// "2_15" as a hotel and a level; nothing when either part is not a number.
std::optional<std::pair<int, int>> ParseUnlock(std::string_view text) {
    const auto split = text.find('_');
    if (split == std::string_view::npos) return std::nullopt;
    int chapter = 0, level = 0;
    const std::string_view first = text.substr(0, split), second = text.substr(split + 1);
    // from_chars reads the leading digits and stops at the first other character, so "2_15b" still
    // gives 15, while "2_" or a number too large for an int gives nothing.
    if (std::from_chars(first.data(), first.data() + first.size(), chapter).ec != std::errc{}) return std::nullopt;
    if (std::from_chars(second.data(), second.data() + second.size(), level).ec != std::errc{}) return std::nullopt;
    return std::pair{chapter, level};
}

}  // namespace

void LobbyState::OnCreate() {
    lobbyEffect = object().Get<LobbyEffect>();
}

void LobbyState::OnFirstFrame() {
    if (const auto audio = AudioController::Find(); audio && musicClip) audio->PlayMusic(musicClip, true);
    if (const auto bar = CurrencyState::Find()) bar->ChangeState("CoinGemEnergyState", true);
    CheckShowIconVip();
}

void LobbyState::CatchUpHearts() {
    DataController& data = *DataController::Instance();
    // Only whole replenish times count: 2.7 of them add two hearts.
    const double elapsed = Utils::Now() - data.gameData.heartTimeStamp;
    // A clock set back adds nothing, and takes nothing away.
    const int add =
        std::clamp(int(std::trunc(elapsed / DataController::HEART_REPLENISH_TIME)), 0, DataController::MAX_ENERGY);
    data.SetHeart(data.Heart() + add);
}

void LobbyState::ScheduleHeartsFull() {
    const int hearts = DataController::Instance()->Heart();
    if (hearts >= DataController::MAX_ENERGY) return;
    // The pending message goes before a new one is sent under the same id, so an outdated time is
    // not left waiting.
    PushNotificationController::CancelNotification(HEARTS_FULL_NOTIFICATION);
    // With two hearts missing, the message comes after two full replenish times.
    const double wait = double(DataController::MAX_ENERGY - hearts) * DataController::HEART_REPLENISH_TIME;
    PushNotificationController::SendNotification(
        Tr("noti_tittle_3", "Your hearts are full").str(),
        Tr("noti_des_3", "Everything is set at the hotel. Come and greet your guests!").str(),
        Time::Local().AddSeconds(wait), 1, false, HEARTS_FULL_NOTIFICATION, PushNotificationController::NewsChannelId);
}

void LobbyState::OnEnable() {
    if (!hasCaughtUp) {
        // Once a scene, before the currency bar's first tick of the heart clock, which would restart it.
        hasCaughtUp = true;
        CatchUpHearts();
        DataController& data = *DataController::Instance();
        // Unlimited hearts run down while the game is closed, so the whole seconds since the stamp
        // are taken off. A clock set back takes off nothing.
        const double unlimitedElapsed = Utils::Now() - data.gameData.unlimitedHeartTimeStamp;
        data.SetUnlimitedHeartDuration(data.UnlimitedHeartDuration() -
                                       int(std::max(0.0, std::trunc(unlimitedElapsed))));
        // Has to follow the catch-up, because the wait is worked out from the hearts held now.
        ScheduleHeartsFull();
    }
    // From here on everything runs each time the lobby is enabled, so it begins by resetting what
    // the last visit left: routines, touch block, fog and chosen boosts.
    routines.clear();
    routines.push_back(Start(CheckForFreeze()));
    if (blockRayCast) blockRayCast->SetActive(false);
    ShowFog(false);
    if (vipIcon) vipIcon->SetActive(IsVipOffered());
    LevelDataController& levels = Levels();
    levels.boosts.clear();
    if (!levels.currentLevel) levels.InitCurrentLevel();
    // A level just won comes first, so the lobby opens on the hotel where it was played even when
    // the next level lies in another one. SpawnChangeWorld makes the move later.
    const LevelData* shown = levels.latestPassLevel ? levels.latestPassLevel : levels.currentLevel;
    if (shown) {
        worldIndex() = shown->chapter;
        SetUserProperties(*shown);
    }
    CountDayPlayed();
    ChangeWorld(worldIndex());
    CheckForSubscription();
    CheckForFreeGem();
    if (itemSpin && itemSpin->object().parent()) {
        itemSpin->object().parent()->SetActive(levels.GetCurrentTotalPassedLevel() >= LUCKY_WHEEL_PASSED);
    }
    if (const auto bus = MessageManager::Instance()) bus->SendMessageWithDelay({YarroMessageType::OnGoToHomeScreen}, 1);
    // Kept in its own handle, apart from the other routines, so that RestartEntrySequence can stop
    // just this one.
    popupRoutine = Start(SpawnPopupOnMenu());
    routines.push_back(Start(SetArrowActive()));
    routines.push_back(Start(CheckForMapActive()));
    routines.push_back(Start(CheckForMissionActive()));
    routines.push_back(Start(CheckForMarketActive()));
    routines.push_back(Start(CheckForProgressSaleActive()));
    SetNotiMap();
    Subscribe(*this, {YarroMessageType::OnBuyIAP});
}

// The hotel property follows the latest level, while the level property follows the one shown, so
// the two may name different hotels.
void LobbyState::SetUserProperties(const LevelData& shown) {
    Analytics& analytics = Service<Analytics>();
    if (const LevelData* latest = Levels().GetLatestLevel()) {
        analytics.SetUserProperty("hotel", std::to_string(latest->chapter));
    }
    analytics.SetUserProperty("level", shown.Name());
    if (const auto classes = PlayerClassifyController::Find()) {
        analytics.SetUserProperty("paying_type", std::to_string(classes->GetPlayerClassifyLevel()));
    }
    // Full spans of 86400 seconds since the first-day stamp, not calendar days: 2.9 days gives 2.
    const float days =
        std::floor(float(Utils::Now() - DataController::Instance()->gameData.firstDayTimeStamp) / 86400.f);
    analytics.SetUserProperty("retent_type", std::to_string(int(days)));
    const char* userType = FirebaseServiceController::IsGameDesigner() ? "GD"
                           : FirebaseServiceController::IsTester()     ? "Tester"
                                                                       : "User";
    analytics.SetUserProperty("user_type", userType);
}

void LobbyState::CountDayPlayed() {
    const DateTime today = Time::Local();
    // Packs the local date into one number whose digits read year, month, day, so the seventh of
    // March ends in 0307. Each date enters the list once, which makes its size the number of days
    // played.
    const int day = today.Year() * 10000 + today.Month() * 100 + today.Day();
    std::vector<int>& played = DataController::Instance()->gameData.dayPlayed;
    if (std::ranges::find(played, day) != played.end()) return;
    // The next save writes the list.
    played.push_back(day);
    Service<Analytics>().SetUserProperty("days_played", std::to_string(played.size()));
    AdjustController::LogRetention();
}

void LobbyState::OnDisable() {
    Announce(YarroMessageType::OnChangeScene);
    Unsubscribe(*this);
    // The routines started here stop with the screen; the fog's changes, being asynchronous, go on.
}

void LobbyState::OnAppPause(bool paused) {
    if (paused) return;
    DataController& data = *DataController::Instance();
    // The catch-up in OnEnable runs once a scene, so unlimited-heart time that passes while the
    // app is in the background is taken off here.
    const double elapsed = Utils::Now() - data.gameData.unlimitedHeartTimeStamp;
    data.SetUnlimitedHeartDuration(data.UnlimitedHeartDuration() - int(std::max(0.0, std::trunc(elapsed))));
}

Routine LobbyState::CheckForFreeze() {
    // Waits in real time, because a time scale left at 0 would keep a scaled wait from ever
    // ending.
    co_await RealSeconds{FREEZE_GUARD_SECONDS};
    Time::SetScale(1);
    if (blockRayCast) blockRayCast->SetActive(false);
}

// The entry sequence

Routine LobbyState::SpawnPopupOnMenu() {
    using Check = void (LobbyState::*)();
    // The order matters. SpawnDelayReward sets LatestPassLevel, currentLevel and worldIndex(),
    // which the hotel, tutorial and mission checks after it read. Popups are also queued in this
    // order. The array size must match the list, as a shorter list would leave null pointers for
    // the loop to call.
    static constexpr std::array<Check, 16> CHECKS{
        &LobbyState::SpawnFullGiftBox,
        &LobbyState::SpawnDelayReward,
        &LobbyState::SpawnNewHotelPanel,
        &LobbyState::SpawnSubscribe,
        &LobbyState::SpawnChangeWorld,
        &LobbyState::SpawnTutorialMenu,
        &LobbyState::SpawnFeatureTutorial,
        &LobbyState::SpawnBoostTutorial,
        &LobbyState::SpawnItemUnlockTutorial,
        &LobbyState::SpawnDailyRewardPanel,
        &LobbyState::SpawnCompletedUpgrade,
        &LobbyState::SpawnDailyMissionPanel,
        &LobbyState::SpawnOutsidePanel,
        &LobbyState::SpawnSale,
        &LobbyState::SpawnSaleVip,
        &LobbyState::SpawnEvent,
    };
    for (const Check check : CHECKS) {
        co_await RealSeconds{CHECK_INTERVAL};
        (this->*check)();
    }
}

void LobbyState::RestartEntrySequence() {
    // The old run is stopped first, so two runs do not interleave. The new one starts again from
    // the first check, so the checks have to cope with being repeated in one visit.
    popupRoutine.Stop();
    popupRoutine = Start(SpawnPopupOnMenu());
}

// The opener does not run here but when the holder's onStart fires. It receives the holder and has
// to pass it to its panel, or destroy it when no panel can open, so that the queue can go on.
void LobbyState::QueuePopup(std::function<void(Ref<Object> holder)> open) {
    PopupHolder& holder = InstantiateUnder(object(), BuildPopupHolder);
    holder.onStart.Add(holder, [open = std::move(open), made = Ref<Object>(holder.object())] { open(made); });
}

bool LobbyState::CheckClaimGiftBox(const LevelData& level) {
    const auto& hotels = GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel;
    // Hotels are numbered from 1 and the array from 0.
    if (level.chapter < 1 || level.chapter > int(hotels.size())) return false;
    const auto& boxes = hotels[std::size_t(level.chapter - 1)].arrGiftBoxModel;
    return std::ranges::any_of(boxes, [&](const GiftBoxModel& box) {
        // A box with a levelBonus of 5 is due when the level is 6, that is, right after its bonus
        // level.
        return level.id == box.levelBonus + 1 && !GiftBoxData::Instance()->isClaim(level.chapter, box.levelBonus);
    });
}

// Queues one box at most in a run, the first that is due for currentLevel.
void LobbyState::SpawnFullGiftBox() {
    const LevelData* current = Levels().currentLevel;
    if (!current) return;
    const auto& hotels = GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel;
    if (current->chapter < 1 || current->chapter > int(hotels.size())) return;
    const auto& boxes = hotels[std::size_t(current->chapter - 1)].arrGiftBoxModel;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const GiftBoxModel& box = boxes[index];
        if (current->id != box.levelBonus + 1 || GiftBoxData::Instance()->isClaim(current->chapter, box.levelBonus)) {
            continue;
        }
        // A run of the sequence after a change of world finds the box still unclaimed while its popup waits.
        const int key = current->chapter * 100000 + box.levelBonus;
        if (std::ranges::find(queuedGiftBoxes, key) != queuedGiftBoxes.end() ||
            PanelFullGiftBox::IsGranted(current->chapter, box.levelBonus)) {
            return;
        }
        queuedGiftBoxes.push_back(key);
        const int chapter = current->chapter;
        // Carries the numbers, not a reference to the box, because the popup may open much later.
        // OpenGiftBox looks the box up again and checks the ranges anew.
        QueuePopup([this, chapter, index](Ref<Object> holder) { OpenGiftBox(holder, chapter, int(index)); });
        return;
    }
}

void LobbyState::OpenGiftBox(Ref<Object> holder, int chapter, int boxIndex) {
    const auto& hotels = GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel;
    if (!subStateMachine || chapter < 1 || chapter > int(hotels.size())) return;
    const GiftBoxHotel& hotel = hotels[std::size_t(chapter - 1)];
    if (boxIndex < 0 || boxIndex >= int(hotel.arrGiftBoxModel.size())) return;
    const GiftBoxModel& box = hotel.arrGiftBoxModel[std::size_t(boxIndex)];
    // Marked as the panel opens, not as it closes, and only after the range checks have passed.
    GiftBoxData::Instance()->SetHaveClaim(chapter, box.levelBonus);
    subStateMachine->ChangeState("FullGiftBoxState");
    Object* state = subStateMachine->object().Find("FullGiftBoxState");
    if (auto* panel = state ? state->Get<PanelFullGiftBox>() : nullptr) {
        panel->popupHolder = holder;
        panel->SetPanel(box, boxIndex, hotel);
    }
}

// SubscribeState takes the holder object itself, while the hotel and coming-soon panels take its
// PopupHolder component. A state with none of these simply opens.
void LobbyState::OpenQueued(std::string_view state, Ref<Object> holder) {
    if (!subStateMachine) return;
    // The panel takes the holder before it opens, so that it can let the queue go on however it closes.
    if (Object* panel = subStateMachine->object().Find(state)) {
        if (auto* subscribe = panel->Get<SubscribeState>()) subscribe->popupHolder = holder;
        PopupHolder* queued = holder ? holder->Get<PopupHolder>() : nullptr;
        if (auto* reached = panel->Get<NewHotelState>()) reached->popupHolder = queued;
        if (auto* soon = panel->Get<ComingSoonState>()) soon->popupHolder = queued;
    }
    subStateMachine->ChangeState(state);
}

// Turns a finished level into the lobby's celebration. Without one it only points the lobby at
// currentLevel's hotel and starts the inactivity check.
void LobbyState::SpawnDelayReward() {
    LevelDataController& levels = Levels();
    LatestPassLevel = levels.latestPassLevel;
    if (levels.currentLevel) worldIndex() = levels.currentLevel->chapter;
    if (!LatestPassLevel) {
        routines.push_back(Start(CheckForInactive(2)));
        return;
    }
    const LevelData& won = *LatestPassLevel;
    if (won.chapter == 0 || won.id == 0) return;
    // The flag is true when the won level completes its hotel. If no level is left to play,
    // currentLevel stays as it was.
    if (const LevelData* next = levels.GetNextIncompletedLevel(won.chapter, won.id == Requirement(won.chapter))) {
        levels.currentLevel = next;
    }
    if (won.chapter == 1 && won.id == 10) Service<Analytics>().LogEvent("tutorial_complete");
    routines.push_back(Start(DelayReward()));
    // Only the controller's pointer is cleared; won still refers to the level itself. A rerun of
    // the sequence finds no win here, so the reward is not given twice.
    levels.latestPassLevel = nullptr;
    // The screen stays on the hotel just played. After its last level, with hotel 1 on screen,
    // currentLevel is level 1 of hotel 2, and that difference is what SpawnNewHotelPanel and
    // SpawnChangeWorld look for.
    worldIndex() = won.chapter;
    DataController::Instance()->SaveData();
}

// A timeline in real seconds: the won level's number shows at 0, the heart, the like and the
// number's pop come at 1.4, and the touch block is lifted at 3.4.
Routine LobbyState::DelayReward() {
    // The badges show the values from before this win until its like lands.
    UpdateReputationNotiButton(true);
    UpdateReputationButton(true);
    if (blockRayCast) blockRayCast->SetActive(true);
    const LevelData* next = Levels().currentLevel;
    if (levelText && LatestPassLevel) levelText->SetText(std::to_string(LatestPassLevel->id));
    co_await RealSeconds{1.4};
    // A win gives one heart, capped at MAX_ENERGY. It is written straight into the record, and
    // OnDataChange is sent after it.
    GameData& record = DataController::Instance()->gameData;
    // The next save writes it.
    record.heart = std::min(DataController::MAX_ENERGY, record.heart + 1);
    if (const auto bus = MessageManager::Instance()) bus->SendMessageWithDelay({YarroMessageType::OnDataChange}, 1);
    SpawnEffectReputation();
    // The number pops only when the next level is in the hotel on screen; otherwise the label
    // would show a number from another hotel.
    if (next && next->chapter == worldIndex() && lobbyEffect && levelText) lobbyEffect->IncreaseLevel(*levelText);
    co_await RealSeconds{2};
    if (blockRayCast) blockRayCast->SetActive(false);
    routines.push_back(Start(CheckForInactive(2)));
}

// Queues one of two panels after a win: the new hotel's when currentLevel is the first level of a
// hotel not yet on screen, or the coming-soon panel when the last hotel is complete.
void LobbyState::SpawnNewHotelPanel() {
    if (!CameBackWinning()) return;
    const LevelData* current = Levels().currentLevel;
    if (!current) return;
    if (current->chapter >= 2 && current->id == 1 && current->chapter != worldIndex()) {
        AdjustController::LogUnlocHotel(current->chapter);
        QueuePopup([this](Ref<Object> holder) { OpenQueued("NewHotelState", holder); });
    } else if (current->chapter == LastHotel() &&
               Levels().GetLatestLevelDoneByHotel(current->chapter) == Requirement(LastHotel())) {
        QueuePopup([this](Ref<Object> holder) { OpenQueued("ComingSoonState", holder); });
    }
}

// Asks for a subscription once the last hotel is complete, unless the player has one. The
// coming-soon panel can be due at the same time, and is queued ahead of this one.
void LobbyState::SpawnSubscribe() {
    if (!CameBackWinning()) return;
    const LevelData* current = Levels().currentLevel;
    const int last = LastHotel();
    if (!current || current->chapter != last || DataController::Instance()->gameData.hasSubscribe) return;
    if (Levels().GetLatestLevelDoneByHotel(last) != Requirement(last)) return;
    QueuePopup([this](Ref<Object> holder) { OpenQueued("SubscribeState", holder); });
}

void LobbyState::SpawnChangeWorld() {
    const LevelData* current = Levels().currentLevel;
    // On a plain visit SpawnDelayReward has already set worldIndex() to this chapter, so the two
    // differ only after a win that leads to another hotel.
    if (current && current->chapter != worldIndex() && autoChangeWorld) InstantiateUnder(object(), autoChangeWorld);
}

void LobbyState::SpawnTutorialMenu() {
    if (WorldMapController* world = activeZone ? activeZone->Get<WorldMapController>() : nullptr) {
        world->SpawnTutorial();
    }
    DataController& data = *DataController::Instance();
    std::vector<int>& seen = data.gameData.tutorialsData;
    const auto piggy = PiggyBankController::Find();
    // Unlike the feature tutorials, this one comes at any count above the threshold, so an entry
    // that missed it can still show it. The id in tutorialsData keeps it from coming twice.
    if (piggy && piggy->piggyBankTutorial &&
        Levels().GetCurrentTotalPassedLevel() > PiggyBankController::UNLOCK_PASSED &&
        std::ranges::find(seen, PiggyBankController::TUTORIAL_ID) == seen.end()) {
        Instantiate(piggy->piggyBankTutorial);
        seen.push_back(PiggyBankController::TUTORIAL_ID);
    }
    data.SaveData();
}

// One kind of offer at a time: an unlocked flash pack holds back the weekend pack, and either of
// them holds back the progress packs.
void LobbyState::SpawnSale() {
    if (flashPackController && FlashPackController::IsUnlocked()) {
        flashPackController->SilentSpawn(nullptr);
        return;
    }
    if (weekendPackController && WeekendPackController::IsUnlocked()) {
        weekendPackController->SilentSpawnPack(nullptr);
        return;
    }
    // Goes through a copy, because an offer that is removed erases itself from the member list
    // through onRemoved.
    for (const Ref<ProgressPackController>& offer : std::vector(progressPackControllers)) {
        if (offer && offer->HasCoolDownRefresh()) offer->SilentSpawnPack();
    }
}

Routine LobbyState::CheckForProgressSaleActive() {
    // LatestPassLevel is set by the second check of the entry sequence, so two CHECK_INTERVAL
    // waits have to fit into this one for the current win to be seen here.
    co_await RealSeconds{0.3};
    DataController& data = *DataController::Instance();
    if (LatestPassLevel && LatestPassLevel->id == ProgressPackController::WON_LEVEL) {
        data.gameData.progressSales.push_back(NewProgressSale(LatestPassLevel->chapter));
        data.SaveData();
    }
    co_await RealSeconds{0.1};
    // The icons of an earlier entry go: each entry shows the offers as they stand.
    for (const Ref<ProgressPackController>& old : progressPackControllers) {
        if (old) Destroy(old->object());
    }
    progressPackControllers.clear();
    if (!progressPackControllerTemplate || !rightSideBtns) co_return;
    // A copy again, so a change to the saved sales while an icon sets itself up does not disturb
    // the loop.
    for (const ProgressSale& sale : std::vector(data.gameData.progressSales)) {
        ProgressPackController& icon = progressPackControllerTemplate(rightSideBtns->content->object());
        icon.onRemoved = [this](ProgressPackController& gone) {
            // Drops the removed icon, and with it any entries whose icon is already gone.
            std::erase_if(progressPackControllers,
                          [&gone](const Ref<ProgressPackController>& entry) { return !entry || &*entry == &gone; });
        };
        // Listed before Init, so that an icon removed during its own set-up is still found and
        // erased.
        progressPackControllers.push_back(icon);
        icon.Init(sale);
    }
}

void LobbyState::SpawnSaleVip() {
    const auto sale = VipMemberData::Find();
    // Asked first, as it may open a new sale window.
    if (!sale || !sale->CheckSaleOff()) return;
    const float now = float(Utils::Now());
    // Shown again only when more than 21600 seconds, six hours, have passed since the stored time.
    if (now - Prefs().GetFloat(VipMemberData::LOBBY_POPUP_KEY, 0) <= 21600.f || !IsVipOffered()) return;
    // Stored when the popup is queued, not when it opens, so a rerun of the sequence does not
    // queue a second one.
    Prefs().SetFloat(VipMemberData::LOBBY_POPUP_KEY, now);
    QueuePopup([](Ref<Object> holder) {
        const auto bar = CurrencyState::Find();
        if (!bar || !bar->popUpVipMember) {
            // With no popup to take the holder, it is destroyed here so that the queue does not
            // wait on it.
            if (holder) Destroy(*holder);
            return;
        }
        // The popup takes the holder before it shows, so that however it closes the queue goes on.
        if (auto* popup = bar->popUpVipMember->Get<VipMember>()) popup->popupHolder = holder;
        bar->popUpVipMember->SetActive(true);
    });
}

void LobbyState::SpawnFeatureTutorial() {
    if (!LatestPassLevel) return;
    // The tests below are for equality, so each tutorial belongs to the one win that brings the
    // count to its number.
    const int passed = Levels().GetCurrentTotalPassedLevel();
    if (passed == MAP_PASSED && mapTut) Instantiate(mapTut);
    if (passed == LUCKY_WHEEL_PASSED && luckyWheelTut) Instantiate(luckyWheelTut);
    if (passed == MISSION_TUTORIAL_PASSED && missionTut) Instantiate(missionTut);
    if (passed == MARKET_TUTORIAL_PASSED && marketTut) routines.push_back(Start(SpawnMarketTutorial()));
}

Routine LobbyState::SpawnMarketTutorial() {
    // The 26th level also opens the second hotel: its panel, the change of world and its welcome come first, and
    // the market's tutorial once the lobby has been quiet for a moment.
    const auto quiet = [this] {
        const auto queue = QueuePopupController::Find();
        const Object* panel = subStateMachine ? subStateMachine->currentState() : nullptr;
        // A current state at sibling index 0 counts as no panel being open.
        return FindAllOfType<TutorialRoot>().empty() && (!queue || queue->queuePopups.empty()) &&
               (!panel || panel->SiblingIndex() == 0) && (!fog || !fog->activeSelf());
    };
    do {
        co_await Until{quiet};
        // The conditions are tested again after the pause. If a popup came up in that second, the
        // wait starts over.
        co_await RealSeconds{MARKET_TUTORIAL_QUIET};
    } while (!quiet());
    Instantiate(marketTut);
}

void LobbyState::SpawnBoostTutorial() {
    const LevelData* current = Levels().currentLevel;
    if (!LatestPassLevel || !current || !unlockFeaturePanel) return;
    // The first boost whose unlock matches currentLevel is shown and the rest are passed over:
    // "2_15" matches when level 15 of hotel 2 is the current one.
    for (const BoostData& boost : BoostDataController::Instance()->Boosts()) {
        const auto unlock = ParseUnlock(boost.unlock);
        if (unlock && unlock->first == current->chapter && unlock->second == current->id) {
            unlockFeaturePanel->Spawn(BoostType(boost.id), PlayPosition());
            return;
        }
    }
}

void LobbyState::SpawnItemUnlockTutorial() {
    const LevelData* current = Levels().currentLevel;
    if (!LatestPassLevel || !current || Levels().GetCurrentTotalPassedLevel() <= 1 || !unlockFeaturePanel) return;
    std::vector<int> ids;
    for (const ItemData* item : HotelDataController::Instance()->GetAllItem()) {
        // An item with an unlock of 4 is announced when level 5 is current. All matching items are
        // collected, so they share one panel.
        if (item->hotelId == current->chapter && item->unlock + 1 == current->id &&
            unlockFeaturePanel->Upgradable(item->id)) {
            ids.push_back(item->id);
        }
    }
    if (!ids.empty()) unlockFeaturePanel->Spawn(ids, upgradeBtn ? upgradeBtn->WorldPosition() : Vec2{});
}

void LobbyState::SpawnDailyRewardPanel() {
    if (dailyRewardTemplate && DailyRewardController::ShouldOpenDailyReward()) {
        DailyRewardController::Spawn(dailyRewardTemplate);
    }
}

void LobbyState::SpawnCompletedUpgrade() {
    if (!upgradeCompletePanel) return;
    if (const std::vector<int> ids = FinishedUpgrades(); !ids.empty()) upgradeCompletePanel->Spawn(ids);
}

void LobbyState::SpawnDailyMissionPanel() {
    const int today = Time::Local().DayOfYear();
    // Left for entries without a win, and once a day at most.
    if (LatestPassLevel || Prefs().GetInt(LAST_MISSION_DAY) == today || !DailyMissionState::IsUnlock()) return;
    QueuePopup([this, today](Ref<Object> holder) {
        if (!subStateMachine) return;
        Object* state = subStateMachine->object().Find("DailyMissionState");
        if (auto* missions = state ? state->Get<DailyMissionState>() : nullptr) missions->popupHolder = holder;
        subStateMachine->ChangeState("DailyMissionState");
        // The day is stored when the panel opens, so a popup that never got its turn is offered
        // again at a later entry.
        Prefs().SetInt(LAST_MISSION_DAY, today);
    });
}

void LobbyState::SpawnOutsidePanel() {
    // A stored 1 ends the rating requests for good.
    if (Prefs().GetInt(RatePanel::RATE_US) == 1 || !CameBackWinning() || !rateTemplate) return;
    const LevelData* current = Levels().currentLevel;
    if (!current) return;
    // Asked after a win, when the current level is 13 in the first hotel or 4 in a later one.
    if ((current->chapter == 1 && current->id == 13) || (current->chapter >= 2 && current->id == 4)) {
        Instantiate(rateTemplate);
    }
}

// The starting point for the like and the boost panel, or the origin when there is no Play button.
Vec2 LobbyState::PlayPosition() const {
    return playBtn ? playBtn->object().WorldPosition() : Vec2{};
}

}  // namespace corvessa
