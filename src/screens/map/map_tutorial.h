#pragma once

#include "engine/runtime/state_machine.h"
#include "flow/tutorial/lobby_tutorials.h"

namespace corvessa {

/// Leads the map's tutorial on from its steps: once the player has been shown the map button, it opens the map; once
/// the coin bonus has been collected, it swipes the list of hotels across while the host speaks of them.
class MapTutorialFlow : public Component {
public:
    /// The tutorial's machine of steps.
    Ref<StateMachine> steps;
    Ref<TutorialClickButton> click;

    /// Steps of the tutorial's document "map".
    static constexpr int BONUS_STEP = 1, SWIPE_STEP = 2;

    void OnCreate() override;

private:
    void OnStep(Object* step);
};

/// The map's tutorial, which the lobby copies when 12 levels are passed: it points at the map button, then at the
/// first hotel's coin bonus, then swipes the map.
Object& BuildMapTutorial(Object& parent);

}  // namespace corvessa
