#pragma once

#include <string>
#include <vector>

#include "core/animation_controllers.h"
#include "core/config/gift_box_data.h"
#include "core/config/level_data.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/tutorial/lobby_targets.h"
#include "liveops/skins/skin_controller.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

/// Where the hotel's gift-box bar stands before a level: which box is being earned, and how far.
struct GiftBarProgress {
    /// The box's place in the hotel's list; 0 past the last one.
    int index = 0;
    /// Levels of the hotel passed before this one.
    int passed = 0;
    /// The level up to which the box is being earned; 0 past the last one.
    int target = 0;
    /// From 0 to 1, over the stretch since the box before.
    float fill = 0;
    /// Boxes in the hotel's list.
    int count = 0;
    /// Null past the last box.
    const GiftBoxModel* box = nullptr;
};

/// The lobby's panel before a level: the level's number, difficulty, goal and rules, the hotel's gift-box progress,
/// the clerk's wardrobe and the three boosts that act for a whole level. Its Play spends a heart, unless unlimited
/// hearts are running, and loads the level; with no heart at all it opens the refill panel instead.
class PlayPanelState : public State, public ISkinHost, public ITutorialPlayPanel {
public:
    static constexpr std::string_view REFILL_STATE = "RefillEnergyState";
    static constexpr std::string_view UPGRADE_STATE = "UpgradePanelState";
    static constexpr int UNLIMITED_HEARTS_ITEM = 6000000;
    static constexpr double CLOSE_SECONDS = 0.25;
    static constexpr double LOAD_DELAY_MS = 200, LOAD_AFTER_CLOSE_MS = 50;

    Ref<Label> objectiveText, levelText, difficultyText;
    /// One marker a condition id, in its place.
    std::vector<Ref<Object>> conditions;
    Ref<Image> objectiveIcon, titleBanner;
    std::vector<const Sprite*> objectiveSprites;
    /// By difficulty.
    std::vector<const Sprite*> titleBanners;
    const AudioClip* openClip = nullptr;
    Ref<SkinController> skinController;
    Ref<Object> btnPlay;
    Ref<Object> popupInfoGoald, popupInfoBooster, popupInfoGift, popupInfoGiftClose;
    Material MaterialDisable = Material::Grey;
    Ref<UiSkeletonAnimationController> tipGetSkin;
    Ref<Image> imgValueGiftBar;
    Ref<Image> imgItemHotel, imgItemBoxGift;
    Ref<Label> txtValueGiftBar, txtStateGift;
    /// By hotel, from the first.
    std::vector<const Sprite*> spriteItemHotel;
    std::vector<const Sprite*> spriteItemBox;
    /// The gift popup's reward slots: each image's parent is its slot.
    std::vector<Ref<Image>> imageItemsBonus;
    std::vector<Ref<Label>> textAmountItemsBonus;
    /// Shown only where the upgrade screen is a state of the same machine.
    Ref<Object> btnUpgrade;
    const LevelData* curLevel = nullptr;

    void OnClickPlay() override;
    void SetPlayInSkin(StateSkin stateSkin) override;
    void ShowTipGetSkin() override;
    void CloseTip_Onclick();

    void OnClickUpgrade();
    void OnClickClose();
    void OnClickObjective();
    void OnClickCondition(int /*conditionId*/) {}
    void btnInfoGoals_Onclick();
    void btnInfoBooster_Onclick();
    void btnInfoGift_Onclick();
    void closeGift();

    void SetStateGiftBar(const LevelData& level);
    void SetInfoGiftBox();
    void SetUIGiftBox(const std::vector<GiftBoxBonus>& giftBoxBonus);

    /// Whether Play starts a level: only while the wardrobe shows a skin the player owns.
    bool CanPlay() const { return playable; }

    /// The hotel's boxes, in order; none for a hotel that the configuration lacks.
    static const std::vector<GiftBoxModel>& GiftBoxesOf(int chapter);
    static GiftBarProgress GiftBar(const std::vector<GiftBoxModel>& boxes, int levelId);
    /// The first box still to be earned at this level; null past the last one.
    static const GiftBoxModel* UpcomingBox(const std::vector<GiftBoxModel>& boxes, int levelId);
    /// "x5", and for unlimited hearts, whose amount is seconds, "x120m".
    static std::string RewardAmountText(int idBonus, int amount);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Async LoadLevel(std::string sceneName);
    Routine Leave();

    BarMode barMode;
    bool playable = true;
    bool isLeaving = false;
};

/// Opens the upgrade screen in the panel's place. It is also where that screen is to be told to come back to the play
/// panel when it closes, which waits for the screen itself.
void OpenUpgradeFromPlayPanel(StateMachine& machine);

}  // namespace corvessa
