#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/gift_box_data.h"
#include "core/save/save_entries.h"

namespace corvessa {

struct BoostData;
struct HotelData;
struct LevelData;

/// The player's whole saved state. Its fields are the members of the save file and of the cloud copy, in order.
/// A pointer to an entry is good only until its list changes or the record is replaced: keep ids, not pointers.
struct GameData {
    static constexpr int FULL_HEARTS = 5;

    int heart = 0;
    /// Seconds, counted from `unlimitedHeartTimeStamp`.
    int unlimitedHeartDuration = 0;
    int coin = 0, gem = 0;
    /// The losing streak.
    int lostCount = 0;
    /// When the refill clock last started.
    double heartTimeStamp = 0;
    double unlimitedHeartTimeStamp = 0;
    /// When the record was made.
    double firstDayTimeStamp = 0;
    std::vector<BoostState> boosts;
    /// The migration empties these three into `items`.
    std::vector<MachineState> machines;
    std::vector<IngredientState> ingredients;
    std::vector<RoomDataState> rooms;
    std::vector<ItemState> items;
    std::vector<LevelState> levels;
    /// The ids of the tutorials that have been shown.
    std::vector<int> tutorialsData;
    /// Each as year × 10000 + month × 100 + day.
    std::vector<int> dayPlayed;
    bool hasSubscribe = false;
    std::vector<EventProgress> eventProgresses;
    std::vector<MissionProgress> missionProgresses;
    /// The configuration as it was when the record was made.
    GiftBoxDatas giftBoxData;
    std::vector<std::string> packsHaveBuy;
    std::vector<ProgressSale> progressSales;
    /// The piggy bank makes it on first use.
    std::optional<PiggyProgress> piggyProgress;
    /// The owned skins.
    std::vector<int> skins;
    JSON_FIELDS(heart, unlimitedHeartDuration, coin, gem, lostCount, heartTimeStamp, unlimitedHeartTimeStamp,
                firstDayTimeStamp, boosts, machines, ingredients, rooms, items, levels, tutorialsData, dayPlayed,
                hasSubscribe, eventProgresses, missionProgresses, giftBoxData, packsHaveBuy, progressSales,
                piggyProgress, skins)

    GameData() = default;
    /// A new player's record.
    GameData(const std::vector<HotelData>& hotels, const std::vector<LevelData>& levelsData,
             const std::vector<BoostData>& boostsData);

    /// The migration: brings a loaded record in line with the configuration, keeping what the player has earned. Hearts
    /// go into 0 to `FULL_HEARTS`, and currencies, stocks, durations and the losing streak below 0 up to 0.
    void UpdateGamedata(const std::vector<HotelData>& hotels, const std::vector<LevelData>& levelsData,
                        const std::vector<BoostData>& boostsData);

    /// Each gives null when the record has no such entry.
    ItemState* GetItem(int id);
    LevelState* GetLevel(int chapter, int id);
    BoostState* GetBoost(int id);
    /// How many levels are passed.
    int GetTotalLevel() const;

private:
    void KeepInBounds();
    void MigrateItems(const std::vector<HotelData>& hotels);
    void MigrateBoosts(const std::vector<BoostData>& boostsData);
    void MigrateLevels(const std::vector<LevelData>& levelsData);
};

}  // namespace corvessa
