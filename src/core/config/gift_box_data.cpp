/*
 * Loads the gift box document, checked against the configured hotels, and keeps claims in the
 * preferences, under one key per hotel and level.
 */
#include "core/config/gift_box_data.h"

#include "core/config/document.h"
#include "core/config/document_source.h"
#include "core/config/hotel_data_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"

namespace corvessa {
namespace {

// The highest hotel id sets the length needed: hotels 1 to 3 need at least 3 entries. Before the
// hotels are loaded this loop would check nothing, hence the order of registration.
void Check(const GiftBoxDatas& document) {
    for (const HotelData& hotel : HotelDataController::Instance()->hotelsData()) {
        Require(hotel.id <= std::ssize(document.arrGiftBoxHotel), "hotel {} has no entry", hotel.id);
    }
}

std::string ClaimKey(int idHotel, int levelBonus) {
    return fmt::format("IsClaimGiftBox_{}_{}", idHotel, levelBonus);
}

}  // namespace

void GiftBoxData::OnRegistered() {
    const auto text = DocumentSource::Current().GetGiftBoxData();
    // If neither copy can be used, the list of boxes is empty.
    boxes = ReadDocument<GiftBoxDatas>("gift_box_data", text, Check).value_or(GiftBoxDatas{});
}

bool GiftBoxData::isClaim(int idHotel, int levelBonus) const {
    return Prefs().GetInt(ClaimKey(idHotel, levelBonus)) != 0;
}

void GiftBoxData::SetHaveClaim(int idHotel, int levelBonus) {
    Prefs().SetInt(ClaimKey(idHotel, levelBonus), 1);
}

void GiftBoxData::updateCountClaim(int idHotel, int countClaim) {
    Prefs().SetInt(fmt::format("CountClaim_GiftBox_{}", idHotel), countClaim);
}

}  // namespace corvessa
