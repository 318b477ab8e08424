#pragma once

#include <vector>

#include "engine/base/saturate.h"
#include "engine/runtime/time.h"
#include "engine/storage/json.h"

// The entries of the save record. Their fields are the save file's members, in order: rename or move none.

namespace corvessa {

/// How far a machine, an ingredient or a room is upgraded.
struct ItemState {
    int id = 0;
    int level = 1;
    /// When the running upgrade was started; 0 when none is running.
    double timeStamp = 0;
    JSON_FIELDS(id, level, timeStamp)
};

/// Records from before `GameData::items` kept each kind in a list of its own, in the same shape.
using MachineState = ItemState;
using IngredientState = ItemState;
using RoomDataState = ItemState;

/// The result of one level.
struct LevelState {
    int chapterId = 0, id = 0;
    /// 1 once it is passed.
    int level = 0;
    JSON_FIELDS(chapterId, id, level)

    bool Passed() const { return level == 1; }
};

/// The stock of one boost.
struct BoostState {
    int id = 0;
    int quantity = 0;
    /// The next use is free.
    bool firstTime = true;
    JSON_FIELDS(id, quantity, firstTime)
};

/// How far the player is in one reputation event.
struct EventProgress {
    int id = 0, progress = 0, milestone = 0;
    std::vector<int> rewardProgress;
    /// Seconds from `firstSpawn`.
    int lifeTime = 0;
    double firstSpawn = 0;
    bool isDone = false;
    JSON_FIELDS(id, progress, milestone, rewardProgress, lifeTime, firstSpawn, isDone)

    EventProgress() = default;
    EventProgress(int eventId, int progressSoFar, int lifeTimeHours, double spawnedAt)
        : id(eventId),
          progress(progressSoFar),
          lifeTime(SaturatingMultiply(lifeTimeHours, 3600)),
          firstSpawn(spawnedAt) {}
};

enum class MissionType { Daily };

/// How far the player is in one mission.
struct MissionProgress {
    int id = 0;
    MissionType type = MissionType::Daily;
    int progress = 0;
    /// The local day of the year on which it was made.
    int time = 0;
    bool isDone = false;
    JSON_FIELDS(id, type, progress, time, isDone)

    MissionProgress() = default;
    MissionProgress(int missionId, MissionType kind) : MissionProgress(missionId, 0, kind) {}
    MissionProgress(int missionId, int progressSoFar, MissionType kind)
        : id(missionId), type(kind), progress(progressSoFar), time(Time::Local().DayOfYear()) {}
};

/// A running progress offer.
struct ProgressSale {
    /// The pack's tier, 0 to 3.
    int iapType = 0;
    int hotel = 0;
    /// When it was made. Double, as every other time stamp of the record: a float is good to a minute only.
    double timeStamp = 0;
    /// By player class, the tier plus one.
    std::vector<int> packs{1, 1, 1, 2, 3, 3, 4};
    JSON_FIELDS(iapType, hotel, timeStamp, packs)
};

/// The state of the piggy bank.
struct PiggyProgress {
    /// The tier; -1 until it is first set up.
    int index = -1;
    /// The gems in it.
    int progress = 0;
    /// Cycles in a row that ended without a purchase.
    int appearTime = 0;
    /// The deadline.
    double endEstimateTimeStamp = 0;
    bool hasBought = false;
    bool firstTime = true;
    JSON_FIELDS(index, progress, appearTime, endEstimateTimeStamp, hasBought, firstTime)
};

}  // namespace corvessa
