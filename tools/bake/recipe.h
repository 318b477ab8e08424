#pragma once

#include <filesystem>

#include "bake/audio.h"
#include "bake/workshop.h"

namespace corvessa::bake {

/// A sound effect as its recipe makes it, before it is brought to the common loudness.
struct Effect {
    Audio audio;
    double levelDecibels = 0;  ///< How much louder than the other effects it is meant to be.
};

/// Follows a recipe, whose steps docs/assets.md describes.
Effect FollowRecipe(const Workshop& workshop, const std::filesystem::path& file);

}  // namespace corvessa::bake
