#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class ISkinHost;
class SkinController;

/// The clerk's wardrobe on a card: the portrait between two arrows, the skin's name, its bonuses or why it is locked,
/// and the button that tells how to get it. Children of `parent` as a row or a column places them.
SkinController& BuildSkinPicker(Object& parent, ISkinHost& host);

}  // namespace corvessa
