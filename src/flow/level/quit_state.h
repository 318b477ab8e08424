#pragma once

#include <functional>
#include <vector>

#include "core/config/level_data.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

/// Asks whether the player really gives the level up, showing how far the objective has come. A quit counts as a
/// lost level and goes back to the lobby.
class QuitState final : public State {
public:
    std::vector<const Sprite*> objectiveSprites;
    Ref<Image> objectiveIcon;
    Ref<Label> objectiveCurrent, objectiveTarget;
    /// One for each condition id.
    std::vector<Ref<Object>> conditionImages;
    const AudioClip* openClip = nullptr;
    Ref<Object> infoGoalsPopup;
    const LevelData* currentLevel = nullptr;
    /// As the second chance's: the warning that a reputation event's streak is lost, and whether the record holds
    /// that event.
    std::function<void(int eventId, std::function<void()> onConfirm)> reputationConfirmEvent;
    std::function<bool(int eventId)> hasReputationProgress;

    void ClickConfirm();
    void ClickCancel();
    void ClickInfo() {}
    void btnShowInfoGoals();
    void btnHideInfoGoals();
    /// The quit itself.
    void ClosePanel();

    void OnEnable() override;

private:
    Routine Quit();
    Routine Cancel();

    bool leaving_ = false;
};

}  // namespace corvessa
