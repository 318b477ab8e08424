#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "widgets/panels/popup.h"

namespace corvessa {

/// A language's row of the picker: its code, and the row's index for scrolling.
struct LanguageRow {
    std::string language;
    int row = 0;
};

/// Lists the languages that have texts, marks the current one, scrolls to it, and changes it.
class LanguagePanel : public Popup {
public:
    /// How many rows the scroll spans.
    static constexpr float SCROLL_ROWS = 6;

    /// One row per language; the toggle sits in the row's first child.
    std::vector<Ref<Object>> toggles;
    /// The languages as the localisation names them, and the codes shown for them, at the same positions.
    std::vector<std::string> languages;
    std::vector<std::string> languageCodes;
    Ref<ScrollView> languageToggles;
    std::vector<LanguageRow> listLanguage;
    /// Filled when the picker is shown.
    std::map<std::string, Ref<Toggle>> items;

    /// The code shown for a language: its own code in capitals, such as "EN".
    static std::string CodeOf(std::string_view language);
    /// The code shown for the current language, or empty when it is not listed.
    std::string GetCurrentLanguageCode() const;
    void InitPanel();
    Routine ScrollToCurrentLanguage();
    /// The scroll position that shows a row.
    static float ScrollPositionOf(int row);
    void OnClickChangeLanguage(const std::string& language);
    void OnClickClose() { Close(); }

    void OnEnable() override;
};

/// The languages that have texts, with their codes, in the order of the localisation.
void FillLanguages(LanguagePanel& panel);

}  // namespace corvessa
