#pragma once

#include "engine/runtime/object.h"
#include "engine/ui/button.h"

namespace corvessa {

class Market;

/// The daily market, as the state "MarketState" of the lobby's panel machine: three sale slots and four exchange
/// slots under the stall's awning. The lobby gives the exchange slots their coin-shortfall panel.
Market& BuildMarketState(Object& machine);

/// The lobby's market button, named "MarketButton" in a slot of a side bar, with its caption "txtName", its lock
/// caption and its day countdown. The lobby wires the tap and sets the look of the gate.
Button& BuildMarketButton(Object& sideBar);

}  // namespace corvessa
