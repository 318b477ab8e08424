/*
 * Makes copies of the unlock panel from a template, fills them and plays their departure. Spawn
 * builds a copy through self and calls Init, which picks a layout for the number of entries and
 * sets pictures, names and the landing point. Glow runs from the first frame. Continue starts
 * Leave, which sends the stored pictures to targetPos, calls onClose and destroys the panel. The
 * lists items and itemSprites run in parallel: index i in both is the same entry.
 */
#include "screens/upgrades/unlock_feature_panel.h"

#include <algorithm>

#include "core/config/hotel_data_controller.h"
#include "core/utils.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"

namespace corvessa {

UnlockFeaturePanel& UnlockFeaturePanel::Copy() {
    Object& parent = spawnParent ? *spawnParent : Scenes::Instance().Active();
    return InstantiateUnder(parent, self).Need<UnlockFeaturePanel>();
}

UnlockFeaturePanel& UnlockFeaturePanel::Spawn(const std::vector<int>& itemIds, Vec2 target) {
    UnlockFeaturePanel& copy = Copy();
    copy.Init(itemIds, target);
    return copy;
}

UnlockFeaturePanel& UnlockFeaturePanel::Spawn(BoostType boostType, Vec2 target) {
    UnlockFeaturePanel& copy = Copy();
    copy.Init(boostType, target);
    return copy;
}

void UnlockFeaturePanel::UseLayout(int count) {
    // The old entries belong to whichever layout was shown before, so they are dropped even when
    // no layouts exist.
    items.clear();
    if (!itemPositions) return;
    const int layouts = itemPositions->ChildCount();
    // Layout indexes start at 0: with four layouts, a count of 2 picks index 1 and a count of 6
    // picks index 3. A count of 0 also gives index 0, but the count tests below keep that layout
    // hidden. The inner max keeps the clamp's upper bound from falling below its lower one when
    // there are no layouts.
    const int shown = std::clamp(count, 1, std::max(layouts, 1)) - 1;
    for (int layout = 0; layout < layouts; ++layout) {
        Object& child = itemPositions->Child(layout);
        child.SetActive(layout == shown && count > 0);
        if (layout != shown || count <= 0) continue;
        for (UnlockFeatureItem* item : child.GetAllInChildren<UnlockFeatureItem>()) items.emplace_back(item);
    }
}

void UnlockFeaturePanel::Init(const std::vector<int>& itemIds, Vec2 target) {
    if (title) title->SetText(Tr("new_item_unlock", "New item unlocked"));
    UseLayout(int(itemIds.size()));
    itemSprites.clear();
    const auto hotels = HotelDataController::Instance();
    // Stops at the shorter list: six ids on a layout of four entries fill four and leave the last
    // two out.
    for (std::size_t i = 0; i < items.size() && i < itemIds.size(); ++i) {
        const Sprite* sprite = GetItemSprite(itemIds[i]);
        itemSprites.push_back(sprite);
        if (items[i]->itemImage) items[i]->itemImage->sprite = sprite;
        // An id without configuration gets an empty name, and the entry is still shown.
        const ItemData* item = hotels->GetItemDataById(itemIds[i]);
        if (items[i]->itemName) items[i]->itemName->SetText(item ? Tr(item->name, item->name) : Phrase{});
    }
    if (unlockDescription) {
        unlockDescription->SetText("");
        unlockDescription->object().SetActive(false);
    }
    targetPos = target;
}

void UnlockFeaturePanel::Init(BoostType boostType, Vec2 target) {
    if (title) title->SetText(Tr("new_booster_unlock", "New booster unlocked"));
    UseLayout(1);
    itemSprites.clear();
    // The enum's number serves as the id for the picture, the name and the text key: a value of 3
    // reads "boost_3".
    const int id = int(boostType);
    const Sprite* sprite = Utils::GetSpriteItem(id);
    itemSprites.push_back(sprite);
    if (!items.empty()) {
        if (items[0]->itemImage) items[0]->itemImage->sprite = sprite;
        if (items[0]->itemName) items[0]->itemName->SetText(Utils::GetNameBoost(id));
    }
    if (unlockDescription) {
        unlockDescription->SetText(Tr("boost_" + std::to_string(id), ""));
        unlockDescription->object().SetActive(!unlockDescription->text().empty());
    }
    targetPos = target;
}

const Sprite* UnlockFeaturePanel::GetItemSprite(int id) const {
    const UpgradeEntry* entry = FindUpgradeEntry(hotelItems, id);
    // Takes the entry's first picture, whatever level the item has reached.
    return entry && !entry->sprites.empty() ? entry->sprites[0] : defaultSprite;
}

bool UnlockFeaturePanel::Upgradable(int itemId) const {
    return FindUpgradeEntry(hotelItems, itemId) != nullptr;
}

Routine UnlockFeaturePanel::Glow() {
    for (const Ref<UnlockFeatureItem>& item : items) {
        if (item && item->effect) item->effect->SetActive(false);
    }
    // Waits in real time, so slowing or pausing the game clock does not hold the glow back.
    co_await RealSeconds{GLOW_DELAY};
    for (const Ref<UnlockFeatureItem>& item : items) {
        if (item && item->effect) item->effect->SetActive(true);
    }
}

void UnlockFeaturePanel::OnClickContinue() {
    // Sets the flag and tests its old value in one step, so repeated presses start a single
    // departure.
    if (std::exchange(hasClick, true)) return;
    Leave();
}

Async UnlockFeaturePanel::Leave() {
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Ref<UnlockFeatureItem> item = items[i];
        if (!item) continue;
        if (item->effect) item->effect->SetActive(false);
        if (!prop) continue;
        // The flight starts where the entry's picture stands, or at the entry itself when it has
        // no picture.
        const Vec2 from = item->itemImage ? item->itemImage->object().WorldPosition() : item->object().WorldPosition();
        Object& flying = InstantiateAt(from, prop);
        if (auto* picture = flying.Get<SpriteRenderer>(); picture && i < itemSprites.size()) {
            picture->SetSprite(itemSprites[i]);
        }
        // Each flight starts 0.25 s after the one before it. The callback holds a Ref and tests
        // it, since the flying object may be destroyed before its tween ends.
        tween::Move(flying, targetPos,
                    {.seconds = FLIGHT_SECONDS,
                     .delay = FLIGHT_GAP * float(i),
                     .ease = Ease::InStrong,
                     .clock = TimeBase::Real})
            .Then([ref = Ref<Object>(flying)] {
                if (ref) Destroy(*ref);
            });
    }
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    // Lasts until the final picture lands: the last flight starts at 250 * (count - 1) ms and
    // takes 1000 ms. For three entries that is 500 + 1000 = 1500 ms, the same as 250 * 3 + 750.
    co_await Milliseconds{250.f * float(count) + 750.f};
    if (click) {
        Object& effect = InstantiateAt(targetPos, click);
        DestroyAfter(effect, CLICK_SECONDS, TimeBase::Real);
    }
    // Called while the panel still exists; it is destroyed 100 ms later.
    if (onClose) onClose();
    co_await Milliseconds{100};
    Destroy(object());
}

}  // namespace corvessa
