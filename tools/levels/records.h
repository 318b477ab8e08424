/*
 * Plain value records for hotels and levels, where a hotel owns its rooms and ingredients and a
 * level owns its customers and orders. The hotel side lists its fields for JSON, while the
 * customer, order and level records carry no such list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace corvessa {

struct ItemData {
    int id = 0;
    int unlock = 1;
    JSON_FIELDS(id, unlock)
};
// Names ItemData as its base, so id and unlock are not listed again.
struct IngredientData : ItemData {
    std::vector<int> golds;
    JSON_FIELDS_AFTER(ItemData, golds)
};
struct RoomData : ItemData {
    std::vector<int> checkInRewards, checkoutReward;
    JSON_FIELDS_AFTER(ItemData, checkInRewards, checkoutReward)
};
struct HotelData {
    int id = 0;
    std::string upgradeRecommends;
    std::vector<RoomData> rooms;
    std::vector<IngredientData> ingredients;
    JSON_FIELDS(id, upgradeRecommends, rooms, ingredients)
};
struct CustomerData {
    float appearDelay = 5;
    // A default roomId of 0 equals the default item id, so it cannot serve as a distinct mark for
    // an unset room.
    int roomId = 0, totalOrder = 0;
};
struct OrderData {
    std::vector<int> orderIds;
};
struct LevelData {
    int chapter = 0, id = 0, difficulty = 0, limitTime = 0, objectiveId = 0, objective = 0, maxQueueCount = 4;
    std::string suffix;
    std::vector<int> conditions;
    std::vector<CustomerData> customers;
    float orderInterval = 0;
    std::vector<OrderData> orders;
};

}  // namespace corvessa
