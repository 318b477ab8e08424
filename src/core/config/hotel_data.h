#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace corvessa {

/// What rooms, ingredients and machines have in common: they are unlocked and upgraded. The three upgrade arrays are
/// read with `UpgradeFrom`, and the effect arrays of each kind with `EffectAt`.
struct ItemData {
    /// No item goes higher, however long its arrays are.
    static constexpr int HIGHEST_LEVEL = 5;

    int hotelId = 0;
    /// Unique over all hotels.
    int id = 0;
    /// In a fresh save record.
    int level = 1;
    /// The level of its hotel from which it is available.
    int unlock = 1;
    std::string name;
    std::vector<int> upgradePrices;
    /// 0 where gems cannot pay for the step.
    std::vector<int> upgradeGem = std::vector<int>(HIGHEST_LEVEL);
    /// Minutes.
    std::vector<int> upgradeDuration;
    JSON_FIELDS(hotelId, id, level, unlock, name, upgradePrices, upgradeGem, upgradeDuration)

    int MaxLevel() const { return int(upgradeDuration.size()); }
};

/// A station.
struct MachineData : ItemData {
    /// Seconds.
    std::vector<float> workTimes;
    /// How many items or slots it holds.
    std::vector<int> count;
    /// Seconds; only shown among the upgrade statistics.
    std::vector<float> activeTimes = std::vector<float>(HIGHEST_LEVEL);
    JSON_FIELDS_AFTER(ItemData, workTimes, count, activeTimes)
};

/// Something that dishes are made of.
struct IngredientData : ItemData {
    /// Its worth in coins.
    std::vector<int> golds;
    JSON_FIELDS_AFTER(ItemData, golds)
};

/// A guest room.
struct RoomData : ItemData {
    std::vector<int> checkInRewards, checkoutReward;
    /// Seconds of an order's first patience phase.
    std::vector<int> ordersWaitTime;
    JSON_FIELDS_AFTER(ItemData, checkInRewards, checkoutReward, ordersWaitTime)
};

/// The advice to bring an item to `itemLevel` before playing level `levelId`.
struct UpgradeRecommend {
    int levelId = 0, itemId = 0, itemLevel = 0;
    bool operator==(const UpgradeRecommend&) const = default;
};

/// One hotel's configuration. Its id is called the chapter elsewhere.
struct HotelData {
    int id = 0;
    /// The passed levels of this hotel that open the next.
    int requirement = 10;
    std::string hotelName;
    /// A level's `suffix` completes it.
    std::string sceneName;
    /// As "4_1100_2-7_1001_3": see `Recommends`.
    std::string upgradeRecommends;
    std::vector<RoomData> rooms;
    std::vector<IngredientData> ingredients;
    std::vector<MachineData> machines;
    JSON_FIELDS(id, requirement, hotelName, sceneName, upgradeRecommends, rooms, ingredients, machines)

    /// Throws `DocumentError` for an entry that is not three integers; a hotel that was loaded has none.
    std::vector<UpgradeRecommend> Recommends() const;
};

/// Throws `DocumentError` unless every item has each of its values for each of its levels.
void CheckHotel(const HotelData& hotel);
/// Throws `DocumentError` unless a remote hotel has all that the scenes made for the built-in one look up.
void CheckStandsInFor(const HotelData& remote, const HotelData& builtIn);

/// The entry of an upgrade array for the step from `level` to the next. Outside the array, its nearer end.
template <class T>
T UpgradeFrom(const std::vector<T>& values, int level) {
    return values.empty() ? T{} : values[std::size_t(std::clamp(level, 0, int(values.size()) - 1))];
}

/// The entry of an effect array for an item at `level`. Outside the array, its nearer end.
template <class T>
T EffectAt(const std::vector<T>& values, int level) {
    return UpgradeFrom(values, std::max(level, 1) - 1);
}

}  // namespace corvessa
