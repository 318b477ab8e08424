/*
 * Loads the hotels at registration, then answers lookups and works out advice from them. Items
 * stay inside their hotels, and the flat lists of rooms, ingredients and machines only point at
 * them. Advice is parsed from the hotel's text on each call, and `GetUpgradeProgress` also
 * compares it with the player's item levels. The start of each coin countdown lives in the
 * preferences, and the time left is derived from it.
 */
#include "core/config/hotel_data_controller.h"

#include "core/config/document.h"
#include "core/config/document_source.h"
#include "core/lookup.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"

namespace corvessa {
namespace {

std::optional<HotelData> ReadHotel(const std::string& key) {
    const std::string name = "HotelsData/" + key;
    // Read first because the remote hotel is measured against it. A hotel without a usable
    // built-in copy is left out, even if a remote value exists.
    const auto builtIn = ReadBuiltInDocument<HotelData>(name, CheckHotel);
    if (!builtIn) return std::nullopt;
    return ReadDocument<HotelData>(name, DocumentSource::Current().GetHotelData(key), [&](const HotelData& hotel) {
        CheckHotel(hotel);
        CheckStandsInFor(hotel, *builtIn);
    });
}

template <class Item>
void Enlist(std::vector<Item>& items, int hotelId, std::vector<const Item*>& all) {
    for (Item& item : items) {
        // Replaces whatever the document said, so an item's `hotelId` agrees with the hotel that
        // holds it.
        item.hotelId = hotelId;
        all.push_back(&item);
    }
}

template <class Item>
const Item* FindItem(const std::vector<const Item*>& items, int id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? nullptr : *found;
}

std::string CountDownKey(int chapter) {
    return fmt::format("TimeStartCountDownBonus_Map_{}", chapter);
}

}  // namespace

void HotelDataController::OnRegistered() {
    for (const std::string& key : ListDocuments("HotelsData")) {
        if (auto hotel = ReadHotel(key)) hotels.push_back(std::move(*hotel));
    }
    // The lists take addresses inside the hotels, so this waits until every hotel is in place.
    // Replacing or resizing a hotel's items later would leave those pointers dangling.
    for (HotelData& hotel : hotels) {
        Enlist(hotel.rooms, hotel.id, roomsData);
        Enlist(hotel.ingredients, hotel.id, ingredientsData);
        Enlist(hotel.machines, hotel.id, machinesData);
    }
}

const HotelData* HotelDataController::GetHotelDataById(int chapter) const {
    return FindById(hotels, chapter);
}

const RoomData* HotelDataController::GetRoomDataById(int id) const {
    return FindItem(roomsData, id);
}

const IngredientData* HotelDataController::GetIngredientById(int id) const {
    return FindItem(ingredientsData, id);
}

const MachineData* HotelDataController::GetMachineDataById(int id) const {
    return FindItem(machinesData, id);
}

const ItemData* HotelDataController::GetItemDataById(int id) const {
    if (const ItemData* room = GetRoomDataById(id)) return room;
    if (const ItemData* ingredient = GetIngredientById(id)) return ingredient;
    return GetMachineDataById(id);
}

std::vector<const ItemData*> HotelDataController::GetAllItem() const {
    std::vector<const ItemData*> all(roomsData.begin(), roomsData.end());
    all.insert(all.end(), ingredientsData.begin(), ingredientsData.end());
    all.insert(all.end(), machinesData.begin(), machinesData.end());
    return all;
}

std::vector<UpgradeRecommend> HotelDataController::RecommendsOf(int chapter) const {
    // Searches from the back, so of two hotels with the same id the later one counts. An unknown
    // chapter has no advice.
    const auto last = std::ranges::find(hotels.rbegin(), hotels.rend(), chapter, &HotelData::id);
    return last == hotels.rend() ? std::vector<UpgradeRecommend>{} : last->Recommends();
}

std::optional<UpgradeRecommend> HotelDataController::GetUpgradeProgress(int chapter, int level) const {
    const auto data = DataController::Instance();
    for (const UpgradeRecommend& entry : RecommendsOf(chapter)) {
        // An entry whose item fails `HasItem` is passed over, so a later entry for the same level
        // can still be returned.
        if (entry.levelId != level || !data->HasItem(entry.itemId)) continue;
        if (data->GetItemLevel(entry.itemId) < entry.itemLevel) return entry;
    }
    return std::nullopt;
}

int HotelDataController::GetItemRecommendLevel(int id, int chapter, int level) const {
    int highest = 1;
    for (const UpgradeRecommend& entry : RecommendsOf(chapter)) {
        // With "4_1100_2-7_1100_3", item 1100 gets 1 at level 3, 2 at level 5 and 3 from level 7
        // on.
        if (entry.itemId == id && entry.levelId <= level) highest = std::max(highest, entry.itemLevel);
    }
    return highest;
}

double HotelDataController::getTimeStartCountDownBonus(int chapter) const {
    return Utils::TimeStampFromText(Prefs().GetString(CountDownKey(chapter))).value_or(0);
}

void HotelDataController::SetTimeStartCountDownBonus(int chapter, double timeStamp) {
    Prefs().SetString(CountDownKey(chapter), Utils::TimeStampToText(timeStamp));
}

double HotelDataController::getTimeCountDown(int chapter) const {
    // 3600 seconds after the start, 14400 - 3600 leaves 10800. The result is not clamped, so it
    // goes on falling below 0 until a new start is stored.
    return timeCountDownGetCoin - (Utils::Now() - getTimeStartCountDownBonus(chapter));
}

}  // namespace corvessa
