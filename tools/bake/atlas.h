#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sprite.h"

namespace corvessa::bake {

/// The rendered sprites of one folder of sheets.
class Atlas {
public:
    Atlas(const std::filesystem::path& folder, const std::filesystem::path& common);

    const std::vector<Sprite>& Sprites() const { return sprites; }

    /// Packs the sprites, and writes `<name>.json` and its pages in place of any earlier ones.
    void Write(const std::filesystem::path& folder) const;

private:
    void Add(Sprite sprite);

    std::string name;
    std::vector<Sprite> sprites;
};

}  // namespace corvessa::bake
