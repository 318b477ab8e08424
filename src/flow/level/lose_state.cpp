/*
 * Fills the panel of a lost level and takes the player back to the menu scene. Enabling the state
 * starts the coroutine Open, which waits, reveals the parts, fills them from GameController and
 * its current level, and then reports the loss. A button passes through Take, which lets one tap
 * win, and then starts Leave, which stores LOST before it loads the scene.
 */
#include "flow/level/lose_state.h"

#include <fmt/format.h>

#include "core/audio/audio_controller.h"
#include "core/config/level_data_controller.h"
#include "core/config/skin_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/services/analytics.h"
#include "flow/game_controller.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/nuvex_controller.h"

namespace corvessa {
namespace {

constexpr double BUTTONS_DELAY_MS = 200, LEAVE_DELAY_MS = 250;
constexpr double SECOND_TAP_SECONDS = 1;

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Hidden here so that the panel comes up without them; Open shows them after BUTTONS_DELAY_MS.
void LoseState::OnCreate() {
    SetActive(objectiveGroup, false);
    SetActive(conditionIcon, false);
    SetActive(retryBtn, false);
}

void LoseState::OnEnable() {
    object().Need<Animator>().Restart("Appear");
    Start(Open());
}

// Take has already left the bar mode when a button was used, so this covers a state that is
// disabled without one.
void LoseState::OnDisable() {
    barMode.Leave();
}

Routine LoseState::Open() {
    co_await Milliseconds{BUTTONS_DELAY_MS};
    SetActive(objectiveGroup, true);
    SetActive(conditionIcon, true);
    SetActive(retryBtn, true);
    barMode.Enter("CoinGemEnergy");

    const auto game = GameController::Find();
    const LevelData* level = game ? game->currentLevel : nullptr;
    // Without a level the id falls back to 0, which shows the first objective sprite.
    const int objectiveId = level ? level->objectiveId : 0;
    if (objectiveIcon && objectiveId >= 0 && objectiveId < int(objectiveSprites.size())) {
        objectiveIcon->sprite = objectiveSprites[std::size_t(objectiveId)];
    }
    const auto skins = SkinDataController::Find();
    if (skeletonController) skeletonController->SetMachineSkin(std::to_string(skins ? skins->SkinSelect() : 0));

    const bool broken = game && game->IsConditionViolate();
    if (skeletonController) {
        skeletonController->PlayAnimation(broken ? "lose2" : "lose1", false);
        skeletonController->AddAnimation(broken ? "lose_idle2" : "lose_idle1", true, 0);
    }
    // Open switched the icon on above; an objective that was merely missed switches it off again
    // here.
    SetActive(conditionIcon, broken);
    if (broken) {
        const int id = game->violatedId;
        if (conditionImage && id < int(conditionSprites.size()))
            conditionImage->sprite = conditionSprites[std::size_t(id)];
        // The text is set even when the id has no sprite. Id 1 looks up "level_condition_1".
        if (conditionText) conditionText->SetText(Tr(fmt::format("level_condition_{}", id)));
    }
    if (objectiveCurrent) objectiveCurrent->SetText(std::to_string(game ? game->GetObjectiveGain() : 0));
    if (objectiveTarget) objectiveTarget->SetText(fmt::format("/{}", level ? level->objective : 0));

    if (const auto audio = AudioController::Find(); audio && openClip) audio->PlaySfx(openClip);
    Service<Analytics>().LogEvent("level_lose");
    NuvexController::TrackLevel(LevelTrackingStatus::lose);
    FirebaseServiceController::Tracklevel("lose");
    if (const Ref<AdsController> ads = AdsController::Instance()) ads->ShowInterstitial(AdsController::Fail);
}

bool LoseState::Take() {
    // The stamp starts at 0, so a tap in roughly the first second of game time is refused as well.
    if (leaving || Time::Now() - timeStamp < SECOND_TAP_SECONDS - Time::TOLERANCE) return false;
    leaving = true;
    timeStamp = Time::Now();
    barMode.Leave();
    return true;
}

void LoseState::ClickQuit() {
    if (Take()) Start(Leave(true));
}

void LoseState::ClickRetry() {
    if (Take()) Start(Leave(false));
}

Routine LoseState::Leave(bool resumeTime) {
    co_await Milliseconds{LEAVE_DELAY_MS};
    if (resumeTime) Time::SetScale(1);
    // Set before the scene is loaded, so that the lobby finds the loss when it reads the value.
    LevelDataController::Instance()->totalCoinGain = LOST;
    SceneController::Instance()->LoadScene(SceneName::MENU, false, true, true);
}

}  // namespace corvessa
