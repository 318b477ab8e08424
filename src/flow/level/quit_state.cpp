/*
 * Shows how far the level has come and either gives it up or returns to the pause panel.
 * ClickConfirm may first ask through the reputation callbacks, and both of its paths end in
 * ClosePanel, which starts Quit; ClickCancel starts Cancel. The flag leaving_ is shared by these
 * routes, so whichever starts first shuts out the others until the state is enabled again.
 */
#include "flow/level/quit_state.h"

#include <fmt/core.h>

#include "core/audio/audio_controller.h"
#include "core/config/level_data_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/scenes/scene_loader.h"
#include "engine/base/saturate.h"
#include "engine/motion/animator.h"
#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/services/analytics.h"
#include "flow/game_controller.h"
#include "flow/level/second_chance_state.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/nuvex_controller.h"

namespace corvessa {

/// What the lobby reads after a level that was given up, as after one that was lost.
constexpr int QUIT_COIN_GAIN = -9;

void QuitState::OnEnable() {
    // A cancelled quit can be followed by another visit, which needs working buttons.
    leaving_ = false;
    const auto levels = LevelDataController::Find();
    currentLevel = levels ? levels->currentLevel : nullptr;
    const auto game = GameController::Find();
    if (currentLevel) {
        const auto id = std::size_t(currentLevel->objectiveId);
        if (objectiveIcon && id < objectiveSprites.size()) objectiveIcon->sprite = objectiveSprites[id];
        if (objectiveCurrent && game) objectiveCurrent->SetText(fmt::format("{}", game->GetObjectiveGain()));
        if (objectiveTarget) objectiveTarget->SetText(fmt::format("/{}", currentLevel->objective));
        // The index is the condition id, so each picture is shown just when the level has that
        // condition.
        for (std::size_t condition = 0; condition < conditionImages.size(); ++condition) {
            if (conditionImages[condition]) {
                conditionImages[condition]->SetActive(currentLevel->HasCondition(int(condition)));
            }
        }
    }
    if (infoGoalsPopup) infoGoalsPopup->SetActive(false);
    if (auto* animator = object().Get<Animator>()) animator->Play("Appear");
    if (const auto audio = AudioController::Find(); audio && openClip) audio->PlaySfx(openClip);
    if (const auto ads = AdsController::Instance()) ads->ShowInterstitial(AdsController::GiveUp);
}

void QuitState::ClickConfirm() {
    if (leaving_) return;
    // Each chapter has its own event: chapter 3 asks about REPUTATION_EVENT + 3.
    const int eventId = SecondChanceState::REPUTATION_EVENT + (currentLevel ? currentLevel->chapter : 0);
    // Both callbacks are tested before use, since calling an empty std::function throws. If either
    // is unset, the quit goes ahead without a warning.
    if (currentLevel && hasReputationProgress && reputationConfirmEvent && hasReputationProgress(eventId)) {
        const Ref<QuitState> self = this;
        reputationConfirmEvent(eventId, [self] {
            // The answer comes through a callback, so the reference is tested again before it is
            // used.
            if (self) self->ClosePanel();
        });
        // The flag leaving_ is still false here, so the buttons keep working if the warning is
        // dismissed without confirming.
        return;
    }
    ClosePanel();
}

void QuitState::ClosePanel() {
    // Checked again because the confirmation can arrive after another way out has begun.
    if (leaving_) return;
    leaving_ = true;
    Start(Quit());
}

Routine QuitState::Quit() {
    Service<Analytics>().LogEvent("level_quit", {});
    // PauseState leaves the time scale at 0 when it leads here, so it has to be restored before
    // the lobby loads.
    Time::SetScale(1);
    int& losses = DataController::Instance()->gameData.lostCount;
    // Stops at the largest int instead of overflowing.
    losses = SaturatingAdd(losses, 1);
    // Written before the scene change, so that the lobby finds it.
    if (const auto levels = LevelDataController::Find()) levels->totalCoinGain = QUIT_COIN_GAIN;
    Announce(YarroMessageType::OnLoseGame, {currentLevel});
    if (auto* animator = object().Get<Animator>()) animator->Play("Disappear");
    co_await Milliseconds{250};
    if (const auto scenes = SceneController::Find()) scenes->LoadScene(std::string(SceneName::MENU), false, true, true);
    NuvexController::TrackLevel(LevelTrackingStatus::quit);
    FirebaseServiceController::Tracklevel("quit");
}

void QuitState::ClickCancel() {
    if (leaving_) return;
    leaving_ = true;
    Start(Cancel());
}

// Leaves the time scale alone: the level stays stopped behind the pause panel it returns to.
Routine QuitState::Cancel() {
    if (auto* animator = object().Get<Animator>()) animator->Play("Disappear");
    co_await Milliseconds{250};
    machine().ChangeState("PauseState");
}

void QuitState::btnShowInfoGoals() {
    if (infoGoalsPopup) infoGoalsPopup->SetActive(true);
}

void QuitState::btnHideInfoGoals() {
    if (infoGoalsPopup) infoGoalsPopup->SetActive(false);
}

}  // namespace corvessa
