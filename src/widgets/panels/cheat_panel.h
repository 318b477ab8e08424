#pragma once

#include "core/cheat/cheat_button.h"

namespace corvessa {

class Object;

/// The testers' tools as a small button in the screen's corner, which opens them in a dialog. The caller gives the
/// returned tools their tester flag and their running level before the first frame.
CheatButton& BuildCheatPanel(Object& parent);

}  // namespace corvessa
