#pragma once

#include "core/cheat/cheat_button.h"
#include "engine/ui/box.h"

namespace corvessa {

class Object;

/// Where the key that opens the tools sits: a point of the screen's edge, the key's centre from there, and its size.
struct CheatKeyPlace {
    Vec2 anchor = Anchor::BOTTOM_LEFT;
    Vec2 centre{52, 52};
    float size = 64;
};

/// The testers' tools as a small key on the screen, which opens them in a dialog. The caller gives the returned tools
/// their tester flag and their running level before the first frame.
CheatButton& BuildCheatPanel(Object& parent, const CheatKeyPlace& key = {});

}  // namespace corvessa
