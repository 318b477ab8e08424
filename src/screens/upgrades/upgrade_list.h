#pragma once

#include <string>
#include <vector>

#include "core/config/hotel_data.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/object.h"
#include "engine/runtime/scenes.h"
#include "screens/upgrades/upgrade_element.h"

namespace corvessa {

class UpgradePanelState;

/// One entry of a hotel's upgrade list, as its element is made from it.
struct UpgradeEntry {
    int id = 0;
    IdType idType = IdType::Machine;
    std::vector<int> additionalIds;
    std::vector<IdType> additionalIdTypes;
    /// From level 1 to the item's highest. A level that has no picture of its own shows the one before it.
    std::vector<const Sprite*> sprites;
    /// The levels that have their own picture.
    int drawnLevels = 0;
    int hotelId = 0;
};

/// The sprite of an item at a level: "hotel_<hotel>/upgrade_<item id>_<level>".
std::string UpgradeSpriteName(int hotelId, int itemId, int level);

/// A hotel's list, from its configuration: every machine, room and ingredient of more than one level, in the order in
/// which they unlock (machines before rooms before ingredients on the same level), each with its pictures by the name
/// above. Art that is missing keeps no upgrade from being sold: the list that shows it reports what it lacks.
std::vector<UpgradeEntry> UpgradeEntries(const HotelData& hotel);
/// The lists of all configured hotels, by hotel id from 1; a hotel that is not configured has an empty list.
std::vector<std::vector<UpgradeEntry>> AllUpgradeLists();
/// The entry of an item in any of the lists, or null.
const UpgradeEntry* FindUpgradeEntry(const std::vector<std::vector<UpgradeEntry>>& lists, int itemId);

/// The scroll list of a hotel's elements, in rows of `UPGRADE_LIST_COLUMNS`.
inline constexpr int UPGRADE_LIST_COLUMNS = 3;
Object& BuildUpgradeList(Object& parent, const std::vector<UpgradeEntry>& entries);
/// Scrolls the list that was built so that the element in that place is in view.
void ScrollToElement(Object& list, int elementID);

}  // namespace corvessa
