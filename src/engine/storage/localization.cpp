/*
 * Looks up texts by key in the current language, with the English ones always loaded as a reserve.
 * `Localization` holds both tables and counts changes of language in a revision. A `Phrase` stores
 * just its key, fallback and arguments and asks the shared instance each time it is read, which is
 * why it follows a change of language. Placeholders are filled last, in the text that was found.
 */
#include "engine/storage/localization.h"

#include <algorithm>

#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"

namespace corvessa {
namespace {

constexpr std::string_view LANGUAGE_KEY = "language";

NameMap<std::string> LoadTexts(std::string_view code) {
    // A missing file gives an empty table, but a file that does not parse throws `JsonError`.
    const auto text = Runtime::Current().assets().Read(fmt::format("text/{}.json", code));
    return text ? FromJson<NameMap<std::string>>(*text) : NameMap<std::string>{};
}

/// `style` is a run of zeros, or "D" and a count of digits.
std::string PadWithZeros(std::string number, std::string_view style) {
    // "00" asks for two digits by its length, "D2" by its number.
    const int digits = style.starts_with('D') ? ParseInt(style.substr(1)).value_or(0) : int(style.size());
    const int sign = number.starts_with('-') ? 1 : 0;
    // The sign is not a digit: "-5" in the style "00" lacks one and becomes "-05". The cap at 20
    // bounds what a text can ask for.
    const int lacking = std::min(digits, 20) - (int(number.size()) - sign);
    // An argument that is not a whole number stays as it is.
    if (lacking > 0 && ParseInt(number)) number.insert(std::size_t(sign), std::size_t(lacking), '0');
    return number;
}

}  // namespace

Localization& Localization::Instance() {
    return ClassWide<Localization>();
}

// English is loaded first and copied to `englishTexts_` before `Use` can replace `texts_`.
Localization::Localization()
    : languages_(Runtime::Current().assets().List("text")),
      language_(DEFAULT_LANGUAGE),
      texts_(LoadTexts(DEFAULT_LANGUAGE)),
      englishTexts_(texts_) {
    // `Use` rather than `SetLanguage`, so that the device's language is not stored as if the
    // player had chosen it. If it refuses the code, English stays.
    Use(Prefs().GetString(LANGUAGE_KEY, Service<Device>().Language()));
}

bool Localization::SetLanguage(std::string_view code) {
    if (!Use(code)) return false;
    Prefs().SetString(LANGUAGE_KEY, language_);
    return true;
}

bool Localization::Use(std::string_view code) {
    if (std::ranges::find(languages_, code) == languages_.end()) return false;
    if (code != language_) {
        // Loading comes first: if it throws, language, texts and revision all remain as they were.
        texts_ = LoadTexts(code);
        language_ = code;
        ++revision_;
    }
    return true;
}

std::string Localization::Translate(std::string_view key, const std::optional<std::string>& fallback) const {
    if (const auto found = texts_.find(key); found != texts_.end()) return found->second;

    const auto english = englishTexts_.find(key);
    // The language is part of the kind, so a key lacking in two languages is reported for each.
    const std::string kind = fmt::format("text ({})", language_);
    if (english == englishTexts_.end() && !fallback) {
        Runtime::Current().assets().ReportMissing(kind, key);
        return std::string(key);
    }
    // A translation not made yet: the English text, or the built-in one, stands in. That is a gap, not a fault.
    if (language_ != DEFAULT_LANGUAGE) Runtime::Current().assets().ReportMissing(kind, key, LogLevel::Warning);
    // The fallback is present whenever English lacks the key, as the case without either has
    // returned above.
    return english == englishTexts_.end() ? *fallback : english->second;
}

std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& arguments) {
    return FillBraces(format, [&arguments](std::string_view placeholder) -> std::optional<std::string> {
        const auto pieces = Split(placeholder, ':');
        // A placeholder that is no number becomes -1, which as an unsigned index exceeds any size
        // and fails the check below.
        const auto index = std::size_t(ParseInt(pieces[0]).value_or(-1));
        if (index >= arguments.size()) return std::nullopt;
        return pieces.size() > 1 ? PadWithZeros(arguments[index], pieces[1]) : arguments[index];
    });
}

std::string Phrase::str() const {
    // With a key, `text_` is only the fallback; without one, it is the text itself.
    const std::string text = key_.empty() ? text_.value_or("") : Localization::Instance().Translate(key_, text_);
    // Without arguments the text is not scanned, so any braces in it stay.
    return arguments_.empty() ? text : FillPlaceholders(text, arguments_);
}

// Nothing is looked up yet. An empty key makes a phrase that simply shows the fallback.
Phrase Tr(std::string key, std::optional<std::string> fallback) {
    Phrase phrase;
    phrase.key_ = std::move(key);
    phrase.text_ = std::move(fallback);
    return phrase;
}

}  // namespace corvessa
