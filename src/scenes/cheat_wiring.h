#pragma once

namespace corvessa {

class Object;

/// Places the testers' tools in a scene, with the backend's tester flag and, in a level, the level loop.
void AddCheatPanel(Object& scene);

}  // namespace corvessa
