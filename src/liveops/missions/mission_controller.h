#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/messages/message.h"
#include "core/save/save_entries.h"
#include "engine/runtime/singleton.h"

namespace corvessa {

/// One kind of daily mission: what it counts, how far, and from which point of the game it can be drawn.
struct MissionDefinition {
    /// The id that `OnProgressingMission` carries. The ids of N definitions are 1 to N.
    int id = 0;
    /// The sprite of the mission's row.
    std::string missionIcon;
    std::string nameKey, descriptionKey;
    /// The lobby panel that the row's Go button opens.
    std::string navigationState;
    int target = 0;
    int hotelUnlock = 0, levelUnlock = 0;

    /// The level played next is at or past the unlock point.
    bool IsUnlock() const;
};

/// The game's missions, in the order in which the targets document lists their targets.
std::vector<MissionDefinition> BuiltInMissionDefinitions();

/// Five missions a day, drawn from those unlocked, fed by the progress reported on the bus and kept in the save record.
class MissionController : public Singleton<MissionController>, public IMessageHandle {
public:
    static constexpr int DAILY_COUNT = 5;
    /// Passed levels from which reports count.
    static constexpr int PROGRESS_FROM = 22;
    static constexpr int CLAIM_GEMS = 3, FINISH_GEMS = 10, BONUS_GEMS = 10;
    static constexpr const char* EVENT = "daily_mission";

    MissionController() { survivesSceneLoads = true; }

    std::vector<MissionDefinition> missionDefinitions = BuiltInMissionDefinitions();
    /// What each mission has gained since the gains were last reset. Not saved.
    std::map<int, int> progressChanges;

    /// The save record's own list, adopted; its targets are read, and on a new day the missions are drawn again.
    void InitializeMissionController(std::vector<MissionProgress>& savedProgresses);

    void Handle(const Message& message) override;

    /// The first definition with that id, or an empty one.
    MissionDefinition GetMission(int id) const;
    /// Null when no mission of the day has that id.
    MissionProgress* GetMissionProgress(int id) const;
    void ResetProgressChange();
    /// Empty before the first initialisation.
    std::vector<MissionProgress>& MissionProgresses() const;
    bool IsInitialized() const { return missionProgresses != nullptr; }

    /// The mission may be claimed: unlocked, not claimed, at its target.
    bool IsClaimable(const MissionProgress& mission) const;

    /// Marks a finished mission claimed and credits its gems; false, changing nothing, when it cannot be claimed.
    bool Claim(int id);
    /// Takes the gems and sets the mission to its target. False, changing nothing, when the player has too few gems or
    /// the mission is claimed or finished already.
    bool FinishNow(int id);
    /// No mission of the day is left unclaimed.
    bool AllClaimed() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void InitRemoteConfig();
    void InitDailyMission();
    void ResetDailyMissions();

    std::vector<MissionProgress>* missionProgresses = nullptr;
};

}  // namespace corvessa
