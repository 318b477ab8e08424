#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class UpgradeCompletePanel;

/// A shown finished-upgrades panel, without rows.
Object& BuildUpgradeCompletePanel(Object& parent);
/// The template that the lobby keeps, switched off, and calls `Spawn` on as it opens.
UpgradeCompletePanel& BuildUpgradeCompleteTemplate(Object& parent);

}  // namespace corvessa
