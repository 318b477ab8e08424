#pragma once

#include <string_view>

#include "engine/runtime/object.h"

namespace corvessa {

class ShopPanelState;
class ShopElement;

/// The shop, as the state "ShopPanel" of the overlay machine on "Sub2Canvas".
ShopPanelState& BuildShopPanel(Object& overlayMachine);
/// A row of the shop for that catalogue pack: its picture, its name, what it holds and its pack button.
ShopElement& BuildShopElement(Object& parent, std::string_view packId, std::string_view picture);

}  // namespace corvessa
