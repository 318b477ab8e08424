#pragma once

#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

/// The lobby's small celebrations: the Play button's number popping to the next level after a win, a like that flies
/// to the side bar, and a box that fills by a tenth with every level passed.
class LobbyEffect : public Component {
public:
    Ref<Label> progressNumber;
    Template boxProp, likeProp;
    Ref<Image> progressBar;
    Ref<Image> halfBox;
    /// The box below half full, and from half full.
    std::vector<const Sprite*> boxSprite;

    /// Pops the label, and has it show the next level's number as it shrinks back.
    void IncreaseLevel(Label& levelText);
    void SpawnLikeEffect(Vec2 spawnPos, Vec2 target);
    /// A prop flies into the box, which then fills by a tenth.
    void SpawnBoxPropEffect(Vec2 spawnPos);
    /// The box as the passed levels fill it: one tenth a level, empty again at every tenth.
    void InitProgressBar();
};

}  // namespace corvessa
