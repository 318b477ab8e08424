/*
 * Finds deliveries whose time has run out and lists them in a panel. FinishedUpgrades picks the
 * ids from the saved items, and Spawn builds a copy with a row for each id and clears its notice.
 * Neither changes an item's level or stamp. OK plays the closing animation and then destroys the
 * copy.
 */
#include "screens/upgrades/upgrade_complete_panel.h"

#include "core/config/hotel_data_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/motion/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"

namespace corvessa {

UpgradeCompletePanel& UpgradeCompletePanel::Spawn(const std::vector<int>& ids) {
    Object& parent = spawnParent ? *spawnParent : Scenes::Instance().Active();
    UpgradeCompletePanel& copy = InstantiateUnder(parent, self).Need<UpgradeCompletePanel>();
    thisPanel = copy;
    DataController& data = *DataController::Instance();
    for (const int id : ids) {
        if (copy.itemList && copy.itemTemplate) {
            Object& row = InstantiateUnder(*copy.itemList, copy.itemTemplate);
            if (auto* item = row.Get<UpgradeCompleteItem>())
                item->InitItem(copy.GetItemSprite(id, data.GetItemLevel(id)));
        }
        // Outside the row test, so the notice is cleared even if no row could be built.
        // FinishedUpgrades requires a 1 here and will not return the id again until a new delivery
        // sets it.
        Prefs().SetInt(UpgradeNoticeKey(id), 0);
    }
    return copy;
}

const Sprite* UpgradeCompletePanel::GetItemSprite(int id, int level) {
    const UpgradeEntry* entry = FindUpgradeEntry(hotelItems, id);
    if (!entry || entry->sprites.empty()) return defaultSprite;
    // Level 1 is index 0. With three pictures, level 0 gives index 0 and level 5 gives index 2.
    return entry->sprites[std::size_t(std::clamp(level, 1, int(entry->sprites.size())) - 1)];
}

void UpgradeCompletePanel::OnEnable() {
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
}

void UpgradeCompletePanel::OnClickOk() {
    if (std::exchange(isLeaving, true)) return;
    Start(Leave());
}

Routine UpgradeCompletePanel::Leave() {
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    co_await RealSeconds{CLOSE_SECONDS};
    Destroy(object());
}

std::vector<int> FinishedUpgrades() {
    std::vector<int> ids;
    DataController& data = *DataController::Instance();
    const auto hotels = HotelDataController::Instance();
    const double now = Utils::Now();
    for (const ItemState& item : data.gameData.items) {
        // A finished delivery has its stamp set back to 0, so a stamp of 1 or less means that none
        // is running.
        if (item.timeStamp <= 1 || Prefs().GetInt(UpgradeNoticeKey(item.id)) != 1) continue;
        const ItemData* configured = hotels->GetItemDataById(item.id);
        if (!configured) continue;
        const int level = data.GetItemLevel(item.id);
        // Durations are in minutes and stamps in seconds: a 30-minute upgrade is due once 1800
        // seconds have passed.
        const double seconds = UpgradeFrom(configured->upgradeDuration, level) * 60.0;
        if (now - item.timeStamp >= seconds) ids.push_back(item.id);
    }
    return ids;
}

}  // namespace corvessa
