#pragma once

#include "engine/runtime/object.h"
#include "engine/ui/button.h"

namespace corvessa {

class DailyMissionLobby;
class DailyMissionState;

/// The daily missions popup, as the state "DailyMissionState" of the lobby's panel machine.
DailyMissionState& BuildDailyMissionState(Object& machine);

/// The lobby's missions button, named "MissionButton" in a slot of a side bar, with its toast "MissionToast" on
/// `screen` at the side of the bar. The slot carries the `DailyMissionLobby`; the lobby wires the button's tap.
DailyMissionLobby& BuildDailyMissionLobby(Object& sideBar, Object& screen, Ref<Button>& button);

}  // namespace corvessa
