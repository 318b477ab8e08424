/*
 * Fills the panel for the current level when it opens, and carries out its taps. OnEnable reads
 * the level afresh, and the gift bar and the gift popup are worked out from that level and its
 * hotel's list of boxes. Play and Close both start a delayed exit that ends in machine state 0,
 * and Play loads the level's scene after it. `isLeaving` blocks a second exit while one is under
 * way, and `playable` follows the wardrobe.
 */
#include "screens/play/play_panel_state.h"

#include <fmt/format.h>

#include "core/audio/audio_controller.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "screens/upgrades/upgrade_panel_state.h"
#include "widgets/effects/button_effect.h"
#include "widgets/panels/message_popup.h"

namespace corvessa {
namespace {

template <class T>
const T* At(const std::vector<T>& list, int index) {
    // The range is tested before the cast, so a negative index gives null instead of turning into
    // a huge one. Callers rely on this when they pass chapter − 1.
    return index >= 0 && index < std::ssize(list) ? &list[std::size_t(index)] : nullptr;
}

const Sprite* SpriteAt(const std::vector<const Sprite*>& sprites, int index) {
    const Sprite* const* found = At(sprites, index);
    // Null means either an index out of range or an entry without a sprite.
    return found ? *found : nullptr;
}

void Show(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

/// Shows a hidden popup and hides a shown one; true when it is now shown.
bool FlipShown(const Ref<Object>& popup) {
    if (!popup) return false;
    const bool show = !popup->active();
    popup->SetActive(show);
    return show;
}

}  // namespace

void OpenUpgradeFromPlayPanel(StateMachine& machine) {
    machine.ChangeState(PlayPanelState::UPGRADE_STATE);
    // So that closing the upgrade screen comes back here.
    if (Object* state = machine.currentState(); state && state->name == PlayPanelState::UPGRADE_STATE) {
        // The flag goes on the state that is current after the change; if the machine did not
        // arrive at the upgrade screen, nothing is marked.
        if (auto* upgrades = state->Get<UpgradePanelState>()) upgrades->shouldCloseToPlayPanel = 1;
    }
}

const std::vector<GiftBoxModel>& PlayPanelState::GiftBoxesOf(int chapter) {
    // The function returns a reference, so the empty answer has to outlive the call.
    static const std::vector<GiftBoxModel> NONE;
    const auto gifts = GiftBoxData::Find();
    if (!gifts) return NONE;
    // Hotels count from 1 and the list from 0. Chapter 0, or one past the end, falls through to
    // NONE.
    const GiftBoxHotel* hotel = At(gifts->giftBoxDatas().arrGiftBoxHotel, chapter - 1);
    return hotel ? hotel->arrGiftBoxModel : NONE;
}

// The boxes have to be in rising order of level. With boxes at 5 and 12 and level 8, 7 levels are
// passed: box 5 is behind, so index is 1, target 12, and fill (7 − 5) / (12 − 5), about 0.29.
GiftBarProgress PlayPanelState::GiftBar(const std::vector<GiftBoxModel>& boxes, int levelId) {
    GiftBarProgress bar{.passed = levelId - 1, .count = int(boxes.size())};
    int previous = 0;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        // A box counts as earned once its own level is passed: with a box at 5, level 5 still
        // works towards it and level 6 moves on to the next.
        if (bar.passed < boxes[index].levelBonus) {
            bar.index = int(index);
            bar.box = &boxes[index];
            bar.target = boxes[index].levelBonus;
            const int length = bar.target - previous;
            // For ids from 1 up the stretch is at least one level, since `passed` has reached
            // `previous` and is below the target. The floor of 1 keeps the division off zero for a
            // lower id.
            bar.fill = float(bar.passed - previous) / float(length <= 1 ? 1 : length);
            return bar;
        }
        previous = boxes[index].levelBonus;
    }
    // Past the last box, or none at all: an empty stretch.
    return bar;
}

const GiftBoxModel* PlayPanelState::UpcomingBox(const std::vector<GiftBoxModel>& boxes, int levelId) {
    for (const GiftBoxModel& box : boxes) {
        // For whole numbers this is the same test as in GiftBar, levelId − 1 < levelBonus, so the
        // popup and the bar speak of the same box.
        if (box.levelBonus >= levelId) return &box;
    }
    return nullptr;
}

std::string PlayPanelState::RewardAmountText(int idBonus, int amount) {
    // The division drops leftover seconds: 7200 gives "x120m", 90 gives "x1m".
    if (idBonus == UNLIMITED_HEARTS_ITEM) return fmt::format("x{}m", amount / 60);
    return fmt::format("x{}", amount);
}

void PlayPanelState::OnCreate() {
    if (const auto levels = LevelDataController::Find()) curLevel = levels->currentLevel;
}

void PlayPanelState::OnEnable() {
    // Both ways out leave this set, so without the reset a reopened panel would ignore Play,
    // Upgrade and Close.
    isLeaving = false;
    if (skinController) skinController->SetUp();
    const auto levels = LevelDataController::Find();
    curLevel = levels ? levels->currentLevel : nullptr;
    if (curLevel) {
        const LevelData& level = *curLevel;
        if (titleBanner) {
            if (const Sprite* banner = SpriteAt(titleBanners, level.difficulty)) titleBanner->sprite = banner;
        }
        if (difficultyText) difficultyText->SetText(Tr(fmt::format("difficulty_{}", level.difficulty), "Normal"));
        if (levelText) levelText->SetText(fmt::format("{} {}", Tr("level", "Level").str(), level.id));
        // Unlike the banner, which keeps its old sprite when the difficulty has none, the icon is
        // cleared for an unknown objective.
        if (objectiveIcon) objectiveIcon->sprite = SpriteAt(objectiveSprites, level.objectiveId);
        if (objectiveText) objectiveText->SetText(std::to_string(level.objective));
        for (int id = 0; id < std::ssize(conditions); ++id) Show(conditions[std::size_t(id)], level.HasCondition(id));
    } else {
        Log::Warning("The play panel opened without a level to play");
    }

    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
    if (const auto audio = AudioController::Find(); audio && openClip) audio->PlaySfx(openClip);
    barMode.Enter("EmptyState");

    if (curLevel) SetStateGiftBar(*curLevel);
    // A popup left open at the last exit would otherwise still be there on reopening.
    for (const Ref<Object>& popup : {popupInfoGoald, popupInfoBooster, popupInfoGift, popupInfoGiftClose}) {
        Show(popup, false);
    }
    if (tipGetSkin) tipGetSkin->object().SetActive(false);
    if (imgItemHotel && curLevel) {
        if (const Sprite* item = SpriteAt(spriteItemHotel, curLevel->chapter - 1)) imgItemHotel->sprite = item;
    }
    Show(btnUpgrade, machine().object().Find(UPGRADE_STATE) != nullptr);
}

void PlayPanelState::OnDisable() {
    // Pairs with the Enter in OnEnable.
    barMode.Leave();
}

void PlayPanelState::SetStateGiftBar(const LevelData& level) {
    const GiftBarProgress bar = GiftBar(GiftBoxesOf(level.chapter), level.id);
    // Past the last box there is no box to show, and the icon keeps the sprite it has.
    if (bar.box && imgItemBoxGift && !spriteItemBox.empty()) imgItemBoxGift->sprite = spriteItemBox.front();
    // With boxes at 5 and 12 and level 8 this reads "7/12", and the line below it counts from 1:
    // "State 2 of 2".
    if (txtValueGiftBar) txtValueGiftBar->SetText(fmt::format("{}/{}", bar.passed, bar.target));
    if (imgValueGiftBar) imgValueGiftBar->fillAmount = bar.fill;
    if (txtStateGift) txtStateGift->SetText(Tr("state_play_panel", "State {0} of {1}").With(bar.index + 1, bar.count));
}

void PlayPanelState::SetInfoGiftBox() {
    if (!curLevel) return;
    const std::vector<GiftBoxModel>& boxes = GiftBoxesOf(curLevel->chapter);
    Log::Info("Gift boxes of hotel {}: {}", curLevel->chapter, boxes.size());
    for (const GiftBoxModel& box : boxes)
        Log::Info("Gift box at level {} against level {}", box.levelBonus, curLevel->id);
    // Past the last box no slot is filled, and the popup stays with the empty row that
    // btnInfoGift_Onclick left.
    if (const GiftBoxModel* box = UpcomingBox(boxes, curLevel->id)) SetUIGiftBox(box->arrGiftBoxBonus);
}

void PlayPanelState::SetUIGiftBox(const std::vector<GiftBoxBonus>& giftBoxBonus) {
    for (std::size_t slot = 0; slot < giftBoxBonus.size(); ++slot) {
        // Images and amounts are matched by index, so the shorter list sets the limit. A box of
        // five rewards on four slots shows the first four and logs the rest as a warning.
        if (slot >= imageItemsBonus.size() || slot >= textAmountItemsBonus.size()) {
            Log::Warning("The gift popup has {} reward slots for a box of {}", imageItemsBonus.size(),
                         giftBoxBonus.size());
            break;
        }
        const GiftBoxBonus& reward = giftBoxBonus[slot];
        if (const Ref<Image>& image = imageItemsBonus[slot]) {
            // This shows the slots that are needed and hides none, so the caller has to hide them
            // all first.
            image->object().parent()->SetActive(true);
            image->sprite = Utils::GetSpriteItem(reward.idBonus);
        }
        if (const Ref<Label>& amount = textAmountItemsBonus[slot]) {
            amount->SetText(RewardAmountText(reward.idBonus, reward.amount));
        }
    }
}

void PlayPanelState::btnInfoGift_Onclick() {
    const bool shown = FlipShown(popupInfoGift);
    // The tap area behind the popup copies the popup's new state, so the two cannot drift apart
    // through this button.
    Show(popupInfoGiftClose, shown);
    if (!shown) return;
    // The last box shown may have had more rewards than this one, and its extra slots would stay
    // visible.
    for (const Ref<Image>& image : imageItemsBonus) {
        if (image) image->object().parent()->SetActive(false);
    }
    SetInfoGiftBox();
}

void PlayPanelState::closeGift() {
    Show(popupInfoGift, false);
    Show(popupInfoGiftClose, false);
}

void PlayPanelState::btnInfoGoals_Onclick() {
    FlipShown(popupInfoGoald);
}

void PlayPanelState::btnInfoBooster_Onclick() {
    FlipShown(popupInfoBooster);
}

void PlayPanelState::OnClickObjective() {
    if (!curLevel || !objectiveIcon) return;
    MessagePopup::Spawn(
        objectiveIcon->object().WorldPosition(),
        Tr(fmt::format("objective_{}", curLevel->objectiveId), "{0} description").With(curLevel->objective));
}

void PlayPanelState::SetPlayInSkin(StateSkin stateSkin) {
    // Set ahead of the check for the button, so that OnClickPlay refuses a skin the player lacks
    // even where there is no button to grey out.
    playable = stateSkin == StateSkin::User;
    if (!btnPlay) return;
    if (auto* button = btnPlay->Get<Button>()) button->interactable = playable;
    if (auto* effect = btnPlay->GetInChildren<ButtonEffect>()) effect->IsEnable = playable;
    if (btnPlay->visual) btnPlay->visual->material = playable ? Material::Normal : MaterialDisable;
}

void PlayPanelState::ShowTipGetSkin() {
    if (!tipGetSkin) return;
    tipGetSkin->object().SetActive(true);
    tipGetSkin->PlayAnimationNonBlend("start", false);
}

void PlayPanelState::CloseTip_Onclick() {
    if (tipGetSkin) tipGetSkin->object().SetActive(false);
}

void PlayPanelState::OnClickPlay() {
    // A second tap, or the tutorial's, while the first is under way would spend a second heart.
    if (isLeaving || !playable) return;
    if (!curLevel) return Log::Warning("Play on the play panel without a level");
    // The hotel is looked up before the heart is taken, so a gap in the configuration costs the
    // player nothing.
    const auto hotels = HotelDataController::Find();
    const HotelData* hotel = hotels ? hotels->GetHotelDataById(curLevel->chapter) : nullptr;
    if (!hotel) return Log::Error("No hotel {} for level {}", curLevel->chapter, curLevel->Name());

    DataController& data = *DataController::Instance();
    // Running unlimited hearts skip both the check for an empty store and the payment.
    if (data.UnlimitedHeartDuration() <= 0) {
        if (data.Heart() <= 0) {
            // `isLeaving` is still false on this way out, as no level load has begun.
            machine().ChangeState(REFILL_STATE);
            return;
        }
        data.SetHeart(data.Heart() - 1);
    }
    // Set after the last early return. From here on further taps on Play, Upgrade and Close do
    // nothing until the panel is enabled again.
    isLeaving = true;
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    LoadLevel(hotel->sceneName + curLevel->suffix);
}

// The name is taken by value because the coroutine goes on after OnClickPlay has returned, when a
// reference to its temporary string would dangle.
Async PlayPanelState::LoadLevel(std::string sceneName) {
    co_await Milliseconds{LOAD_DELAY_MS};
    // The panel gives way after the 200 ms in which "Disappear" plays, and the scene load follows
    // 50 ms later.
    machine().ChangeState(0);
    co_await Milliseconds{LOAD_AFTER_CLOSE_MS};
    if (const auto scenes = SceneController::Instance()) scenes->LoadScene(sceneName, false);
}

void PlayPanelState::OnClickUpgrade() {
    // Changing state now would cut across the exit that is already waiting to change it.
    if (isLeaving) return;
    OpenUpgradeFromPlayPanel(machine());
}

void PlayPanelState::OnClickClose() {
    if (isLeaving) return;
    isLeaving = true;
    Start(Leave());
}

Routine PlayPanelState::Leave() {
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    // Real time, so the panel closes even while game time stands still.
    co_await RealSeconds{CLOSE_SECONDS};
    machine().ChangeState(0);
}

}  // namespace corvessa
