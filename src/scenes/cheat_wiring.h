#pragma once

#include "widgets/panels/cheat_panel.h"

namespace corvessa {

/// Places the testers' tools in a scene, with the backend's tester flag and, in a level, the level loop.
void AddCheatPanel(Object& scene, const CheatKeyPlace& key = {});

}  // namespace corvessa
