/*
 * Reads the boosts once, on registration, and answers from that list which of them are unlocked.
 * The player's progress is asked for anew at each call, so an unlock shows without a reload. If no
 * valid document can be read, the list is empty and every boost counts as locked.
 */
#include "core/config/boost_data_controller.h"

#include <utility>

#include "core/config/document.h"
#include "core/config/document_source.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/lookup.h"

namespace corvessa {
namespace {

constexpr std::string_view DOCUMENT = "boost_data";

/// The hotel and the level.
std::pair<int, int> UnlockOf(const BoostData& boost) {
    // "2_3" becomes the pair of 2 and 3.
    const auto numbers = ParseJoinedInts(boost.unlock, 2);
    Require(numbers.has_value(), "the unlock of boost {} is not a hotel and a level", boost.id);
    return {(*numbers)[0], (*numbers)[1]};
}

void Check(const BoostWrap& document) {
    for (const BoostType type : STOCKED_BOOSTS) {
        Require(FindById(document.boosts, int(type)), "boost {} is missing", int(type));
    }
    // Called only for its requirement: a malformed unlock fails at loading and not later, in the
    // middle of play.
    for (const BoostData& boost : document.boosts) UnlockOf(boost);
}

bool IsUnlocked(const BoostData& boost) {
    const LevelData* next = LevelDataController::Instance()->GetLatestLevel();
    // Pairs compare the hotel first and then the level. An unlock of "2_3" is met at level 3 of
    // hotel 2 and at level 1 of hotel 3, but not at level 2 of hotel 2. With no latest level,
    // nothing is unlocked.
    return next && UnlockOf(boost) <= std::pair(next->chapter, next->id);
}

}  // namespace

void BoostDataController::OnRegistered() {
    const auto text = DocumentSource::Current().GetBoostsData(DOCUMENT);
    boosts = ReadDocument<BoostWrap>(DOCUMENT, text, Check).value_or(BoostWrap{});
}

const BoostData* BoostDataController::GetBoostData(BoostType boostType) const {
    return FindById(Boosts(), int(boostType));
}

bool BoostDataController::IsBoostUnlocked(BoostType boostType) const {
    const BoostData* boost = GetBoostData(boostType);
    return boost && IsUnlocked(*boost);
}

std::vector<const BoostData*> BoostDataController::UnlockedBoosts() const {
    std::vector<const BoostData*> unlocked;
    for (const BoostData& boost : Boosts()) {
        // The pointers lead into the controller's own list and hold only as long as it is not
        // replaced.
        if (IsUnlocked(boost)) unlocked.push_back(&boost);
    }
    return unlocked;
}

Phrase BoostDataController::GetBoostUnlockMessage(BoostType boostType) const {
    const BoostData* boost = GetBoostData(boostType);
    if (!boost) return {};
    const HotelData* hotel = HotelDataController::Instance()->GetHotelDataById(UnlockOf(*boost).first);
    // For "2_3" the level is "3" and the name is that of hotel 2, or empty if there is no such
    // hotel.
    return Tr("boost_unlock_message", "Unlock at Level {0} of {1}.")
        .With(Split(boost->unlock, '_').back(), hotel ? hotel->hotelName : "");
}

}  // namespace corvessa
