/*
 * Turns UTF-8 text into letters with widths and colours, then groups them into lines by index, so
 * a line has meaning only with the letters it was broken from. Widths are in ems and so do not
 * depend on the size of the text.
 */
#include "engine/ui/text_layout.h"

#include <charconv>

#include "engine/base/strings.h"

namespace corvessa {
namespace {

/// Takes a colour tag off the front of the text, if one stands there.
bool TakeTag(std::u32string_view& text, std::vector<Color>& colors) {
    // The text is shortened only on success, so the caller reads a faulty tag as plain letters.
    constexpr std::u32string_view OPEN = U"<color=#", CLOSE = U"</color>";
    if (text.starts_with(CLOSE) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(CLOSE.size());
        return true;
    }
    if (!text.starts_with(OPEN)) return false;
    const std::size_t end = text.find('>');
    // A missing bracket gives npos, which fails here as well.
    if (end != OPEN.size() + 6 && end != OPEN.size() + 8) return false;

    std::string digits = EncodeUtf8(text.substr(OPEN.size(), end - OPEN.size()));
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    const char* last = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so the whole run must have been
    // used.
    if (std::from_chars(digits.data(), last, rgba, 16).ptr != last) return false;
    // By now ff8000 has become ff8000ff: the colour ff8000 with an alpha of 255 / 255.
    colors.push_back(Color::Hex(rgba >> 8, float(rgba & 255) / 255));
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

std::vector<Letter> ShapeText(std::string_view text, Font& font, bool readTags) {
    const std::u32string decoded = DecodeUtf8(text);
    std::vector<Letter> letters;
    std::vector<Color> colors;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (readTags && TakeTag(rest, colors)) continue;
        const char32_t code = rest.front();
        rest.remove_prefix(1);
        // Tabs, carriage returns and other control characters vanish.
        if (code < ' ' && code != '\n') continue;
        letters.push_back({code, code == '\n' ? 0 : font.Advance(code)});
        if (!colors.empty()) letters.back().color = colors.back();
    }
    return letters;
}

std::vector<TextLine> BreakLines(std::span<const Letter> letters, float maxWidth) {
    constexpr float SLACK = 1e-3f;
    std::vector<TextLine> lines;
    TextLine line{0, 0, 0};
    // The line as it would be if it ended at the last place where it may, and where the next would then begin.
    std::optional<TextLine> shorter;
    std::size_t resume = 0;

    while (line.end < letters.size()) {
        const Letter& letter = letters[line.end];
        if (letter.code == '\n' || letter.code == ' ') {
            shorter = line;
            resume = line.end + 1;
        }
        // With every advance 1 and a width of 4, "ab cd" overflows at d; "ab" is stored and
        // reading resumes at c, whose width is counted anew.
        if (letter.code == '\n' || (shorter && line.width + letter.advance > maxWidth + SLACK)) {
            lines.push_back(*shorter);
            line = {resume, resume, 0};
            shorter.reset();
            continue;
        }
        line.width += letter.advance;
        ++line.end;
        // A hyphen that opens a line is no place to break, so it is not left there alone.
        if (letter.code == '-' && line.end - line.begin > 1) {
            shorter = line;
            resume = line.end;
        }
    }
    // Even an empty text gives one line, and a final line feed adds an empty one.
    lines.push_back(line);
    return lines;
}

Vec2 TextExtent(std::span<const TextLine> lines) {
    Vec2 extent{0, float(lines.size()) * Font::LINE_HEIGHT};
    for (const TextLine& line : lines) extent.x = std::max(extent.x, line.width);
    return extent;
}

}  // namespace corvessa
