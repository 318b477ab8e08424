#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/runtime/object.h"

// Decorations that pick their picture whenever they are enabled. A number beyond the list gets its nearer end.

namespace corvessa {

/// Gives the image on its object the picture for the hotel that the lobby shows.
class SpriteHotelController : public Component {
public:
    /// From hotel 1 on.
    std::vector<const Sprite*> sprites;

    void OnEnable() override;
};

/// Gives the sprite renderer on its object the picture for an item's upgrade level.
class SpriteLevelController : public Component {
public:
    int id = 0;
    /// From level 1 on.
    std::vector<const Sprite*> sprites;

    void OnEnable() override;
};

}  // namespace corvessa
