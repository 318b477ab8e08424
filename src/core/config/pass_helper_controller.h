#pragma once

#include <vector>

#include "engine/runtime/singleton.h"
#include "engine/storage/json.h"

namespace corvessa {

/// The help that a player gets after losing `id` levels in a row.
struct HelperData {
    int id = 0;
    /// Percent added to the clerk's speed.
    int speedMult = 0;
    /// When above 0, takes the place of the level's `maxQueueCount`.
    int maxQueue = 0;
    /// Seconds.
    int orderIntervalPlus = 0;
    /// Percent taken off work times.
    int workTimeMult = 0;
    /// Seconds added to the first patience phase.
    int greenTimePlus = 0;
    JSON_FIELDS(id, speedMult, maxQueue, orderIntervalPlus, workTimeMult, greenTimePlus)
};

/// The document "guarantee_pass_data".
struct PassHelper {
    std::vector<HelperData> passHelpers;
    JSON_FIELDS(passHelpers)
};

/// Knows how much easier a level is made after a losing streak.
class PassHelperController : public Singleton<PassHelperController> {
public:
    /// The row of this streak also serves every longer one.
    static constexpr int LONGEST_STREAK = 4;

    /// Null when no row fits; every streak from 0 up has one.
    const HelperData* GetHelperData(int lostCount) const;

    void OnRegistered() override;

private:
    PassHelper passHelpers;
};

}  // namespace corvessa
