/*
 * Draws the day's missions, counts the progress reported on the message bus, and handles claiming
 * and paid finishing. InitializeMissionController must come first: it adopts the save record's
 * list by address, and until then reports are ignored and lookups find nothing. Definitions live
 * in memory, with targets that a remote table can replace, while progress and claims are written
 * straight into the adopted list. Claim and FinishNow test everything before they change anything,
 * then announce the change on the bus.
 */
#include "liveops/missions/mission_controller.h"

#include <algorithm>

#include "core/config/document.h"
#include "core/config/document_source.h"
#include "core/config/level_data_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/json.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/nuvex_controller.h"

namespace corvessa {
namespace {

constexpr std::string_view TARGETS = "mission_targets";

/// The remote document's targets of the daily missions.
struct MissionTargetConfig {
    // Matched by position: the first entry is the target of mission 1.
    std::vector<int> missionTargets;
    JSON_FIELDS(missionTargets)
};

// The day of the year, without the year. InitDailyMission tests only whether it differs, so the
// drop from 365 to 1 at New Year counts as a new day as well.
int Today() {
    return Time::Local().DayOfYear();
}

void LogMission(const std::string& source) {
    FirebaseServiceController::LogEvent(MissionController::EVENT, {{"source", source}});
}

}  // namespace

bool MissionDefinition::IsUnlock() const {
    const auto levels = LevelDataController::Find();
    const LevelData* next = levels ? levels->GetLatestLevel() : nullptr;
    if (!next) return false;
    // A later chapter unlocks the mission whatever its level. For an unlock point of chapter 1,
    // level 10, the next level 1-9 is too early, while 1-10 and 2-1 are both enough.
    return hotelUnlock < next->chapter || (hotelUnlock == next->chapter && next->id >= levelUnlock);
}

std::vector<MissionDefinition> BuiltInMissionDefinitions() {
    constexpr const char* PLAY = "PlayPanelState";
    struct Row {
        const char* icon;
        const char* navigation;
        int hotel, level;
    };
    // By mission id, from 1. The boosts come with the levels that unlock them.
    static const Row rows[] = {
        {"missions/mission_coins", PLAY, 1, 1},
        {"lobby/icon_upgrade", "UpgradePanelState", 1, 3},
        {"missions/mission_happy", PLAY, 1, 1},
        {"missions/mission_room", PLAY, 1, 1},
        {"ui/icon_like", PLAY, 1, 1},
        {"missions/mission_late", PLAY, 1, 1},
        {"SpriteItems/boost_1000000", PLAY, 1, 10},
        {"SpriteItems/boost_2000000", PLAY, 1, 19},
        {"SpriteItems/boost_3000000", PLAY, 1, 23},
        {"SpriteItems/boost_4000000", PLAY, 1, 21},
        {"SpriteItems/boost_5000000", PLAY, 1, 15},
        {"missions/mission_food", PLAY, 1, 1},
        {"missions/mission_drink", PLAY, 1, 1},
        {"missions/mission_idle", PLAY, 1, 1},
        {"ui/icon_video", "FreeGemState", 1, 7},
        {"missions/mission_double", PLAY, 1, 1},
    };
    std::vector<MissionDefinition> definitions;
    for (const Row& row : rows) {
        // The id comes from the row's position, and the text keys, the target table and saved
        // missions all go by it. Add new rows at the end; one inserted in between would shift the
        // ids after it.
        const int id = int(definitions.size()) + 1;
        definitions.push_back({.id = id,
                               .missionIcon = row.icon,
                               .nameKey = "mission_name_" + std::to_string(id),
                               .descriptionKey = "mission_desc_" + std::to_string(id),
                               .navigationState = row.navigation,
                               .target = 1,
                               .hotelUnlock = row.hotel,
                               .levelUnlock = row.level});
    }
    return definitions;
}

void MissionController::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnProgressingMission, YarroMessageType::OnGameStart});
}

void MissionController::OnDisable() {
    Unsubscribe(*this);
}

// The list is kept by address, not copied, so it has to outlive its use here. The gains are
// cleared before the reset because ResetProgressChange only zeroes the day's ids and would leave
// those of an earlier day.
void MissionController::InitializeMissionController(std::vector<MissionProgress>& savedProgresses) {
    missionProgresses = &savedProgresses;
    InitRemoteConfig();
    InitDailyMission();
    progressChanges.clear();
    ResetProgressChange();
}

void MissionController::InitRemoteConfig() {
    const std::size_t count = missionDefinitions.size();
    // A table too short for the missions, or with a target that could never be reached or is reached at once, is
    // refused by its key, and the built-in one is used.
    const auto check = [count](const MissionTargetConfig& config) {
        // With 16 missions, 15 targets are refused, while 17 pass and the last one is ignored.
        Require(config.missionTargets.size() >= count, "it lists {} targets for {} missions",
                config.missionTargets.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            Require(config.missionTargets[i] > 0, "target {} is {}", i + 1, config.missionTargets[i]);
        }
    };
    const auto config =
        ReadDocument<MissionTargetConfig>(TARGETS, DocumentSource::Current().GetMissionTargetConfigs(), check);
    if (!config) return;  // The definitions keep the targets they have.
    for (std::size_t i = 0; i < count; ++i) missionDefinitions[i].target = config->missionTargets[i];
}

void MissionController::InitDailyMission() {
    // The first entry's day stands for the whole list, as a day's missions are drawn together.
    if (missionProgresses->empty() || missionProgresses->front().time != Today()) ResetDailyMissions();
}

void MissionController::ResetDailyMissions() {
    // Entries of another type stay, and they take up places below, where the loop tests the size
    // of the whole list.
    std::erase_if(*missionProgresses, [](const MissionProgress& m) { return m.type == MissionType::Daily; });
    const bool isTestDevice = FirebaseServiceController::IsTestDevice();

    // Drawing among the unlocked ids not chosen yet is the same as drawing from all and drawing again on a miss, and
    // it ends however few are unlocked.
    std::vector<int> candidates;
    for (int id = 1; id <= int(missionDefinitions.size()); ++id) {
        if (GetMission(id).IsUnlock()) candidates.push_back(id);
    }
    if (candidates.size() < std::size_t(DAILY_COUNT)) {
        Log::Warning("Only {} daily missions are unlocked; the day gets those", candidates.size());
    }
    // Ends at DAILY_COUNT entries or when the candidates run out: with three unlocked, the day
    // gets three.
    while (missionProgresses->size() < std::size_t(DAILY_COUNT) && !candidates.empty()) {
        // Relies on Int leaving out its upper bound, since that index would be past the last
        // candidate. The id is read before the erase, which invalidates the iterator.
        const auto pick = candidates.begin() + Random().Int(0, int(candidates.size()));
        const int id = *pick;
        candidates.erase(pick);
        missionProgresses->emplace_back(id, MissionType::Daily);
        if (!isTestDevice) LogMission("mission_init_" + std::to_string(id));
    }
    if (!isTestDevice) LogMission("new_daily_mission");
}

void MissionController::Handle(const Message& message) {
    const auto levels = LevelDataController::Find();
    // Reports count from exactly 22 passed levels; below that nothing is counted or saved.
    if (!levels || levels->GetCurrentTotalPassedLevel() < PROGRESS_FROM || !missionProgresses) return;
    if (message.type == YarroMessageType::OnGameStart) {
        // A new game starts with no gains, while the progress itself is kept.
        ResetProgressChange();
        return;
    }
    if (message.type != YarroMessageType::OnProgressingMission) return;
    // The message carries the mission's id first and the amount second, both as int. If either is
    // missing, no mission moves.
    const int* id = message.Find<int>(0);
    const int* amount = message.Find<int>(1);
    if (id && amount) {
        for (MissionProgress& mission : *missionProgresses) {
            const MissionDefinition definition = GetMission(mission.id);
            if (mission.id != *id || mission.isDone || mission.progress >= definition.target ||
                !definition.IsUnlock()) {
                continue;
            }
            mission.progress = std::clamp(int(std::int64_t(mission.progress) + *amount), 0, definition.target);
            // The gain is recorded in full even where the progress stops at the target: at 8 of
            // 10, a report of 5 gives progress 10 and a gain of 5.
            progressChanges[mission.id] += *amount;
        }
    }
    // Reached even when no mission took the report. FinishNow benefits: its mission is already at
    // the target, so the loop skips it, but its change is saved here.
    if (const auto data = DataController::Find()) data->SaveData();
}

MissionDefinition MissionController::GetMission(int id) const {
    const auto found = std::ranges::find(missionDefinitions, id, &MissionDefinition::id);
    return found != missionDefinitions.end() ? *found : MissionDefinition{};
}

MissionProgress* MissionController::GetMissionProgress(int id) const {
    if (!missionProgresses) return nullptr;
    const auto found = std::ranges::find(*missionProgresses, id, &MissionProgress::id);
    return found != missionProgresses->end() ? &*found : nullptr;
}

void MissionController::ResetProgressChange() {
    if (!missionProgresses) return;
    for (const MissionProgress& mission : *missionProgresses) progressChanges[mission.id] = 0;
}

// The shared empty list lets callers loop without a check before initialization. Do not add to it,
// as the entries would still be there for the next caller.
std::vector<MissionProgress>& MissionController::MissionProgresses() const {
    static std::vector<MissionProgress> none;
    return missionProgresses ? *missionProgresses : none;
}

bool MissionController::IsClaimable(const MissionProgress& mission) const {
    const MissionDefinition definition = GetMission(mission.id);
    // Compared with >= because a new target table can put the target below a progress already
    // saved.
    return !mission.isDone && mission.progress >= definition.target && definition.IsUnlock();
}

bool MissionController::AllClaimed() const {
    // Also true for an empty list, and so before initialization.
    return std::ranges::all_of(MissionProgresses(), &MissionProgress::isDone);
}

bool MissionController::Claim(int id) {
    MissionProgress* mission = GetMissionProgress(id);
    const auto data = DataController::Find();
    if (!mission || !data || mission->isDone || mission->progress < GetMission(id).target) return false;
    // Listeners to this message still find the mission unclaimed. OnDataChange follows only after
    // the gems are added, so its listeners can read the new total.
    Announce(YarroMessageType::OnCompleteMission, {id});
    mission->isDone = true;
    data->AddGem(CLAIM_GEMS);
    Announce(YarroMessageType::OnDataChange);
    FirebaseServiceController::LogGemEarn(EVENT, CLAIM_GEMS);
    if (!NuvexController::isTester()) LogMission("mission_complete_" + std::to_string(id));
    return true;
}

// Buys the progress, not the reward: the mission still has to be claimed. With 25 gems the player
// keeps 15; with 9 nothing happens.
bool MissionController::FinishNow(int id) {
    MissionProgress* mission = GetMissionProgress(id);
    const auto data = DataController::Find();
    const int target = GetMission(id).target;
    if (!mission || !data || mission->isDone || mission->progress >= target || data->Gem() < FINISH_GEMS) return false;
    mission->progress = target;
    data->SetGem(data->Gem() - FINISH_GEMS);
    Announce(YarroMessageType::OnDataChange);
    // Handle adds no gain for this, because the progress was set to the target before the
    // announcement.
    Announce(YarroMessageType::OnProgressingMission, {id, target});
    return true;
}

}  // namespace corvessa
