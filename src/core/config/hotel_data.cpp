/*
 * Checks that a hotel's arrays are long enough for the levels its items can reach, and that its
 * upgrade advice can be read. `CheckHotel` tests a hotel by itself, while `CheckStandsInFor` holds
 * a remote hotel against the built-in one. Both throw at the first problem, so they must run
 * before the data is kept.
 */
#include "core/config/hotel_data.h"

#include "core/config/document.h"
#include "core/lookup.h"
#include "engine/base/strings.h"

namespace corvessa {
namespace {

template <class T>
void RequireEveryLevel(const ItemData& item, std::string_view array, const std::vector<T>& values) {
    // An item with 7 durations needs only 5 entries, as no level above `HIGHEST_LEVEL` counts; one
    // with 3 needs 3. Longer arrays pass.
    const int reachable = std::min(item.MaxLevel(), ItemData::HIGHEST_LEVEL);
    Require(std::ssize(values) >= reachable, "item {} needs {} entries in {}", item.id, reachable, array);
}

void CheckUpgrades(const ItemData& item) {
    // An item without durations has a maximum of 0, which no starting level satisfies, so it is
    // refused.
    Require(item.level >= 1 && item.level <= item.MaxLevel(), "item {} starts at level {}, but has {} levels", item.id,
            item.level, item.MaxLevel());
    // The upgrade screen counts levels by the prices, and the save record by the durations.
    Require(item.upgradePrices.size() == item.upgradeDuration.size(),
            "item {} needs as many upgradePrices as upgradeDuration", item.id);
    RequireEveryLevel(item, "upgradeGem", item.upgradeGem);
}

template <class Item>
void RequireAllOf(const std::vector<Item>& expected, const std::vector<Item>& items) {
    // Matches ids alone: a remote item may differ in its values, and extra items are allowed.
    for (const Item& item : expected) Require(FindById(items, item.id), "item {} is missing", item.id);
}

}  // namespace

std::vector<UpgradeRecommend> HotelData::Recommends() const {
    std::vector<UpgradeRecommend> recommends;
    if (upgradeRecommends.empty()) return recommends;
    for (const std::string_view entry : Split(upgradeRecommends, '-')) {
        // "4_1100_2" reads as: before level 4, bring item 1100 to level 2.
        const auto numbers = ParseJoinedInts(entry, 3);
        Require(numbers.has_value(), "\"{}\" in upgradeRecommends is not three integers", entry);
        recommends.push_back({(*numbers)[0], (*numbers)[1], (*numbers)[2]});
    }
    return recommends;
}

void CheckHotel(const HotelData& hotel) {
    Require(hotel.id >= 1, "a hotel's id counts from 1");
    for (const RoomData& room : hotel.rooms) {
        CheckUpgrades(room);
        RequireEveryLevel(room, "checkInRewards", room.checkInRewards);
        RequireEveryLevel(room, "checkoutReward", room.checkoutReward);
        RequireEveryLevel(room, "ordersWaitTime", room.ordersWaitTime);
    }
    for (const IngredientData& ingredient : hotel.ingredients) {
        CheckUpgrades(ingredient);
        RequireEveryLevel(ingredient, "golds", ingredient.golds);
    }
    for (const MachineData& machine : hotel.machines) {
        CheckUpgrades(machine);
        RequireEveryLevel(machine, "workTimes", machine.workTimes);
        RequireEveryLevel(machine, "count", machine.count);
        RequireEveryLevel(machine, "activeTimes", machine.activeTimes);
    }
    // Called only for what it throws, so that later callers can read the advice of a loaded hotel
    // without catching anything.
    hotel.Recommends();
}

void CheckStandsInFor(const HotelData& remote, const HotelData& builtIn) {
    Require(remote.id == builtIn.id, "its id must be {}", builtIn.id);
    Require(remote.sceneName == builtIn.sceneName, "its sceneName must be \"{}\"", builtIn.sceneName);
    RequireAllOf(builtIn.rooms, remote.rooms);
    RequireAllOf(builtIn.ingredients, remote.ingredients);
    RequireAllOf(builtIn.machines, remote.machines);
}

}  // namespace corvessa
