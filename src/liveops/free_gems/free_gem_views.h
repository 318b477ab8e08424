#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class FreeGemAdPanel;
class FreeGemPack;

/// The free-gem ladder, as the state "FreeGemState" of the lobby's panel machine, with the starter gift on it.
FreeGemAdPanel& BuildFreeGemState(Object& machine);
/// The starter gift's button, which is only shown while the gift has not been claimed.
FreeGemPack& BuildFreeGemPack(Object& parent);

}  // namespace corvessa
