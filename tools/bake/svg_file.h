#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "bake/bake_error.h"

namespace corvessa::bake {

using Ids = std::set<std::string, std::less<>>;
using Renderer = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// A child of a sheet's root that is cut out as a sprite.
bool IsSprite(pugi::xml_node node);

/// Parses SVG text that has passed the checks of `SvgFile`, or that the bake wrote itself.
Renderer LoadSvg(const pugi::xml_document& document, const std::filesystem::path& blamed);

/// A parsed SVG file, checked for the mistakes that librsvg would pass over in silence.
class SvgFile {
public:
    /// `inherited` are the ids of the sheets whose styles, paints and drawings this one may use.
    SvgFile(std::filesystem::path source, Ids inherited);

    const std::filesystem::path& File() const { return file; }
    const Ids& OwnIds() const { return ids; }
    pugi::xml_node Root() const { return document.document_element(); }

    /// Blames the line of `node`, and the sprite that it is part of.
    BakeError Error(pugi::xml_node node, std::string_view problem) const;

    Renderer Load() const { return LoadSvg(document, file); }

private:
    void Parse();
    int LineAt(size_t offset) const;
    void AddId(pugi::xml_node element);
    void CheckElement(pugi::xml_node element) const;
    void CheckStyle(pugi::xml_node element, std::string_view style) const;
    void CheckReference(pugi::xml_node element, std::string_view target) const;

    std::filesystem::path file;
    Ids commonIds;
    Ids ids;
    std::string text;
    pugi::xml_document document;
};

}  // namespace corvessa::bake
