#pragma once

#include <vector>

#include "engine/runtime/singleton.h"
#include "engine/storage/json.h"

namespace corvessa {

/// An amount of one reward item id.
struct GiftBoxBonus {
    int idBonus = 0, amount = 0;
    JSON_FIELDS(idBonus, amount)
};

/// The box that passing level `levelBonus` earns.
struct GiftBoxModel {
    int levelBonus = 0;
    std::vector<GiftBoxBonus> arrGiftBoxBonus;
    JSON_FIELDS(levelBonus, arrGiftBoxBonus)
};

/// One hotel's boxes, in the order in which they are earned.
struct GiftBoxHotel {
    int idHotel = 0;
    std::vector<GiftBoxModel> arrGiftBoxModel;
    JSON_FIELDS(idHotel, arrGiftBoxModel)
};

/// The document "gift_box_data": hotel 1 first, and an entry for every hotel.
struct GiftBoxDatas {
    std::vector<GiftBoxHotel> arrGiftBoxHotel;
    JSON_FIELDS(arrGiftBoxHotel)
};

/// Knows the gift boxes of each hotel, and which have been claimed. It registers after the hotels have.
class GiftBoxData : public Singleton<GiftBoxData> {
public:
    const GiftBoxDatas& giftBoxDatas() const { return boxes; }

    bool isClaim(int idHotel, int levelBonus) const;
    void SetHaveClaim(int idHotel, int levelBonus);
    void updateCountClaim(int idHotel, int countClaim);
    /// Every box is on offer.
    bool StateGiftBox(int /*idHotel*/, int /*lvBonus*/) const { return true; }

    void OnRegistered() override;

private:
    GiftBoxDatas boxes;
};

}  // namespace corvessa
