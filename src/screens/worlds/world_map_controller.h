#pragma once

#include "engine/runtime/scenes.h"

namespace corvessa {

/// Sits on every world of the lobby: says which hotel the world is, and shows the world's first-visit tutorial once
/// for each player.
class WorldMapController : public Component {
public:
    /// The world's hotel, which is also the id kept among the seen tutorials once its tutorial has shown.
    int tutorialId = 1;
    /// None for a world without a first-visit tutorial.
    Template worldTutorialTemplate;

    int worldId() const { return tutorialId; }

    /// Shows the tutorial unless the player has seen it, and notes and saves that it has been seen.
    void SpawnTutorial();
    /// The island takes taps but does nothing with them.
    void OnClickIsland() {}
};

}  // namespace corvessa
