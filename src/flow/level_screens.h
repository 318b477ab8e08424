#pragma once

#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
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
    /// Shown over a guest pleased by `Candy`, and over a station or room finished by `Magic`.
    Template candyProp, hatProp;
    const AudioClip* useItemClip = nullptr;

    /// `Candy`, while its stock is above `requireAmount`: every guest that has waited is pleased and its patience
    /// starts again, as does every room's. -1 acts whatever the stock.
    void OnClickCandyBtn(int requireAmount);
    /// `Magic`, likewise: every dirty room is cleaned, and every unlocked station's work is done at once.
    void OnClickMagicBtn(int requireAmount);

    /// Makes the energy meter for a player who has come far enough.
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void SpawnItemProp(const Template& prop, Vec2 at) const;

    bool started = false;
};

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
