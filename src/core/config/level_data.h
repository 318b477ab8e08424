#pragma once

#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace corvessa {

/// One scheduled guest: when it comes, the room it asks for, and how many visits and orders it makes at each stage.
struct CustomerData {
    /// Seconds after the guest before it.
    float appearDelay = 5;
    int roomId = 0;
    int preOrder = 0, totalOrder = 0, postOrder = 0, preCheckIn = 0, preCheckOut = 0;
    JSON_FIELDS(appearDelay, roomId, preOrder, totalOrder, postOrder, preCheckIn, preCheckOut)
};

/// The products that are ordered without a pause between them.
struct OrderData {
    std::vector<int> orderIds;
    JSON_FIELDS(orderIds)
};

/// One level's configuration.
struct LevelData {
    /// The hotel, and the level's number within it; both count from 1.
    int chapter = 0, id = 0;
    /// 0 normal, 1 hard, 2 a hotel's finale.
    int difficulty = 0;
    /// Seconds.
    int limitTime = 0;
    /// 0 coins, 1 likes, 2 happy guests, 3 guests given the room they asked for.
    int objectiveId = 0;
    int objective = 0;
    int maxQueueCount = 4;
    /// Completes the hotel's `sceneName`.
    std::string suffix;
    /// 0 no guest lost from a line, 1 nothing thrown away, 2 no guest left unserved.
    std::vector<int> conditions;
    std::vector<CustomerData> customers;
    /// Seconds between two order groups.
    float orderInterval = 0;
    std::vector<OrderData> orders;
    JSON_FIELDS(chapter, id, difficulty, limitTime, objectiveId, objective, maxQueueCount, suffix, conditions,
                customers, orderInterval, orders)

    /// As analytics know it: "2_7".
    std::string Name() const;
    /// Whether the level lists that condition.
    bool HasCondition(int conditionId) const;
};

/// Throws `DocumentError` for a level that could not be played.
void CheckLevel(const LevelData& level);

}  // namespace corvessa
