/*
 * Handles taps on the boost controls and keeps their look in step with the save data, redrawing
 * whenever a data change is announced. A toggle edits the pick list in `LevelDataController`,
 * which the level reads at its start, while an in-level button takes from the stock in
 * `DataController` at once. Both fall back to the same buy panel when there is no stock.
 */
#include "flow/level/boost_controls.h"

#include <algorithm>
#include <string>

#include "core/audio/audio_controller.h"
#include "core/config/boost_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/lookup.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/runtime/roster.h"
#include "flow/level/buy_boost_panel.h"
#include "flow/tutorial/lobby_tutorials.h"
#include "flow/tutorial/tutorial_steps.h"

namespace corvessa {
namespace {

constexpr int MOST_SHOWN = 100;

// Null without a template, so callers must test the result before they set up the panel or stop
// time for it.
BuyBoostPanel* MakeBuyPanel(const Template& buyBoostPanelTemplate) {
    if (!buyBoostPanelTemplate) return nullptr;
    return Instantiate(buyBoostPanelTemplate).Get<BuyBoostPanel>();
}

}  // namespace

bool BoostScript::IsUnlocked() const {
    const auto boosts = BoostDataController::Find();
    return boosts && boosts->IsBoostUnlocked(type);
}

bool BoostScript::IsSelected() const {
    const auto levels = LevelDataController::Find();
    return levels && Holds(levels->boosts, type);
}

void BoostScript::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnDataChange});
    const bool unlocked = IsUnlocked();
    DataController& data = *DataController::Instance();
    // The boost's number doubles as its tutorial id in the save. It is stored before the check for
    // a running tutorial, so one that is held back by another is not started on a later showing.
    if (unlocked && !Holds(data.gameData.tutorialsData, int(type))) {
        data.gameData.tutorialsData.push_back(int(type));
        data.SaveData();
        if (tutorialTemplate && Roster<TutorialRoot>::Members().empty()) {
            if (auto* tutorial = Instantiate(tutorialTemplate).Get<BoosterTutorial>()) tutorial->booster = this;
        }
    }
    // Must run when the toggle is shown: a boost picked afterwards keeps `isLocked` false and can
    // still be dropped on the pause panel.
    if (IsSelected()) isLocked = true;
    if (auto* button = object().Get<Button>()) button->interactable = unlocked;
    SetDisplayState();
}

void BoostScript::OnDisable() {
    Unsubscribe(*this);
}

void BoostScript::Handle(const Message& /*message*/) {
    SetDisplayState();
}

// Derives the whole look from the unlock, the pick and the stock, so it can be called after any
// change. The unlocked case returns early; what follows it is the look of a boost locked by
// progress.
void BoostScript::SetDisplayState() {
    const bool unlocked = IsUnlocked(), selected = IsSelected();
    // Relies on the order of children that `BuildBoostToggle` creates: child 1 holds the unlocked
    // look.
    if (object().ChildCount() > 1) object().Child(1).SetActive(unlocked);
    if (effect) effect->SetActive(selected);
    const int stock = DataController::Instance()->GetBoostQuantity(int(type));
    if (txtAmount) txtAmount->SetText(stock <= 0 ? std::string("+") : std::to_string(stock));
    if (unlockText) unlockText->object().SetActive(!unlocked);
    Object* animation = toggleAnimator ? &toggleAnimator->object() : nullptr;
    if (unlocked) {
        Background().sprite = selected ? boostSelectSprite : boostDefaultSprite;
        // The tick and the amount take turns: a picked boost shows the tick instead of its stock.
        if (tickItem) tickItem->SetActive(selected);
        if (amountItem) amountItem->SetActive(!selected);
        if (animation) animation->SetActive(true);
        if (toggleAnimator) {
            toggleAnimator->PlayAnimationDuplicatable(selected ? "on" : "off", false);
            toggleAnimator->AddAnimation(selected ? "idle_on" : "idle_off", true, 0);
        }
        return;
    }
    Background().sprite = boostDisableSprite;
    if (unlockText) {
        const auto boosts = BoostDataController::Find();
        const BoostData* boost = boosts ? boosts->GetBoostData(type) : nullptr;
        unlockText->SetText(Tr("level", "Level").str() + " " + (boost ? boost->unlock : std::string()) + " " +
                            Tr("unlock", "Unlock").str());
    }
    if (tickItem) tickItem->SetActive(false);
    if (amountItem) amountItem->SetActive(false);
    if (animation) animation->SetActive(false);
}

void BoostScript::OnClick() {
    if (!IsUnlocked() || (boostState && isLocked)) return;
    auto& picked = LevelDataController::Instance()->boosts;
    // Tested before the stock, so that a picked boost can be dropped even when none is left.
    // Picking adds the type only if it is absent, which keeps the list free of duplicates from
    // this toggle.
    if (IsSelected()) {
        std::erase(picked, type);
    } else if (DataController::Instance()->GetBoostQuantity(int(type)) <= 0) {
        if (BuyBoostPanel* panel = MakeBuyPanel(buyBoostPanelTemplate)) panel->Init(type, {});
    } else {
        picked.push_back(type);
    }
    SetDisplayState();
}

void BoostInGameScript::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnDataChange});
    ShowBoostQuantity();
}

void BoostInGameScript::OnDisable() {
    Unsubscribe(*this);
}

void BoostInGameScript::ShowBoostQuantity() {
    if (!count) return;
    const int stock = DataController::Instance()->GetBoostQuantity(int(type));
    count->SetStyle(count->style().Sized(stock <= 0 ? 2 * size : size));
    if (stock <= 0) {
        count->SetText("+");
    } else {
        count->SetText(stock > MOST_SHOWN ? std::string("99+") : std::to_string(stock));
    }
}

void BoostInGameScript::OnClick() {
    DataController& data = *DataController::Instance();
    if (data.GetBoostQuantity(int(type)) <= 0) {
        if (BuyBoostPanel* panel = MakeBuyPanel(buyBoostPanelTemplate)) {
            // Closes the pause opened on the next line: the callback handed to the panel sets the
            // scale back to 1. Without a panel time must keep running, as nothing here would
            // restart it.
            panel->Init(type, [] { Time::SetScale(1); });
            Time::SetScale(0);
        }
    } else {
        data.UseBoost(int(type));
        // Redraws directly, so the new count shows without relying on a data message.
        ShowBoostQuantity();
        if (const auto audio = AudioController::Find(); audio && audioClip) audio->PlaySfx(audioClip);
    }
    // Reached on both paths, whether a boost was used or the panel opened.
    data.SaveData();
}

}  // namespace corvessa
