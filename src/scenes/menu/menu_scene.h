#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

/// The lobby, the scene "Menu", to which the player returns after every level.
void BuildMenuScene(Object& scene);

}  // namespace corvessa
