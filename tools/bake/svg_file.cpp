/*
 * Parses an SVG sheet with pugixml, checks its ids and references, and hands the document to
 * librsvg as text. The constructor does all the checking, so an SvgFile that exists has passed it.
 * It first collects the ids of all elements below the root and only then checks references, which
 * may thus point forward. Errors carry a line, counted in the text that is kept for this.
 */
#include "bake/svg_file.h"

#include <algorithm>
#include <sstream>

#include "bake/text.h"

namespace corvessa::bake {

// Only the presence of the attribute counts: one with a blank value still marks a sprite.
bool IsSprite(pugi::xml_node node) {
    return !node.attribute("data-frame").empty();
}

Renderer LoadSvg(const pugi::xml_document& document, const std::filesystem::path& blamed) {
    std::ostringstream stream;
    // Written raw, without added indentation, which could change the spacing of text.
    document.save(stream, "", pugi::format_raw);
    const std::string svg = std::move(stream).str();
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) throw BakeError(blamed, error->message);
    // The caller owns the handle, and its deleter drops the reference.
    return {handle, g_object_unref};
}

SvgFile::SvgFile(std::filesystem::path source, Ids inherited)
    : file(std::move(source)), commonIds(std::move(inherited)) {
    Parse();
    const pugi::xpath_node_set elements = document.select_nodes("/*//*");
    for (const pugi::xpath_node& element : elements) AddId(element.node());
    for (const pugi::xpath_node& element : elements) CheckElement(element.node());
}

BakeError SvgFile::Error(pugi::xml_node node, std::string_view problem) const {
    const int line = LineAt(node.offset_debug());
    while (node && !IsSprite(node)) node = node.parent();
    if (!node) return {file, line, problem};
    return {file, line, fmt::format("sprite '{}': {}", node.attribute("id").value(), problem)};
}

void SvgFile::Parse() {
    text = ReadFile(file);
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw BakeError(file, LineAt(result.offset), fmt::format("bad XML: {}", result.description()));
}

int SvgFile::LineAt(size_t offset) const {
    return 1 + std::ranges::count(std::string_view(text).substr(0, offset), '\n');
}

// A sprite may share its id with a common one, but no id may occur twice within the sheet.
void SvgFile::AddId(pugi::xml_node element) {
    const pugi::xml_attribute id = element.attribute("id");
    const bool hidesCommonId = commonIds.contains(id.value()) && !IsSprite(element);
    if (id && (hidesCommonId || !ids.emplace(id.value()).second)) {
        throw Error(element, fmt::format("the id '{}' is taken, in this sheet or the common one", id.value()));
    }
}

void SvgFile::CheckElement(pugi::xml_node element) const {
    if (IsSprite(element) && element.parent() != Root()) throw Error(element, "is not a child of the root");
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // Matches both `href` and `xlink:href`.
        if (std::string_view(attribute.name()).ends_with("href")) CheckReference(element, attribute.value());
        CheckStyle(element, attribute.value());
    }
    // The element's own text, which is where a <style> keeps its rules.
    CheckStyle(element, element.child_value());
}

void SvgFile::CheckStyle(pugi::xml_node element, std::string_view style) const {
    constexpr std::string_view URL = "url(";
    if (style.find("var(") != std::string_view::npos) throw Error(element, "var() would render black");
    for (size_t at = style.find(URL); at != std::string_view::npos; at = style.find(URL, at + 1)) {
        // From `url('#glow')` the first piece is "#glow". An empty url() gives "", which
        // CheckReference refuses.
        const std::vector<std::string> words = Split(style.substr(at + URL.size()), " '\")");
        CheckReference(element, words.empty() ? "" : words.front());
    }
}

// Only ids behind a '#' pass, so links to other files and embedded data are refused.
void SvgFile::CheckReference(pugi::xml_node element, std::string_view target) const {
    if (!target.starts_with('#') || !(ids.contains(target.substr(1)) || commonIds.contains(target.substr(1)))) {
        throw Error(element, fmt::format("'{}' is not in this sheet or the common one", target));
    }
}

}  // namespace corvessa::bake
