#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class ItemSpin;
class LuckyWheel;

/// The wheel, as the state "LuckyWheel" of the lobby's panel machine.
LuckyWheel& BuildLuckyWheelState(Object& machine);
/// The wheel's button at a side of the lobby, with its mark for a free spin or the next spin's price. Its `panels`
/// is the machine that holds the wheel.
ItemSpin& BuildSpinButton(Object& sideBar);
/// The wheel's row in the shop, with the same marks and a button that opens the wheel.
ItemSpin& BuildShopSpinRow(Object& spins);

}  // namespace corvessa
