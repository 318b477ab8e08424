#pragma once

#include <string>
#include <vector>

#include "core/config/hotel_data.h"
#include "core/messages/message_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/object.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

class UpgradePanelState;

/// The kind of an upgradable item.
enum class IdType { RestRoom = 0, Machine = 1, Ingredient = 2 };

/// The preference that is 1 from the start of an item's delivery until it is delivered or announced as finished.
std::string UpgradeNoticeKey(int itemId);

/// One item of a hotel's upgrade list: its picture for its level, its stars and level marks, whether it is locked
/// and whether the hotel advises raising it. It also runs the item's delivery: a wait on the wall clock after the
/// upgrade is paid, after which the saved level rises by one, together with its linked items.
class UpgradeElement : public Component, public IMessageHandle {
public:
    /// What a watched video takes off the wait.
    static constexpr double VIDEO_SECONDS = 1800;
    static constexpr float EFFECT_SECONDS = 0.75f;
    /// There is one upgrade notification at a time.
    static constexpr int NOTIFICATION_ID = 2;

    /// Its place among its siblings.
    int elementID = 0;
    int id = 0;
    IdType idType = IdType::Machine;
    /// Items that rise with this one, and their kinds.
    std::vector<int> additionalIds;
    std::vector<IdType> additionalIdTypes;
    /// Seconds of the delivery left.
    float waitTime = 0;
    /// One picture a level, from level 1.
    std::vector<const Sprite*> elementSprites;
    std::string adsName = "upgradeTime";
    Ref<Label> elementName, unlockText;
    Ref<Image> elementIcon;
    /// One star for each level the item can have, and one mark for each level reached.
    std::vector<Ref<Object>> upgradeStars, upgradeLevels;
    Ref<Object> selection, recommmend, unlockPanel, mask, truckIcon;
    Template upgradeEffectTemplate;
    Ref<Button> button;
    /// The screen that lists it, which it asks to show it again once a delivery ends.
    Ref<UpgradePanelState> screen;
    int maxLevel = 1;
    /// The start of the delivery, as the countdown counts it.
    double timeStamp = 0;
    bool isUnlocked = false;
    Vec2 originScale{1};

    int MaxLevel() const { return maxLevel; }
    std::string ElementName() const;
    /// The configuration of its item, or null for an id that no hotel has.
    const ItemData* Item() const;
    /// Its picture at that level; the nearer end outside its pictures.
    const Sprite* SpriteAt(int level) const;

    void InitiateElement();
    void OnClick();
    void Select(bool active);
    /// Starts the delivery of the next level; the price is already paid.
    void Upgrade();
    /// The countdown of a delivery, on whichever component runs it, so that it stops with that one.
    static Routine UpgradeRoutine(Ref<UpgradeElement> self);
    void SetAdditionalItemLevel();
    /// The reward of a watched video: half an hour off.
    void ReduceTimeUpgrade();
    /// `timeStamp` from the record: the item's own, or a linked item's when that started later.
    void ReadStamp();

    void Handle(const Message& message) override;
    void OnCreate() override;
    void OnFirstFrame() override { originScale = object().scale; }
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

private:
    void ShowTruck(bool delivering);
    /// The saved stamp of an item, 0 for one that the record lacks.
    static double SavedStamp(int itemId);
};

}  // namespace corvessa
