#pragma once

#include <vector>

#include "core/config/level_data.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

/// The goal of the level, shown as it opens: the objective, its number, the conditions and the clerk of the day.
/// The level stands still behind it, and it closes by itself after a moment or at a tap.
class TargetState final : public State {
public:
    /// By objective id, and by clerk skin.
    std::vector<const Sprite*> objectiveSprites, clerkSkins;
    /// One for each condition id.
    std::vector<Ref<Object>> conditions;
    Ref<Label> objectiveText, objectiveNumber;
    Ref<Image> objectiveImg, clerkImg;
    const AudioClip *musicClip = nullptr, *openClip = nullptr, *closeClip = nullptr;
    const LevelData* currentLevel = nullptr;

    /// Closes the panel and starts play. It closes once, however often it is asked.
    void ClosePanel();

    void OnFirstFrame() override;

private:
    Routine Open();
    Routine AutomaticClose();
    Routine Close();

    bool closing_ = false;
};

/// The text before an objective's number, such as "Get enough coin: "; empty for an unknown objective.
Phrase ObjectiveCaption(int objectiveId);

}  // namespace corvessa
