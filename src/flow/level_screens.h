#pragma once

#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

class AssistantCharacter;

/// The end of a level, won or lost: what was earned, and the way back to the lobby.
class ResultState : public State {
public:
    bool won = false;
    Ref<Label> summary;

    void OnEnable() override;
    void OnClickContinue();
};

/// Tells why play stopped, while the level stands still.
class ViolateState : public State {
public:
    Ref<Label> reason;

    void OnEnable() override;
};

/// The level's screens in their two machines, as the level loop expects them.
void BuildLevelScreens(Object& scene, AssistantCharacter& clerk);

}  // namespace corvessa
