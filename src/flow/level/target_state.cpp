/*
 * Shows the level's goal as play opens, stops game time behind it and starts play when it closes.
 * The first frame starts Open, which fills in the panel and starts AutomaticClose beside itself.
 * The timer and outside callers meet in ClosePanel, where closing_ lets only the first through to
 * Close.
 */
#include "flow/level/target_state.h"

#include <fmt/core.h>

#include "core/audio/audio_controller.h"
#include "core/config/level_data_controller.h"
#include "core/config/skin_data_controller.h"
#include "core/messages/message_manager.h"
#include "engine/motion/animator.h"
#include "engine/runtime/object.h"
#include "engine/runtime/time.h"

namespace corvessa {
namespace {

void Play(const AudioClip* clip) {
    if (const auto audio = AudioController::Find(); audio && clip) audio->PlaySfx(clip);
}

const Sprite* At(const std::vector<const Sprite*>& sprites, int index) {
    // An index out of range gives null, so an unknown objective or skin clears the picture.
    return index >= 0 && std::size_t(index) < sprites.size() ? sprites[std::size_t(index)] : nullptr;
}

}  // namespace

Phrase ObjectiveCaption(int objectiveId) {
    static constexpr const char* KEYS[] = {"target_coin", "target_serve", "target_happy", "target_checkin"};
    static constexpr const char* TEXTS[] = {
        "Get enough coin:", "Serve guests properly:", "Make guests happy:", "Check guests in properly:"};
    // The bound matches the two parallel arrays above, and Open repeats it. A new objective needs
    // an entry in both arrays and a change in both checks.
    if (objectiveId < 0 || objectiveId > 3) return {};
    return Tr(KEYS[objectiveId], TEXTS[objectiveId]);
}

void TargetState::OnFirstFrame() {
    Start(Open());
}

Routine TargetState::Open() {
    const auto levels = LevelDataController::Find();
    currentLevel = levels ? levels->currentLevel : nullptr;
    if (currentLevel) {
        if (objectiveImg) objectiveImg->sprite = At(objectiveSprites, currentLevel->objectiveId);
        const auto skins = SkinDataController::Find();
        if (clerkImg) clerkImg->sprite = At(clerkSkins, skins ? skins->SkinSelect() : 0);
        if (objectiveText && currentLevel->objectiveId >= 0 && currentLevel->objectiveId <= 3) {
            objectiveText->SetText(ObjectiveCaption(currentLevel->objectiveId).str() + " ");
        }
        if (objectiveNumber) objectiveNumber->SetText(fmt::format("{}", currentLevel->objective));
        for (std::size_t id = 0; id < conditions.size(); ++id) {
            if (conditions[id]) conditions[id]->SetActive(currentLevel->HasCondition(int(id)));
        }
    }
    if (auto* animator = object().Get<Animator>()) animator->Play("Appear");
    Start(AutomaticClose());
    if (const auto audio = AudioController::Find(); audio && musicClip) audio->PlayMusic(musicClip);
    Play(openClip);
    co_await RealSeconds{0.5};
    // Half a second is left for the panel to appear before time stops. A tap may already have
    // begun the close, and stopping time then could undo the restart that Close makes.
    if (!closing_) Time::SetScale(0);
}

Routine TargetState::AutomaticClose() {
    // Measured in real time from the opening, so it also runs out while the time scale is 0, about
    // two seconds after time stops.
    co_await RealSeconds{2.5};
    ClosePanel();
}

void TargetState::ClosePanel() {
    if (closing_) return;
    closing_ = true;
    Start(Close());
}

Routine TargetState::Close() {
    if (auto* animator = object().Get<Animator>()) animator->Play("Disappear");
    Play(closeClip);
    co_await Milliseconds{250};
    Announce(YarroMessageType::OnGamePlay);
    Time::SetScale(1);
    machine().ChangeState(1);
}

}  // namespace corvessa
