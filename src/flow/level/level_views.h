#pragma once

#include "engine/runtime/object.h"

/// The builders of the level's screens, each adding its state below the machine that it belongs to.
namespace corvessa {

class AssistantCharacter;
class SecondChanceState;

void BuildTargetState(Object& machine);
void BuildPlayState(Object& machine, AssistantCharacter& clerk);
void BuildPauseState(Object& machine);
void BuildQuitState(Object& machine);

/// The two offers of a second chance on the overlay machine: "SecondChanceState" for gems, and
/// "AdsSecondChanceState" with the video as well.
void BuildSecondChance(Object& machine);
/// One of them.
SecondChanceState& BuildSecondChanceState(Object& machine, bool withVideo);
/// The hand that points at the free continue, made at the scene's root.
Object& BuildSecondChanceTutorial(Object& parent);

}  // namespace corvessa
