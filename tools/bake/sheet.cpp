/*
 * Renders each sprite of an SVG sheet into its own image. The sheet is edited in memory first:
 * sprites are checked and wrapped in viewports, ids that clash with the common file are renamed,
 * and the common definitions are copied in. Only then is it loaded into the renderer, once, and
 * each viewport drawn as a layer by its id. All edits must therefore come before the load.
 */
#include "bake/sheet.h"

#include <algorithm>
#include <cmath>

#include "bake/bake_error.h"
#include "bake/svg_file.h"
#include "bake/text.h"

namespace corvessa::bake {
namespace {

constexpr double DEFAULT_SCALE = 2;
// Leaves room on a page for the extruded border on both sides.
constexpr int LARGEST_SPRITE = PAGE_TEXELS - 2 * EXTRUDED_TEXELS;

// Wrapping and rendering both take the id from here, so that they agree.
std::string ViewportId(std::string_view sprite) {
    return fmt::format("viewport.{}", sprite);
}

// A missing attribute yields the defaults, but one that is present must hold exactly COUNT
// numbers, parted by spaces or commas: for four, `0, 0 64 32` is fine and `64 32` an error.
template <size_t COUNT>
std::array<double, COUNT> ReadNumbers(const SvgFile& sheet, pugi::xml_node node, const char* name,
                                      std::array<double, COUNT> numbers = {}) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return numbers;
    const std::vector<std::string> words = Split(attribute.value(), " ,");
    if (words.size() != COUNT ||
        !std::ranges::all_of(words, [](auto& word) { return ParseNumber(word).has_value(); })) {
        throw sheet.Error(node, fmt::format("{}=\"{}\" is not {} number(s)", name, attribute.value(), COUNT));
    }
    // Every word has been parsed once above, so the optional is known to hold a number.
    std::ranges::transform(words, numbers.begin(), [](auto& word) { return *ParseNumber(word); });
    return numbers;
}

Frame ReadFrame(const SvgFile& sheet, pugi::xml_node node) {
    const auto [x, y, width, height] = ReadNumbers<4>(sheet, node, "data-frame");
    if (width <= 0 || height <= 0) throw sheet.Error(node, "data-frame has no area");
    return {x, y, width, height};
}

// Without the attribute all four insets are 0. In a frame of 64x32, `20 8 20 8` fits, as 40 <= 64
// and 16 <= 32; insets that meet exactly are allowed too.
Slice ReadSlice(const SvgFile& sheet, pugi::xml_node node, const Frame& frame) {
    const Slice slice = ReadNumbers<4>(sheet, node, "data-slice");
    const auto [left, top, right, bottom] = slice;
    if (std::ranges::min(slice) < 0 || left + right > frame.width || top + bottom > frame.height) {
        throw sheet.Error(node, "data-slice does not fit the frame");
    }
    return slice;
}

Image BlankImage(const SvgFile& sheet, pugi::xml_node node, const Frame& frame) {
    const auto [scale] = ReadNumbers<1>(sheet, node, "data-scale", {DEFAULT_SCALE});
    if (scale <= 0) throw sheet.Error(node, "data-scale is not above 0");
    // Rounded up to whole texels: a width of 33.3 at scale 2 is 66.6 and becomes 67.
    const double width = std::ceil(frame.width * scale);
    const double height = std::ceil(frame.height * scale);
    // Compared while still floating point, so a huge frame is refused before the casts to int.
    if (std::max(width, height) > LARGEST_SPRITE) {
        throw sheet.Error(node, fmt::format("{}x{} texels is too large for a page, which takes {} a side; lower its "
                                            "data-scale",
                                            width, height, LARGEST_SPRITE));
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

Sprite ReadSprite(const SvgFile& sheet, pugi::xml_node node) {
    const std::string id = node.attribute("id").value();
    if (id.empty()) throw sheet.Error(node, "has no id");
    const Frame frame = ReadFrame(sheet, node);
    return {id, sheet.File(), frame, ReadSlice(sheet, node, frame), BlankImage(sheet, node, frame)};
}

/// Puts the sprite in a viewport that maps its frame onto its image, so that one parse serves the whole sheet.
void WrapInViewport(pugi::xml_node node, const Sprite& sprite) {
    // A frame of 64x32 at 10, 20 and scale 2 gives the viewBox `10 20 64 32` with a width of 128
    // and a height of 64.
    const auto [x, y, width, height] = sprite.frame;
    pugi::xml_node viewport = node.parent().insert_child_before("svg", node);
    viewport.append_attribute("id") = ViewportId(sprite.id).c_str();
    viewport.append_attribute("viewBox") = fmt::format("{} {} {} {}", x, y, width, height).c_str();
    viewport.append_attribute("width") = sprite.image.Width();
    viewport.append_attribute("height") = sprite.image.Height();
    // Rounding up can change the proportions slightly; the frame is then stretched to fill the
    // image instead of leaving a thin empty edge.
    viewport.append_attribute("preserveAspectRatio") = "none";
    // The sprite's place on the sheet would shift it out of its frame, which is given in its own
    // coordinates.
    node.remove_attribute("transform");
    // Moving keeps the node itself, so the caller's handle to it remains valid.
    viewport.append_move(node);
}

/// A sprite may be named like a common paint, as `glow` is: url(#glow) then means the paint, and <use> the sprite.
void RenameApartFromPaint(pugi::xml_node root, pugi::xml_node node) {
    // Copied, because the attribute is overwritten before the links are compared with the old id.
    const std::string id = node.attribute("id").value();
    const std::string renamed = "sprite." + id;
    node.attribute("id") = renamed.c_str();
    // Matching by local name finds both `href` and `xlink:href`.
    for (const pugi::xpath_node& link : root.select_nodes("//use/@*[local-name() = 'href']")) {
        if (link.attribute().value() == "#" + id) link.attribute() = ("#" + renamed).c_str();
    }
}

void PrepareRoot(pugi::xml_node root, pugi::xml_node commonRoot) {
    // Without a size or viewBox of its own, the root does not scale the viewports, whose sizes are
    // in texels.
    for (const char* name : {"viewBox", "width", "height"}) root.remove_attribute(name);
    // First in the file, so that the sheet's own styles win.
    pugi::xml_node definitions = root.prepend_child("defs");
    for (const pugi::xml_node child : commonRoot.children()) definitions.append_copy(child);
}

// The area has the image's size, so a unit of the root is a texel. The canvas is a temporary that
// is gone before the picture is tested for blankness.
void Render(const SvgFile& sheet, pugi::xml_node node, RsvgHandle* renderer, Sprite& sprite) {
    const RsvgRectangle area{0, 0, static_cast<double>(sprite.image.Width()),
                             static_cast<double>(sprite.image.Height())};
    const std::string layer = "#" + ViewportId(sprite.id);
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_render_layer(renderer, sprite.image.Draw().get(), layer.c_str(), &area, &error)) {
        throw sheet.Error(node, error->message);
    }
    if (sprite.image.IsBlank()) throw sheet.Error(node, "nothing is drawn inside its frame");
}

}  // namespace

std::vector<Sprite> RenderSheet(const std::filesystem::path& file, const std::filesystem::path& common) {
    const SvgFile shared(common, {});
    shared.Load();  // Its faults must not be blamed on the sheet.
    const SvgFile sheet(file, shared.OwnIds());

    // Gathered before any editing, since wrapping changes the list of children that would be
    // walked.
    std::vector<pugi::xml_node> nodes;
    std::ranges::copy_if(sheet.Root().children(), std::back_inserter(nodes), IsSprite);
    if (nodes.empty()) throw BakeError(file, "has no sprite: no child of the root has a data-frame");

    std::vector<Sprite> sprites;
    for (const pugi::xml_node node : nodes) {
        // The reference holds until the next sprite is added, which may move the vector's
        // contents, so it is used within this round only.
        const Sprite& sprite = sprites.emplace_back(ReadSprite(sheet, node));
        WrapInViewport(node, sprite);
        // The sprite keeps its original id for its viewport; just the node in the sheet is
        // renamed.
        if (shared.OwnIds().contains(sprite.id)) RenameApartFromPaint(sheet.Root(), node);
    }
    PrepareRoot(sheet.Root(), shared.Root());

    const Renderer renderer = sheet.Load();
    // Both vectors were filled in the same order, so an index means the same sprite in each.
    for (size_t i = 0; i < nodes.size(); ++i) Render(sheet, nodes[i], renderer.get(), sprites[i]);
    return sprites;
}

}  // namespace corvessa::bake
