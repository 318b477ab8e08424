#pragma once

#include <optional>
#include <vector>

#include "core/config/hotel_data.h"
#include "engine/runtime/singleton.h"

namespace corvessa {

/// Holds every hotel's configuration for the whole run, and times each hotel's coin bonus. Lookups give null for an
/// id that is not configured.
class HotelDataController : public Singleton<HotelDataController> {
public:
    /// What a hotel's coin bonus pays, and the seconds until it pays again.
    float coinBonus = 400;
    double timeCountDownGetCoin = 14400;

    const std::vector<HotelData>& hotelsData() const { return hotels; }

    const HotelData* GetHotelDataById(int chapter) const;
    const RoomData* GetRoomDataById(int id) const;
    const IngredientData* GetIngredientById(int id) const;
    const MachineData* GetMachineDataById(int id) const;
    /// A room, else an ingredient, else a machine.
    const ItemData* GetItemDataById(int id) const;
    /// All rooms, then all ingredients, then all machines.
    std::vector<const ItemData*> GetAllItem() const;

    /// The first upgrade recommended for exactly that level which the player has not made.
    std::optional<UpgradeRecommend> GetUpgradeProgress(int chapter, int level) const;
    /// The highest level recommended for an item up to that level of the hotel; at least 1.
    int GetItemRecommendLevel(int id, int chapter, int level) const;

    /// 0 for a countdown that has never started, or whose stored start is no number.
    double getTimeStartCountDownBonus(int chapter) const;
    void SetTimeStartCountDownBonus(int chapter, double timeStamp);
    /// Seconds; 0 or less when the bonus is due.
    double getTimeCountDown(int chapter) const;

    void OnRegistered() override;

private:
    std::vector<UpgradeRecommend> RecommendsOf(int chapter) const;

    std::vector<HotelData> hotels;
    std::vector<const RoomData*> roomsData;
    std::vector<const IngredientData*> ingredientsData;
    std::vector<const MachineData*> machinesData;
};

}  // namespace corvessa
