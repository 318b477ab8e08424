#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class LockFeaturePanel;

/// The locked-feature panel, as the state "LockFeatureState" of the lobby's panel machine. The lobby switches the
/// machine there and then calls `Init` with the feature.
LockFeaturePanel& BuildLockFeatureState(Object& machine);

}  // namespace corvessa
