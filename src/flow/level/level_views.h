#pragma once

namespace corvessa {

class AssistantCharacter;
class Object;

// The level's screens, each built as a child of the machine that switches it.

void BuildTargetState(Object& machine);
void BuildPlayState(Object& machine, AssistantCharacter& clerk);
void BuildPauseState(Object& machine);
void BuildQuitState(Object& machine);

}  // namespace corvessa
