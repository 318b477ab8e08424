/*
 * Keeps the languages in parallel lists, ticks the current one and scrolls to it. FillLanguages
 * has to run before the rows are built from those lists, and the toggles must be in place when
 * OnEnable pairs them with languages by position. A click sets the language, announces it and then
 * goes through InitPanel again.
 */
#include "screens/settings/language_panel.h"

#include <algorithm>

#include "core/messages/message_manager.h"
#include "engine/storage/localization.h"

namespace corvessa {

std::string LanguagePanel::CodeOf(std::string_view language) {
    std::string code(language);
    // Only a to z change, so "en" gives "EN" and other characters stay as they are.
    std::ranges::transform(code, code.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    return code;
}

void FillLanguages(LanguagePanel& panel) {
    panel.languages = Localization::Instance().languages();
    panel.languageCodes.clear();
    panel.listLanguage.clear();
    for (std::size_t i = 0; i < panel.languages.size(); ++i) {
        panel.languageCodes.push_back(LanguagePanel::CodeOf(panel.languages[i]));
        panel.listLanguage.push_back({panel.languages[i], int(i)});
    }
}

std::string LanguagePanel::GetCurrentLanguageCode() const {
    const auto found = std::ranges::find(languages, Localization::Instance().language());
    if (found == languages.end()) return {};
    const auto index = std::size_t(found - languages.begin());
    return index < languageCodes.size() ? languageCodes[index] : std::string();
}

void LanguagePanel::OnEnable() {
    Popup::OnEnable();
    items.clear();
    for (std::size_t i = 0; i < languages.size() && i < toggles.size(); ++i) {
        // A skipped row leaves no entry, and later rows still pair correctly because both lists
        // share the index.
        if (!toggles[i] || toggles[i]->ChildCount() == 0) continue;
        if (Toggle* toggle = toggles[i]->Child(0).Get<Toggle>()) items[languages[i]] = *toggle;
    }
    InitPanel();
}

void LanguagePanel::InitPanel() {
    const std::string& current = Localization::Instance().language();
    for (const auto& [language, toggle] : items) {
        if (toggle) toggle->SetOnSilently(language == current);
    }
    Start(ScrollToCurrentLanguage());
}

float LanguagePanel::ScrollPositionOf(int row) {
    // Row 3 gives 0.5 - 0.1 = 0.4; results run from -0.1 to 0.9.
    return std::clamp(float(row) / SCROLL_ROWS, 0.f, 1.f) - 0.1f;
}

Routine LanguagePanel::ScrollToCurrentLanguage() {
    co_await NextFrame{};
    const std::string& current = Localization::Instance().language();
    const auto found = std::ranges::find(listLanguage, current, &LanguageRow::language);
    // An unlisted language scrolls to the first row.
    const int row = found == listLanguage.end() ? 0 : found->row;
    if (languageToggles) languageToggles->SetVerticalPosition(ScrollPositionOf(row));
}

void LanguagePanel::OnClickChangeLanguage(const std::string& language) {
    Localization::Instance().SetLanguage(language);
    // Sent after the language is set, because SettingState reads it again on this message.
    Announce(YarroMessageType::OnDataChange);
    InitPanel();
}

}  // namespace corvessa
