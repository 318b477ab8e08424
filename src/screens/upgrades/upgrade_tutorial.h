#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

/// The short tutorial of the upgrade screen: the host points at the item that the hotel advises raising before the
/// next level, and says so, for a few seconds, without keeping the finger from the screen.
Object& BuildUpgradeTutorial(Object& parent, int itemId);

}  // namespace corvessa
