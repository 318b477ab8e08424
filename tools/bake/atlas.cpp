/*
 * Renders a folder of SVG sheets into sprites, packs them onto as few pages as the packer manages
 * in turn, and writes the pages as PNG files with a JSON index. The constructor gathers the
 * sprites; `Write` then packs, draws and describes them. A packed place knows its sprite only by
 * its index in `sprites`, so that vector must keep its order from `Pack` until the index is
 * written.
 */
#include "bake/atlas.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "bake/bake_error.h"
#include "bake/sheet.h"
#include "bake/text.h"

namespace corvessa::bake {
namespace {

namespace fs = std::filesystem;

/// The places on one page: each includes the extruded border, and its `id` is the index of its sprite.
using Page = std::vector<stbrp_rect>;

std::set<fs::path> SheetsIn(const fs::path& folder) {
    // A directory is iterated in no particular order. The set sorts the sheets, so that the same
    // folder gives the same order of sprites each time.
    std::set<fs::path> sheets;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".svg") sheets.insert(file);
    }
    if (sheets.empty()) throw BakeError(folder, "has no sheet");
    return sheets;
}

/// Moves as many of `waiting` as fit onto a new page.
Page FillPage(std::vector<stbrp_rect>& waiting) {
    stbrp_context packer;
    // The packer keeps pointers into these nodes, so they must outlive the packing. One node for
    // each texel of width lets it place widths exactly, without rounding.
    std::vector<stbrp_node> skyline(PAGE_TEXELS);
    stbrp_init_target(&packer, PAGE_TEXELS, PAGE_TEXELS, skyline.data(), skyline.size());
    stbrp_pack_rects(&packer, waiting.data(), waiting.size());

    Page page;
    std::ranges::copy_if(waiting, std::back_inserter(page), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
    return page;
}

std::vector<Page> Pack(const std::vector<Sprite>& sprites) {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(sprites.size());
    for (const Sprite& sprite : sprites) {
        // The size is read before the push, so the first sprite gets id 0 and each id is the
        // sprite's index. If the border were 2 texels, a sprite of 100 x 50 would ask for 104 x
        // 54.
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = sprite.image.Width() + 2 * EXTRUDED_TEXELS,
                           .h = sprite.image.Height() + 2 * EXTRUDED_TEXELS});
    }
    std::vector<Page> pages;
    while (!waiting.empty()) pages.push_back(FillPage(waiting));
    return pages;
}

Image Compose(const Page& page, const std::vector<Sprite>& sprites) {
    int width = 0;
    int height = 0;
    for (const stbrp_rect& place : page) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    Image image(width, height);
    const Canvas canvas = image.Draw();
    for (const stbrp_rect& place : page) {
        cairo_set_source_surface(canvas.get(), sprites[place.id].image.Surface(), place.x + EXTRUDED_TEXELS,
                                 place.y + EXTRUDED_TEXELS);
        // The extend mode belongs to the source just set, so it has to be set anew for each
        // sprite. It repeats the sprite's edge pixels outwards, and the rectangle below, which
        // includes the border, is filled with them; without it the border would stay transparent.
        cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
        cairo_rectangle(canvas.get(), place.x, place.y, place.w, place.h);
        cairo_fill(canvas.get());
    }
    return image;
}

nlohmann::json Describe(const Sprite& sprite, size_t page, const stbrp_rect& place) {
    return {
        {"page", page},
        {"rect", {place.x + EXTRUDED_TEXELS, place.y + EXTRUDED_TEXELS, sprite.image.Width(), sprite.image.Height()}},
        {"size", {sprite.frame.width, sprite.frame.height}},
        {"pivot", {0 - sprite.frame.x, 0 - sprite.frame.y}},  // Negating would write "-0.0".
        {"slice", sprite.slice},
    };
}

std::string PageFile(std::string_view atlas, size_t page) {
    return fmt::format("{}-{}.png", atlas, page);
}

}  // namespace

// The added empty part gives the path a trailing slash however it was written, and `parent_path`
// takes it off again after normalizing. So "art/ui", "art/ui/" and "art/ui/." all give the name
// "ui".
Atlas::Atlas(const fs::path& folder, const fs::path& common)
    : name((fs::absolute(folder) / "").lexically_normal().parent_path().filename()) {
    for (const fs::path& sheet : SheetsIn(folder)) {
        for (Sprite& sprite : RenderSheet(sheet, common)) Add(std::move(sprite));
    }
}

void Atlas::Add(Sprite sprite) {
    // Ids are the keys of the index in `Write`, where a second sprite of the same id would replace
    // the first, so they must be unique across all sheets of the folder.
    const auto namesake = std::ranges::find(sprites, sprite.id, &Sprite::id);
    if (namesake != sprites.end()) {
        throw BakeError(sprite.sheet, fmt::format("sprite '{}': the id is taken, in {}", sprite.id,
                                                  namesake->sheet.filename().string()));
    }
    sprites.push_back(std::move(sprite));
}

void Atlas::Write(const fs::path& folder) const {
    fs::create_directories(folder);
    const std::vector<Page> pages = Pack(sprites);
    nlohmann::json index;
    for (size_t page = 0; page < pages.size(); ++page) {
        const Image image = Compose(pages[page], sprites);
        const std::string file = PageFile(name, page);
        image.Save(folder / file);
        index["pages"].push_back({{"file", file}, {"width", image.Width()}, {"height", image.Height()}});
        for (const stbrp_rect& place : pages[page]) {
            index["sprites"][sprites[place.id].id] = Describe(sprites[place.id], page, place);
        }
    }
    // Removes pages left over from a larger atlas, and stops at the first number that has no file.
    // With 3 pages now and 5 before, it removes numbers 3 and 4 and ends at 5.
    for (size_t stale = pages.size(); fs::remove(folder / PageFile(name, stale));) ++stale;
    // Last, because the build takes it as the sign that the atlas is whole.
    WriteFile(folder / (name + ".json"), index.dump() + "\n");
}

}  // namespace corvessa::bake
