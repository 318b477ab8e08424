#pragma once

#include <vector>

#include "bake/sprite.h"

namespace corvessa::bake {

/// A picture for the artist: every sprite in its frame on a mid-tone ground, with its id beneath.
Image DrawContactSheet(const std::vector<Sprite>& sprites);

}  // namespace corvessa::bake
