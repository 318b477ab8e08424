/*
 * Runs one item's entry on the upgrade screen: its look, its delivery countdown and the level it
 * gains. Upgrade saves a start stamp and starts UpgradeRoutine, which counts waitTime down and
 * then saves the new level. The saved stamp is the lasting record of a delivery, and waitTime is
 * worked out from it. Because waitTime is a member, a purchase, a watched video or a return from
 * the background can change it while the routine is waiting.
 */
#include "screens/upgrades/upgrade_element.h"

#include <algorithm>

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "online/ads/ads_controller.h"
#include "online/push_notification_controller.h"
#include "screens/upgrades/upgrade_panel_state.h"
#include "widgets/effects/bounce.h"

namespace corvessa {

// Item 12 gives "12_noti_upgrade". The value is 1 while a delivery is still to be announced and 0
// once it is completed or announced. FinishedUpgrades reads the same key, so a change of format
// would orphan notices already saved.
std::string UpgradeNoticeKey(int itemId) {
    return std::to_string(itemId) + "_noti_upgrade";
}

std::string UpgradeElement::ElementName() const {
    return elementName ? elementName->text() : std::string{};
}

const ItemData* UpgradeElement::Item() const {
    const auto hotels = HotelDataController::Find();
    return hotels ? hotels->GetItemDataById(id) : nullptr;
}

const Sprite* UpgradeElement::SpriteAt(int level) const {
    if (elementSprites.empty()) return nullptr;
    // Level 1 is index 0; level 0 shows the first picture and a level past the end shows the last.
    return elementSprites[std::size_t(std::clamp(level, 1, int(elementSprites.size())) - 1)];
}

double UpgradeElement::SavedStamp(int itemId) {
    const ItemState* item = DataController::Instance()->gameData.GetItem(itemId);
    // An item without a record counts as having no delivery, the same as a stamp of 0.
    return item ? item->timeStamp : 0;
}

void UpgradeElement::OnCreate() {
    // The screen receives this index on a click, so it depends on the element's place among its
    // siblings when it is created.
    elementID = object().SiblingIndex();
}

void UpgradeElement::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnBuyIAP});
    ReadStamp();
}

void UpgradeElement::ReadStamp() {
    timeStamp = SavedStamp(id);
    // The latest stamp among the item and its linked items wins.
    for (const int linked : additionalIds) timeStamp = std::max(timeStamp, SavedStamp(linked));
}

void UpgradeElement::OnDisable() {
    Unsubscribe(*this);
    if (selection) selection->SetActive(false);
    // Ends a running countdown without touching the save. The stamp stays there, so a routine
    // started later can work out the time left.
    StopAllRoutines();
}

void UpgradeElement::OnAppPause(bool paused) {
    if (paused) return;
    // Back from the background: the wall clock went on meanwhile.
    timeStamp = SavedStamp(id);
    const ItemData* item = Item();
    const int level = DataController::Instance()->GetItemLevel(id);
    if (item && level < item->MaxLevel()) {
        // For a 10-minute upgrade started 240 seconds ago this gives 600 - 240 = 360 seconds. A
        // result of zero or less ends the wait in UpgradeRoutine.
        waitTime = float(UpgradeFrom(item->upgradeDuration, level) * 60.0 - (Utils::Now() - timeStamp));
    }
}

void UpgradeElement::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnBuyIAP && DataController::Instance()->HaveUnlockInstantUpgrade()) {
        // The waiting routine sees the zero at its next check and completes the delivery.
        waitTime = 0;
    }
}

void UpgradeElement::InitiateElement() {
    const ItemData* item = Item();
    DataController& data = *DataController::Instance();
    const LevelData* current = LevelDataController::Instance()->currentLevel;
    const int chapter = current ? current->chapter : 1;
    const int levelId = current ? current->id : 1;
    const int level = data.GetItemLevel(id);
    if (elementName && item) elementName->SetText(Tr(item->name, item->name));
    // An item of an earlier hotel is open. In the current one the level must be past the unlock
    // number: with unlock 4, level 4 is still locked and level 5 opens it, which is why the text
    // below shows unlock + 1.
    isUnlocked = item && (item->hotelId < chapter || (item->hotelId == chapter && item->unlock < levelId));
    const int prices = item ? int(item->upgradePrices.size()) : 1;
    // A level needs both a price and a picture: four prices and three pictures give 3. The lower
    // bound keeps one star when either list is empty.
    maxLevel = std::max(1, std::min(prices, int(elementSprites.size())));
    if (unlockText && item) {
        unlockText->SetText(Tr("unlock_at_level", "Unlock at level").str() + " " + std::to_string(item->unlock + 1));
    }
    for (std::size_t star = 0; star < upgradeStars.size(); ++star) {
        if (upgradeStars[star]) upgradeStars[star]->SetActive(int(star) < maxLevel);
    }
    for (std::size_t mark = 0; mark < upgradeLevels.size(); ++mark) {
        if (upgradeLevels[mark]) upgradeLevels[mark]->SetActive(isUnlocked && int(mark) < level);
    }
    // A locked item shows its first picture, whatever level is saved.
    if (elementIcon) elementIcon->sprite = SpriteAt(isUnlocked ? level : 1);
    if (unlockPanel) unlockPanel->SetActive(isUnlocked);
    if (mask) mask->SetActive(!isUnlocked);
    if (unlockText) unlockText->object().SetActive(!isUnlocked);
    if (button) button->interactable = isUnlocked;
    if (recommmend) {
        const int advised = HotelDataController::Instance()->GetItemRecommendLevel(id, chapter, levelId);
        recommmend->SetActive(isUnlocked && level < advised);
    }
}

void UpgradeElement::OnClick() {
    if (screen) screen->OnClickElement(elementID);
    Bounce(object(), originScale, {.swellSeconds = 0.15f, .dipSeconds = 0.15f, .settleSeconds = 0.1f});
}

void UpgradeElement::Select(bool active) {
    // A locked element is never marked as selected, even when the screen asks for it.
    if (selection) selection->SetActive(active && isUnlocked);
}

// Starts a delivery and takes no payment itself. Stamp and notice are saved before the countdown
// begins, so a delivery cut short by closing the game can still be found by its saved stamp.
void UpgradeElement::Upgrade() {
    const ItemData* item = Item();
    if (!item) return;
    DataController& data = *DataController::Instance();
    timeStamp = Utils::Now();
    const int level = data.GetItemLevel(id);
    const int minutes = UpgradeFrom(item->upgradeDuration, level);
    const std::string title = Tr("noti_tittle_2", "Delivery on its way").str();
    const std::string body =
        Tr("noti_des_upgrade", "Your {0} upgrade has arrived!").With(Tr(item->name, item->name)).str();
    const DateTime deliveryTime = Time::Local().AddSeconds(minutes * 60.0);
    data.SetItemStamp(id, timeStamp);
    Prefs().SetInt(UpgradeNoticeKey(id), 1);
    data.SaveData();
    // Cancelled first, so that the new notification replaces one still pending under the same id.
    PushNotificationController::CancelNotification(NOTIFICATION_ID);
    PushNotificationController::SendNotification(title, body, deliveryTime, 2, false, NOTIFICATION_ID,
                                                 PushNotificationController::NewsChannelId);
    Start(UpgradeRoutine(this));
}

void UpgradeElement::ShowTruck(bool delivering) {
    if (truckIcon) truckIcon->SetActive(delivering);
    if (elementIcon) elementIcon->object().SetActive(!delivering);
}

// Takes a Ref to the element because the element may be destroyed while the routine waits; the Ref
// is tested again after each frame.
Routine UpgradeElement::UpgradeRoutine(Ref<UpgradeElement> self) {
    // A stamp below 1 means that no delivery was started, so there is nothing to finish.
    if (!self || self->timeStamp < 1) co_return;
    DataController& data = *DataController::Instance();
    const ItemData* item = self->Item();
    const int level = data.GetItemLevel(self->id);
    if (item && level < item->MaxLevel()) {
        // The wall clock sets the starting value, which counts the time spent away; frame time
        // takes over from there. A delivery already overdue starts at zero or less, skips the loop
        // and completes at once.
        self->waitTime =
            data.HaveUnlockInstantUpgrade()
                ? 0
                : float(UpgradeFrom(item->upgradeDuration, level) * 60.0 - (Utils::Now() - self->timeStamp));
        self->ShowTruck(self->waitTime > 0);
        while (self->waitTime > 0) {
            co_await NextFrame{};
            if (!self) co_return;
            self->waitTime -= Time::RealDelta();
        }
        self->ShowTruck(false);
        // Cleared on completion, so the lobby does not announce an upgrade that the player has
        // seen finish here.
        Prefs().SetInt(UpgradeNoticeKey(self->id), 0);
        data.SetItemLevel(self->id, level + 1);
        // A stamp of 0 marks the item as idle; otherwise the delivery just completed would still
        // count as started.
        data.SetItemStamp(self->id, 0);
        data.SaveData();
    }
    if (self->upgradeEffectTemplate) {
        Object& effect = InstantiateUnder(self->object(), self->upgradeEffectTemplate);
        DestroyAfter(effect, EFFECT_SECONDS, TimeBase::Real);
    }
    self->SetAdditionalItemLevel();
    self->waitTime = 0;
    // Sent after the new levels are stored, so listeners that read them find the finished state.
    Announce(YarroMessageType::OnDataChange);
    if (self->screen) self->screen->OnClickElement(self->elementID);
}

// Linked items gain a level together with the main one, with no price or wait of their own, and
// each change is saved as it is made.
void UpgradeElement::SetAdditionalItemLevel() {
    DataController& data = *DataController::Instance();
    const auto hotels = HotelDataController::Instance();
    for (const int linked : additionalIds) {
        const ItemData* item = hotels->GetItemDataById(linked);
        const int level = data.GetItemLevel(linked);
        if (!item || level >= item->MaxLevel()) break;
        data.SetItemLevel(linked, level + 1);
        data.SetItemStamp(linked, 0);
        data.SaveData();
    }
}

void UpgradeElement::ReduceTimeUpgrade() {
    DataController& data = *DataController::Instance();
    // The saved stamp and the running countdown move by the same amount. Changing waitTime alone
    // would lose the reduction as soon as OnAppPause worked out the time left from the stamp
    // again.
    if (ItemState* item = data.gameData.GetItem(id)) item->timeStamp -= VIDEO_SECONDS;
    waitTime -= float(VIDEO_SECONDS);
    if (const Ref<AdsController> ads = AdsController::Instance()) ads->OnWatchAdsCompleted(adsName);
    data.SaveData();
}

}  // namespace corvessa
