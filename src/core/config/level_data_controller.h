#pragma once

#include <string_view>
#include <vector>

#include "core/config/boost_type.h"
#include "core/config/level_data.h"
#include "engine/runtime/singleton.h"

namespace corvessa {

/// Holds every level's configuration for the whole run, answers questions about the player's progress, and carries
/// what the lobby and a level hand to each other. A level without an entry in the save record counts as not passed.
class LevelDataController : public Singleton<LevelDataController> {
public:
    /// The level just won, until the lobby has shown the win.
    const LevelData* latestPassLevel = nullptr;
    /// The level to play, or being played.
    const LevelData* currentLevel = nullptr;
    /// The coins of the last win, for the lobby to pay; -9 after a loss.
    int totalCoinGain = 0;
    /// Picked for the next level.
    std::vector<BoostType> boosts;

    const std::vector<LevelData>& levelsData() const { return levels; }

    /// Each remote value whose key contains "level_" replaces the level of the same chapter and id, in its place.
    void UpdateRemoteConfig();
    void InitCurrentLevel() { currentLevel = GetLatestLevel(); }

    /// Null when there is no such level.
    const LevelData* GetLevelData(int chapter, int level) const;
    /// The last level of the highest hotel.
    const LevelData* GetMaxLevelData() const;
    int GetTotalHotelLevels(int hotelId) const;
    /// The running number of the current level over all hotels.
    int LevelConversionByTotal() const;

    /// The level to play next. A hotel that the player has moved on from is not revisited.
    const LevelData* GetLatestLevel() const;
    /// The hotel's first level that is not passed, else its last.
    const LevelData* GetLatestLevelByHotel(int hotelId) const;
    /// The first level that is not passed from that hotel on, else the very last. With `isCompletedHotel`, the first
    /// level of the next hotel that the player has not begun comes before that.
    const LevelData* GetNextIncompletedLevel(int hotelId, bool isCompletedHotel) const;
    /// How many levels of that hotel are passed.
    int GetLatestLevelDoneByHotel(int hotelId) const;
    int GetCurrentTotalPassedLevel() const;
    /// Enough of that hotel's levels are passed to open the next.
    bool IsReadyToChangeWorld(int chapter) const;

    void OnRegistered() override;

private:
    void Override(std::string_view text);
    const LevelData* FirstUnpassedOf(int hotelId) const;
    const LevelData* LastOf(int hotelId) const { return GetLevelData(hotelId, GetTotalHotelLevels(hotelId)); }
    int HighestChapter() const;

    std::vector<LevelData> levels;
};

}  // namespace corvessa
