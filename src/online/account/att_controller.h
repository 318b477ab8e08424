#pragma once

#include "engine/runtime/component.h"

namespace corvessa {

/// Asks for leave to track the player across apps, where the platform asks for that. This one does not, so the
/// controller does nothing.
class ATTController : public Component {};

}  // namespace corvessa
