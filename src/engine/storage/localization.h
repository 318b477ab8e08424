#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace corvessa {

/// The translations in assets/text/ and the language that the player reads, which is kept between runs.
class Localization {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE = "en";

    static Localization& Instance();

    /// Starts in the language chosen earlier, else the device's if there is a file for it, else English.
    Localization();

    /// The codes of the languages that have a file, such as "en" and "fr".
    const std::vector<std::string>& languages() const { return languages_; }
    const std::string& language() const { return language_; }
    /// Labels follow by themselves. False, and no change, for a language without a file.
    bool SetLanguage(std::string_view code);
    /// Goes up at every change of language.
    int revision() const { return revision_; }

    /// The current language's text, else the English one, else `fallback`, else the key itself. A key that has no
    /// text at all and no fallback is reported as a missing asset. In another language than English, one that the
    /// language lacks is reported too, with a warning, once.
    std::string Translate(std::string_view key, const std::optional<std::string>& fallback) const;

private:
    bool Use(std::string_view code);

    std::vector<std::string> languages_;
    std::string language_;
    NameMap<std::string> texts_, englishTexts_;
    int revision_ = 0;
};

/// Fills the placeholders {0}, {1}, ... of a text. {0:00} and {0:D2} pad a whole number with zeros.
std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& arguments);

/// A text for the player: either given as it stands, or a translation that is looked up whenever it is read, so that
/// a label holding one follows a change of language.
class Phrase {
public:
    Phrase() = default;
    Phrase(std::string text) : text_(std::move(text)) {}
    Phrase(std::string_view text) : text_(text) {}
    Phrase(const char* text) : text_(text) {}

    /// The same phrase with values for its placeholders.
    template <class... Args>
    Phrase With(const Args&... arguments) const {
        Phrase filled = *this;
        filled.arguments_ = {fmt::format("{}", arguments)...};
        return filled;
    }

    std::string str() const;
    operator std::string() const { return str(); }
    bool operator==(const Phrase&) const = default;

private:
    friend Phrase Tr(std::string key, std::optional<std::string> fallback);

    std::string key_;
    std::optional<std::string> text_;
    std::vector<std::string> arguments_;
};

/// The translation of `key`; see `Localization::Translate`.
Phrase Tr(std::string key, std::optional<std::string> fallback = std::nullopt);

}  // namespace corvessa

/// Lets a phrase be formatted as its text.
template <>
struct fmt::formatter<corvessa::Phrase> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const corvessa::Phrase& phrase, format_context& context) const {
        return fmt::format_to(context.out(), "{}", phrase.str());
    }
};
