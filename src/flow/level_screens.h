#pragma once

#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

class AssistantCharacter;

/// The goal of the level, before its clock starts. Its button starts play.
class TargetState : public State {
public:
    Ref<Label> goal;

    void OnEnable() override;
    void OnClickStart();
};

/// The play screen: the time left, the guests still to come, the objective, and the clerk's hands. Entering it the
/// first time starts the level.
class PlayState : public State {
public:
    Ref<Label> timeLabel, guestLabel, objectiveLabel;
    Ref<Image> objectiveFill;
    /// Where the objective props land.
    Ref<Object> targetIcon;

    void OnEnable() override;
    void OnUpdate() override;

private:
    bool started = false;
};

/// The offer to play on after a failure. Declining it ends the level.
class SecondChanceState : public State {
public:
    void OnClickClose();
};

/// The level's screens in their two machines, as the level loop expects them.
void BuildLevelScreens(Object& scene, AssistantCharacter& clerk);

}  // namespace corvessa
