#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

/// Where the game goes once the player's account and data are deleted: straight on to the title screen, which starts
/// afresh from the new record as at a first start.
void BuildResetScene(Object& scene);

}  // namespace corvessa
