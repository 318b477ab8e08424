#pragma once

#include <functional>
#include <vector>

#include "core/config/boost_type.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/object.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/upgrades/upgrade_list.h"

namespace corvessa {

/// One announced entry: its picture, its name and its glow.
class UnlockFeatureItem : public Component {
public:
    Ref<Image> itemImage;
    Ref<Label> itemName;
    Ref<Object> effect;
};

/// Announces what the level just passed has unlocked: hotel items that can now be upgraded, or a new boost. On
/// Continue a picture of each entry flies to the lobby button where it is found, and the panel closes.
class UnlockFeaturePanel : public Component {
public:
    static constexpr double GLOW_DELAY = 0.35;
    static constexpr float FLIGHT_SECONDS = 1;
    static constexpr float FLIGHT_GAP = 0.25f;
    static constexpr float CLICK_SECONDS = 1;

    std::function<void()> onClose;
    /// The picture of an item found in no upgrade list.
    const Sprite* defaultSprite = nullptr;
    std::vector<std::vector<UpgradeEntry>> hotelItems;
    /// The flying picture, a sprite in the world; and the effect where it lands.
    Template prop, click;
    /// Its child k lays out k + 1 entries.
    Ref<Object> itemPositions;
    Ref<Label> title, unlockDescription;
    Vec2 targetPos{0};
    std::vector<const Sprite*> itemSprites;
    bool hasClick = false;
    std::vector<Ref<UnlockFeatureItem>> items;
    /// How the copies that `Spawn` makes are built, and where they go (the active scene when not set).
    Template self;
    Ref<Object> spawnParent;

    /// On the template: a copy announcing these items. Beyond the largest layout, the first entries are shown.
    UnlockFeaturePanel& Spawn(const std::vector<int>& itemIds, Vec2 target);
    /// On the template: a copy announcing one boost.
    UnlockFeaturePanel& Spawn(BoostType boostType, Vec2 target);
    void Init(const std::vector<int>& itemIds, Vec2 target);
    void Init(BoostType boostType, Vec2 target);

    const Sprite* GetItemSprite(int id) const;
    bool Upgradable(int itemId) const;
    void OnClickContinue();

    void OnFirstFrame() override { Start(Glow()); }

private:
    /// Shows the layout for `count` entries and takes its entries.
    void UseLayout(int count);
    Routine Glow();
    Async Leave();
    UnlockFeaturePanel& Copy();
};

/// A shown panel without entries.
Object& BuildUnlockFeaturePanel(Object& parent);
/// The template that the lobby keeps, switched off, and calls `Spawn` on.
UnlockFeaturePanel& BuildUnlockFeatureTemplate(Object& parent);

}  // namespace corvessa
