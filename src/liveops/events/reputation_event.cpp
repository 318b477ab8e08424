/*
 * Runs a hotel's reputation event from its announcement to its result screen, on progress entries
 * that live in the save record and are reached through the events controller. A level played in
 * the right hotel creates the entry, win and loss messages move its streak, and the lobby's pass
 * either opens the event panel or ends the event. The unlock levels and rewards come from two
 * documents that are read once, before the first step that needs them. Ended entries stay in the
 * record marked as done, which is what keeps an event from starting again.
 */
#include "liveops/events/reputation_event.h"

#include <algorithm>
#include <set>

#include "core/config/document.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "liveops/events/reputation_panels.h"
#include "online/hosted/firebase_service_controller.h"
#include "widgets/lobby_link.h"
#include "widgets/panels/simple_panel.h"

namespace corvessa {
namespace {

// Only compared for equality with the day stored under `LATEST_LOGIN`.
int Today() {
    return Time::Local().DayOfYear();
}

int ShownHotel() {
    return LobbyLink::Instance().worldIndex;
}

bool HasSeen(int tutorial) {
    const std::vector<int>& seen = DataController::Instance()->gameData.tutorialsData;
    return std::ranges::find(seen, tutorial) != seen.end();
}

// Adds the number at most once and changes only the loaded data; writing it out is left to a save
// by the caller or a later one.
void MarkSeen(int tutorial) {
    std::vector<int>& seen = DataController::Instance()->gameData.tutorialsData;
    if (std::ranges::find(seen, tutorial) == seen.end()) seen.push_back(tutorial);
}

/// The last level played was won.
bool CameBackWinning(const LevelDataController& levels) {
    // Judged by the coin total: at 0 neither an event starts nor a notice shows.
    return levels.totalCoinGain > 0;
}

}  // namespace

// An empty list passes, and then no hotel has an event.
void CheckUnlockLevels(const UnlockCollection& document) {
    std::set<int> hotels;
    for (const UnlockLevel& entry : document.unlockLevels) {
        Require(entry.hotelId > 0 && entry.level > 0 && entry.lifeTime > 0,
                "the entry of hotel {} at level {} for {} hours cannot start", entry.hotelId, entry.level,
                entry.lifeTime);
        // `insert` reports false for a hotel already in the set. With one entry per hotel, the
        // first match that `UnlockOf` finds is the only one.
        Require(hotels.insert(entry.hotelId).second, "hotel {} has two entries", entry.hotelId);
    }
}

void CheckMilestonePacks(const Packs& document) {
    // Extra packs are accepted; too few are refused, because milestone i takes its reward from
    // entry i − 1.
    Require(document.packs.size() >= std::size_t(reputation::MILESTONES), "it has {} packs for {} milestones",
            document.packs.size(), reputation::MILESTONES);
    CheckPacks(document);
}

void ReputationEvent::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnWinGame, YarroMessageType::OnLoseGame});
}

void ReputationEvent::OnDisable() {
    Unsubscribe(*this);
}

void ReputationEvent::ReadDocuments() {
    // The flag is set before reading, so later calls return at once and cannot append the entries
    // a second time. A document that yields nothing leaves its list empty.
    if (std::exchange(hasRead, true)) return;
    levelController = LevelDataController::Find();
    eventController = EventsController::Find();
    if (const auto unlocks = ReadBuiltInDocument<UnlockCollection>(UNLOCK_DOCUMENT, CheckUnlockLevels)) {
        std::ranges::copy(unlocks->unlockLevels, std::back_inserter(unlockLevels));
    }
    if (const auto packs = ReadBuiltInDocument<Packs>(REWARD_DOCUMENT, CheckMilestonePacks)) {
        std::ranges::copy(packs->packs, std::back_inserter(rewards));
    }
}

// Counts a finished level for the unfinished event of that level's hotel, whichever hotel the
// lobby shows.
void ReputationEvent::Handle(const Message& message) {
    const bool won = message.type == YarroMessageType::OnWinGame;
    if (!won && message.type != YarroMessageType::OnLoseGame) return;
    const auto* level = message.Find<const LevelData*>();
    if (!level || !*level || !eventController) return;
    const int chapter = (*level)->chapter;
    for (EventProgress& entry : eventController->EventProgresses()) {
        if (!event_ids::IsReputationEvent(entry.id) || event_ids::HotelOf(entry.id) != chapter || entry.isDone) {
            continue;
        }
        // The time is not looked at: a win after it ran out still counts until the lobby ends the event.
        if (won) {
            entry.progress += 1;
            // The milestone keeps the best streak: the tenth win in a row gives 10 / 5 = 2. After
            // a loss, five new wins give only 1, and the 2 stays.
            entry.milestone = std::max(entry.milestone, entry.progress / STREAK_STEP);
        } else {
            // Only the streak is lost; the milestone and the claimed rewards remain.
            entry.progress = 0;
        }
        DataController::Instance()->SaveData();
    }
}

void ReputationEvent::InitEvent() {
    ReadDocuments();
    // Without the save record's list a new entry would have nowhere to stay, so nothing starts
    // before the controller is initialised.
    if (!levelController || !eventController || !eventController->IsInitialized()) return;
    const LevelData* current = levelController->currentLevel;
    if (!current || !CameBackWinning(*levelController)) return;
    for (const UnlockLevel& entry : unlockLevels) {
        if (current->chapter != entry.hotelId || current->id != entry.level) continue;
        // Hotel 7 gives 300007, from which `HotelOf` takes back the 7. This holds for hotel
        // numbers up to 99.
        const int id = IdOf(current->chapter);
        // A hotel's event starts once, and never again after it ended.
        if (eventController->GetEventProgressById(id)) continue;
        // Appending may move the other entries in memory, so a pointer from `GetEventProgressById`
        // must not be kept across this line.
        eventController->EventProgresses().emplace_back(id, 0, entry.lifeTime, Utils::Now());
        // The lists are rebuilt only after a delay, so the new event is not yet in `activeEvents`
        // when this returns.
        eventController->ConfirmActiveEvents();
        if (HasSeen(START_EXPLAINED)) {
            if (eventTutTemplate) Instantiate(eventTutTemplate);
        } else {
            if (eventTutFirstTime) Instantiate(eventTutFirstTime);
            MarkSeen(START_EXPLAINED);
        }
        Log("ere_start");
        // Comes after `MarkSeen`, so that the new entry and the explanation mark are saved
        // together.
        DataController::Instance()->SaveData();
        return;
    }
}

void ReputationEvent::SilentSpawnNotification() {
    ReadDocuments();
    if (!levelController) return;
    const LevelData* current = levelController->currentLevel;
    if (!current || !CameBackWinning(*levelController)) return;
    for (const UnlockLevel& entry : unlockLevels) {
        // For an unlock level of 25 the notice shows when the current level is 15, and at no other
        // level.
        if (entry.hotelId != ShownHotel() || entry.level != current->id + NOTICE_LEVELS) continue;
        if (HasSeen(NOTICE_INTRODUCED)) {
            OpenNotice(entry);
            return;
        }
        if (eventNotiFirstTime) Instantiate(eventNotiFirstTime);
        // The next save writes it.
        MarkSeen(NOTICE_INTRODUCED);
    }
}

bool ReputationEvent::IsRewardWaiting(const EventProgress& entry) {
    // With `STREAK_STEP` 5, a streak of 5 with milestone 1 and no claims is waiting; at 6 it no
    // longer is, until 10 brings milestone 2. The test for at least 1 is needed because 0 % 5 is 0
    // too.
    return entry.progress >= 1 && entry.progress % STREAK_STEP == 0 &&
           entry.milestone > int(entry.rewardProgress.size()) && !entry.isDone;
}

void ReputationEvent::SilentSpawn(int eventId) {
    if (!event_ids::IsReputationEvent(eventId) || event_ids::HotelOf(eventId) != ShownHotel() || !eventController) {
        return;
    }
    const EventProgress* entry = eventController->GetEventProgressById(eventId);
    if (!entry || entry->isDone) return;
    // Checked before the daily limit, so an event whose time is over ends even if the panel has
    // already opened today.
    if (!eventController->HasTime(eventId)) {
        EndEvent(eventId);
        return;
    }
    // The panel opens by itself once a day, and again on the same day only while a reward waits.
    // One stored day serves all hotels, so opening it for one uses up the day for the others.
    if (Prefs().GetInt(LATEST_LOGIN, 0) == Today() && !IsRewardWaiting(*entry)) return;
    OpenMainPanel(eventId);
    Prefs().SetInt(LATEST_LOGIN, Today());
}

void ReputationEvent::EndEvent(int eventId) {
    if (event_ids::HotelOf(eventId) != ShownHotel() || !eventController) return;
    EventProgress* entry = eventController->GetEventProgressById(eventId);
    if (!entry || entry->isDone) return;
    // Set before anything else happens, so a second call stops at the check above. Removal from
    // the lists takes effect later, and until then this flag keeps a lobby pass from ending the
    // event twice.
    entry->isDone = true;
    ReputationEndEvent* screen = nullptr;
    // Without a template or a screen component the event still ends, is logged and is saved.
    if (eventEndTemplate) screen = Instantiate(eventEndTemplate).GetInChildren<ReputationEndEvent>();
    eventController->RemoveEvent(eventId);
    if (screen) screen->InitPanel(entry->milestone);
    // A streak of 20 gives milestone 4, which is logged as "ere_win3"; an event that reached none
    // is logged as "ere_win0".
    Log("ere_win" + std::to_string(std::clamp(entry->milestone, 0, maxMileStone)));
    DataController::Instance()->SaveData();
}

void ReputationEvent::OnClickOpenMainButton() {
    OpenMainPanel(IdOf(ShownHotel()));
}

void ReputationEvent::OpenMainPanel(int eventId) {
    if (!eventMainTemplate) return;
    if (auto* panel = Instantiate(eventMainTemplate).GetInChildren<ReputationEventPanel>()) {
        panel->InitPanel(*this, eventId);
    }
}

void ReputationEvent::OnClickOpenNotiButton() {
    // A click may come before the first frame has read the documents; later calls cost nothing.
    ReadDocuments();
    if (const UnlockLevel* entry = UnlockOf(ShownHotel())) OpenNotice(*entry);
}

void ReputationEvent::OpenNotice(const UnlockLevel& entry) {
    if (!eventNotiTemplate) return;
    if (auto* notice = Instantiate(eventNotiTemplate).GetInChildren<SimplePanel>()) {
        notice->descriptionText = NoticeText(entry);
    }
}

Phrase ReputationEvent::NoticeText(const UnlockLevel& entry) {
    const auto hotels = HotelDataController::Find();
    const HotelData* hotel = hotels ? hotels->GetHotelDataById(entry.hotelId) : nullptr;
    // Every entry should name a configured hotel; without one the notice still says at which level.
    const std::string name = hotel ? hotel->hotelName : "#" + std::to_string(entry.hotelId);
    return Tr("reputation_noti", "Null").With(entry.level, name);
}

// The pointer leads into `unlockLevels` and is good only while that list is unchanged.
const UnlockLevel* ReputationEvent::UnlockOf(int hotelId) const {
    const auto found = std::ranges::find(unlockLevels, hotelId, &UnlockLevel::hotelId);
    return found == unlockLevels.end() ? nullptr : &*found;
}

int ReputationEvent::LevelUntilUnlockEvent() const {
    const UnlockLevel* entry = UnlockOf(ShownHotel());
    if (!entry || !levelController) return NO_EVENT;
    // With the unlock level at 25, a latest finished level of 14 gives 10, 24 gives 0 and 25 gives
    // −1.
    return entry->level - levelController->GetLatestLevelDoneByHotel(entry->hotelId) - 1;
}

void ReputationEvent::Log(std::string_view event) {
    const auto levels = LevelDataController::Find();
    const LevelData* current = levels ? levels->currentLevel : nullptr;
    // The hotel of the current level comes first; the lobby's hotel is used only when there is no
    // current level.
    const std::string source = "hotel" + std::to_string(current ? current->chapter : ShownHotel());
    FirebaseServiceController::LogEvent(event, {{"source", source}});
}

}  // namespace corvessa
