#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/runtime/object.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/upgrades/upgrade_list.h"

namespace corvessa {

/// One finished upgrade in the finished-upgrades panel: the item's picture.
class UpgradeCompleteItem : public Component {
public:
    Ref<Image> itemImage;

    void InitItem(const Sprite* sprite) {
        if (itemImage) itemImage->sprite = sprite;
    }
};

/// Tells the player, as the lobby opens, which upgrades finished their delivery while the upgrade screen was
/// closed. Each item it lists is announced once: its notice preference goes to 0. Levels rise only when the upgrade
/// screen next opens, so a row shows the picture of the level that the item had while it was delivered.
class UpgradeCompletePanel : public Component {
public:
    static constexpr double CLOSE_SECONDS = 0.25;

    /// The picture of an item found in no list.
    const Sprite* defaultSprite = nullptr;
    /// The upgrade lists of all hotels, searched for the items' pictures.
    std::vector<std::vector<UpgradeEntry>> hotelItems;
    std::function<Object&(Object& parent)> itemTemplate;
    Ref<Object> itemList;
    /// The copy that the last `Spawn` made.
    Ref<UpgradeCompletePanel> thisPanel;
    /// How to build the copy that `Spawn` shows: the same template that made this one.
    Template self;
    /// Where the copy goes; the active scene when not set.
    Ref<Object> spawnParent;

    /// On the template: shows a copy listing these items, in this order.
    UpgradeCompletePanel& Spawn(const std::vector<int>& ids);
    const Sprite* GetItemSprite(int id, int level);
    void OnClickOk();

    void OnEnable() override;

private:
    Routine Leave();
    bool isLeaving = false;
};

/// The ids that the lobby passes to `Spawn` as it opens: in the record's order, items whose delivery was started,
/// is still noticed, and whose time has passed by the wall clock.
std::vector<int> FinishedUpgrades();

}  // namespace corvessa
