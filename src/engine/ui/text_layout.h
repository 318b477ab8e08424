#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/font.h"

namespace corvessa {

/// A character with its width in ems, and the colour that a tag gave it.
struct Letter {
    char32_t code;
    float advance;
    std::optional<Color> color;
};

/// A run of letters on one line, and its width in ems.
struct TextLine {
    std::size_t begin, end;
    float width;
};

/// With `readTags`, <color=#rrggbb>...</color> (or #rrggbbaa) colours what it encloses. Anything else is plain text.
std::vector<Letter> ShapeText(std::string_view text, Font& font, bool readTags);

/// Breaks at line feeds, and at spaces and after hyphens to stay within `maxWidth` ems. A longer word sticks out.
std::vector<TextLine> BreakLines(std::span<const Letter> letters, float maxWidth);

/// In ems.
Vec2 TextExtent(std::span<const TextLine> lines);

}  // namespace corvessa
