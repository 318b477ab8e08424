#pragma once

#include <vector>

#include "engine/runtime/singleton.h"
#include "engine/storage/json.h"

namespace corvessa {

/// One of the clerk's skins, with its bonuses.
struct SkinModel {
    int idSkin = 0;
    /// The hotel and the level from which it is on offer.
    int mapUplock = 0, stageUnlock = 0;
    /// The bonuses as the panels list them: movement, work time, coins, green time. 0 or less hides a line.
    std::vector<float> arrStat;
    /// Percent.
    int movementBonus = 0, coinBonus = 0, workTimeBonus = 0;
    /// Seconds added to the first patience phase.
    int greenTimeBonus = 0;
    JSON_FIELDS(idSkin, mapUplock, stageUnlock, arrStat, movementBonus, coinBonus, workTimeBonus, greenTimeBonus)
};

/// The document "skin_data". A skin's position is its id.
struct SkinData {
    std::vector<SkinModel> arrSkin;
    JSON_FIELDS(arrSkin)
};

/// Knows the clerk's skins, which are owned and which is worn. It hands out the skins that were earned elsewhere when
/// it registers, so it belongs in the scenes that open after the save record has loaded.
class SkinDataController : public Singleton<SkinDataController> {
public:
    static constexpr int DEFAULT_SKIN = 0, DAILY_REWARD_SKIN = 1, VIP_SKIN = 2;
    static constexpr int SKIN_COUNT = 3;

    const SkinData& skinData() const { return skins; }

    int SkinSelect() const;
    void SetSkinSelect(int indexSkin);
    /// Null when no skin has the selected id.
    const SkinModel* GetCurrentSkinData() const;

    /// Whether the player owns it.
    bool CheckUnlockUseSkin(int indexSkin) const;
    /// Neither saves nor looks whether it is owned already.
    void UnlockUseSkin(int indexSkin);

    void OnRegistered() override;

private:
    SkinData skins;
};

}  // namespace corvessa
