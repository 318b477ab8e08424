#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class GiftCodePanel;
class PanelFullGiftBox;
class SubscribeState;

/// The gift-code popup, as a template: the settings panel makes a copy of it with `Instantiate(BuildGiftCodePanel)`.
GiftCodePanel& BuildGiftCodePanel(Object& parent);
/// The full gift box panel, as the state "FullGiftBoxState" of the lobby's panel machine.
PanelFullGiftBox& BuildFullGiftBoxState(Object& machine);
/// The subscribe page, as the state "SubscribeState" of the lobby's panel machine.
SubscribeState& BuildSubscribeState(Object& machine);

}  // namespace corvessa
