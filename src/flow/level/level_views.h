#pragma once

#include "engine/runtime/object.h"

/// The builders of the level's screens. Each adds its state, named as the level loop switches to it, as the next child
/// of a state machine's object.
namespace corvessa {

class AssistantCharacter;
class SecondChanceState;

void BuildTargetState(Object& machine);
void BuildPlayState(Object& machine, AssistantCharacter& clerk);
void BuildPauseState(Object& machine);
void BuildQuitState(Object& machine);

/// "ViolateState" of the overlay machine: why play stopped.
void BuildViolateState(Object& machine);
/// "WinState" of the main machine: the reward, its doubling for a video, and the way back to the lobby.
void BuildWinState(Object& machine);
/// "LoseState" of the main machine: the objective's shortfall or the broken condition.
void BuildLoseState(Object& machine);

/// The two offers of a second chance on the overlay machine: "SecondChanceState" for gems, and
/// "AdsSecondChanceState" with the video as well.
void BuildSecondChance(Object& machine);
/// One of them.
SecondChanceState& BuildSecondChanceState(Object& machine, bool withVideo);
/// The hand that points at the free continue, made at the scene's root.
Object& BuildSecondChanceTutorial(Object& parent);

}  // namespace corvessa
