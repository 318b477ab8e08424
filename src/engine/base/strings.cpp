/*
 * Cuts, searches and converts text as plain bytes, and deals in whole characters only where UTF-8
 * meets code points or UTF-16. Both decoders rely on TakeCharacter, which uses up at least one
 * byte a call, so their loops end on malformed input too; both encoders rely on AppendCharacter.
 * ReplaceAll, FillBraces and PercentDecode shorten their own view from the front while the result
 * grows.
 */
#include "engine/base/strings.h"

#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace corvessa {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

bool IsSurrogate(char32_t code) {
    return code >= 0xd800 && code <= 0xdfff;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The second test refuses a number with something after it: "12px" stops at "p". A leading
    // space or plus sign fails too, since from_chars skips neither.
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return value;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length: 0xe2 is 11100010, so three bytes. A
    // count of one marks a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text, to be read as the start of the next character:
        // 0xe2 followed by "A" gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // The smallest code that needs each length. It turns down overlong forms, such as 0xc0 0x80
    // for zero.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    return code < SMALLEST[length] || code > 0x10ffff || IsSurrogate(code) ? REPLACEMENT : code;
}

void AppendCharacter(std::string& text, char32_t code) {
    // U+20AC has two trailing bytes: the lead is 0xe0 | 2 = 0xe2, then come 0x82 and 0xac, six
    // bits each.
    const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    constexpr unsigned LEAD[] = {0, 0xc0, 0xe0, 0xf0};
    text += char(LEAD[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += char(0x80 | (code >> 6 * i & 0x3f));
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece even when empty, so the result has at least one:
    // "a," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever. Inserted text is not searched again, so `to`
    // may contain `from`.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return lower;
}

std::string FillBraces(std::string_view text,
                       const std::function<std::optional<std::string>(std::string_view)>& lookup) {
    std::string result;
    for (;;) {
        // Without a "{", `open` is npos and the second search finds nothing either, so one test
        // covers both.
        const std::size_t open = text.find('{'), close = text.find('}', open);
        if (close == std::string_view::npos) return result.append(text);
        if (const auto value = lookup(text.substr(open + 1, close - open - 1))) {
            result.append(text.substr(0, open)).append(*value);
            text.remove_prefix(close + 1);
        } else {
            // Steps over the brace alone, so that one further in gets its turn: "{a {b}" asks for
            // "a {b" first, then for "b".
            result.append(text.substr(0, open + 1));
            text.remove_prefix(open + 1);
        }
    }
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // The parse stops at the first character that is no hexadecimal digit, so reaching the end
        // proves that both are: "%4g" stays as it is.
        const bool escaped = text.size() >= 3 && text[0] == '%' &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escaped ? char(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) AppendCharacter(encoded, code);
    return encoded;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any input: no character takes more UTF-16 units than it took bytes.
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code < 0x10000) {
            units += char16_t(code);
        } else {
            // U+1F600 less 0x10000 is 0xf600, whose upper bits give 0xd83d. The subtraction leaves
            // the low ten bits alone, so the second unit, 0xde00, can take them from `code`
            // directly.
            units += char16_t(0xd800 + ((code - 0x10000) >> 10));
            units += char16_t(0xdc00 + (code & 0x3ff));
        }
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if ((code & 0xfc00) == 0xd800 && i + 1 < text.size() && (text[i + 1] & 0xfc00) == 0xdc00) {
            code = 0x10000 + ((code & 0x3ff) << 10 | (text[++i] & 0x3ff));
        }
        AppendCharacter(encoded, IsSurrogate(code) ? REPLACEMENT : code);
    }
    return encoded;
}

}  // namespace corvessa
