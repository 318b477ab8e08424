#include "engine/graphics/sprite.h"

#include <deque>

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace corvessa {
namespace {

/// A page of a baked atlas, as the bake wrote it down.
struct BakedPage {
    std::string file;
    float width = 1, height = 1;
    JSON_FIELDS(file, width, height)
};

/// A sprite of a baked atlas: its page, rectangle, size, pivot and slices.
struct BakedSprite {
    int page = 0;
    std::vector<float> rect, size, pivot, slice;
    JSON_FIELDS(page, rect, size, pivot, slice)
};

/// A baked atlas's pages and sprites, as the bake wrote them down.
struct BakedAtlas {
    std::vector<BakedPage> pages;
    NameMap<BakedSprite> sprites;
    JSON_FIELDS(pages, sprites)
};

/// A loaded atlas: its pages' textures and its sprites.
struct Atlas {
    std::deque<Texture> pages;
    NameMap<Sprite> sprites;
};

/// The atlases loaded so far, by name.
struct LoadedAtlases {
    NameMap<Atlas> byName;
};

void Load(std::string_view name, Atlas& atlas) {
    const Assets& assets = Runtime::Current().assets();
    const auto baked = FromJson<BakedAtlas>(assets.Read(fmt::format("art/{}.json", name)).value_or("{}"));
    for (const BakedPage& page : baked.pages) atlas.pages.emplace_back(assets.folder() / "art" / page.file);
    for (const auto& [id, entry] : baked.sprites) {
        const BakedPage& page = baked.pages.at(std::size_t(entry.page));
        const Vec2 texels{page.width, page.height}, topLeft{entry.rect.at(0), entry.rect.at(1)};
        atlas.sprites[id] = {
            .name = fmt::format("{}/{}", name, id),
            .texture = atlas.pages[std::size_t(entry.page)],
            .uv = {(topLeft + Vec2{0, entry.rect.at(3)}) / texels, (topLeft + Vec2{entry.rect.at(2), 0}) / texels},
            .size = {entry.size.at(0), entry.size.at(1)},
            .pivot = {entry.pivot.at(0), entry.size.at(1) - entry.pivot.at(1)},
            .slice = {entry.slice.at(0), entry.slice.at(1), entry.slice.at(2), entry.slice.at(3)},
        };
    }
}

}  // namespace

const Sprite* FindOptionalSprite(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const auto [atlas, isNew] = ClassWide<LoadedAtlases>().byName.try_emplace(std::string(name.substr(0, slash)));
    if (isNew) Load(atlas->first, atlas->second);
    const auto sprite = atlas->second.sprites.find(name.substr(slash + 1));
    return sprite == atlas->second.sprites.end() ? nullptr : &sprite->second;
}

const Sprite* FindSprite(std::string_view name) {
    const Sprite* sprite = FindOptionalSprite(name);
    if (!sprite) Runtime::Current().assets().ReportMissing("sprite", name);
    return sprite;
}

}  // namespace corvessa
