#pragma once

#include "engine/runtime/state_machine.h"
#include "flow/tutorial/lobby_tutorials.h"

namespace corvessa {

/// Leads the missions' tutorial on from its steps: once the player has been shown the missions button, it opens the
/// missions popup, where the host explains the rows.
class MissionTutorialFlow : public Component {
public:
    Ref<StateMachine> steps;
    Ref<TutorialClickButton> click;

    /// The step of the tutorial's document "missions" that speaks over the open popup.
    static constexpr int POPUP_STEP = 1;

    void OnCreate() override;

private:
    void OnStep(Object* step);
};

/// The missions' tutorial, which the lobby copies when 23 levels are passed.
Object& BuildMissionTutorial(Object& parent);

}  // namespace corvessa
