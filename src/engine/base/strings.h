#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8, and nothing here depends on the locale.

namespace corvessa {

/// A map by name that can be searched with a `string_view`.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLowerAscii(std::string_view text);

/// Replaces each {word} by what `lookup` gives for it; where that is nothing, the braces stay as they are.
std::string FillBraces(std::string_view text,
                       const std::function<std::optional<std::string>(std::string_view)>& lookup);

/// The whole text as a number, or nothing.
std::optional<int> ParseInt(std::string_view text);
/// Likewise; the number must be finite, and its decimal mark is a point.
std::optional<double> ParseDouble(std::string_view text);

/// Escapes everything but letters, digits and "-._~", for a part of a link.
std::string PercentEncode(std::string_view text);
/// The reverse. A "%" that two hexadecimal digits do not follow stays as it is.
std::string PercentDecode(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
/// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace corvessa
