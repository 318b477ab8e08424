#pragma once

namespace corvessa {

class AssistantCharacter;
class Object;

/// The level's screens in their machines, as the level loop expects them: the goal, play, pause, quit, win and lose on
/// the main machine; the violate panel and the two offers of a second chance over it; and the shop's machine above.
void BuildLevelScreens(Object& scene, AssistantCharacter& clerk);

}  // namespace corvessa
