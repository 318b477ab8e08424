/*
 * Checks the built-in texts against each other, against the hotel data and against the fonts. The
 * fixture reads all the language files anew for each test, and English serves as the reference for
 * keys, markup and item names. Mismatches are mostly gathered in lists before they are checked, so
 * that one run names them all. Where a check could pass by seeing nothing, a counter-example or a
 * minimum size shows that it does look.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/config/hotel_data.h"
#include "engine/graphics/font.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"
#include "engine/storage/localization.h"

namespace corvessa {
namespace {

using testing::IsEmpty;

/// The built-in texts of every language, as they are shipped.
class BuiltInTexts : public testing::Test {
protected:
    BuiltInTexts() {
        // The listed names carry no extension, so they serve both as language codes and as keys of
        // the map. A file that cannot be read makes `value` throw, which fails the test instead of
        // leaving a language out.
        for (const std::string& code : assets.List("text")) {
            texts[code] = FromJson<NameMap<std::string>>(assets.Read(fmt::format("text/{}.json", code)).value());
        }
    }

    const NameMap<std::string>& english() const { return texts.at(std::string(Localization::DEFAULT_LANGUAGE)); }

    /// What a translation has to carry over as it stands: placeholders, colour tags and line breaks.
    static std::multiset<std::string> Markup(std::string_view text) {
        // A multiset ignores the order but keeps the count: "{1} {0}" equals "{0} {1}", while "{0}
        // {0}" differs from "{0}".
        std::multiset<std::string> found;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char open = text[i];
            if (open == '\n') found.insert("\\n");
            if (open != '{' && open != '<') continue;
            const std::size_t end = text.find(open == '{' ? '}' : '>', i);
            if (end == std::string_view::npos) break;
            found.insert(std::string(text.substr(i, end - i + 1)));
            // Goes on from the closing character, so the inside of a tag is not scanned again.
            // "{0:D2}d:{1:D2}h" gives "{0:D2}" and "{1:D2}", format included.
            i = end;
        }
        return found;
    }

    Assets assets{Assets::DefaultFolder()};
    NameMap<NameMap<std::string>> texts;
};

TEST_F(BuiltInTexts, ThereAreTheFourLanguagesAndEachHasEveryEnglishKeyAndNoOther) {
    EXPECT_THAT(assets.List("text"), testing::ElementsAre("de", "en", "es", "fr"));
    for (const auto& [code, text] : texts) {
        std::vector<std::string> missing, unknown;
        // The comparison runs both ways, since equal counts of keys could still hide one lost key
        // and one misspelt one.
        for (const auto& [key, english] : english()) {
            if (!text.contains(key)) missing.push_back(key);
        }
        for (const auto& [key, translation] : text) {
            if (!english().contains(key)) unknown.push_back(key);
            EXPECT_FALSE(translation.empty()) << code << ": " << key;
        }
        EXPECT_THAT(missing, IsEmpty()) << code << " lacks these, which English has";
        EXPECT_THAT(unknown, IsEmpty()) << code << " has these, which English has not";
        EXPECT_TRUE(english().contains("language_name_" + code)) << "the picker names " << code;
    }
}

TEST_F(BuiltInTexts, ATranslationKeepsThePlaceholdersColourTagsAndLineBreaksOfTheEnglish) {
    for (const auto& [code, text] : texts) {
        for (const auto& [key, translation] : text) {
            const auto english = this->english().find(key);
            // A key that English lacks has nothing to compare with, and the test of the keys
            // already reports it.
            if (english == this->english().end()) continue;
            EXPECT_EQ(Markup(translation), Markup(english->second)) << code << ": " << key << " = " << translation;
        }
    }
}

TEST_F(BuiltInTexts, TheMarkupCheckSeesWhatATranslationLost) {
    // In turn these lose a placeholder, the format within a placeholder, a pair of colour tags and
    // a line break.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Level {0} of {1}", "Niveau {0}"},
        {"{0:D2}d:{1:D2}h", "{0}j:{1:D2}h"},
        {"Tap the <color=#2f8fe8>fountain</color>", "Touche la fontaine"},
        {"Continue\n+1 Candy", "Continuer +1 bonbon"},
    };
    for (const auto& [english, translation] : cases) EXPECT_NE(Markup(english), Markup(translation)) << translation;
    EXPECT_EQ(Markup("{1}, niveau {0}"), Markup("Level {0} of {1}")) << "the order may change";
}

TEST_F(BuiltInTexts, EveryRoomDishAndStationOfEveryHotelIsNamedByAKeyOfItsOwnName) {
    const std::vector<std::string> hotels = assets.List("data/HotelsData");
    // Without a minimum, an empty folder would let the loop below pass with nothing checked.
    ASSERT_GE(hotels.size(), 6u);
    for (const std::string& key : hotels) {
        const auto hotel = FromJson<HotelData>(assets.Read(fmt::format("data/HotelsData/{}.json", key)).value());
        std::vector<const ItemData*> items;
        for (const ItemData& item : hotel.rooms) items.push_back(&item);
        for (const ItemData& item : hotel.ingredients) items.push_back(&item);
        for (const ItemData& item : hotel.machines) items.push_back(&item);
        ASSERT_THAT(items, testing::Not(IsEmpty())) << key;
        for (const ItemData* item : items) {
            const auto english = this->english().find(item->name);
            // The item's name is itself the key, and the English text must repeat it letter for
            // letter. A renamed room therefore needs its key and its English text changed along
            // with it.
            EXPECT_TRUE(english != this->english().end() && english->second == item->name)
                << key << ": " << item->id << " " << item->name;
        }
    }
}

TEST_F(BuiltInTexts, TheTypefaceDrawsEveryLetterOfEveryLanguageInBothWeights) {
    for (const char* file : {"Dosis-ExtraBold.otf", "Dosis-Bold.otf"}) {
        const Font font(assets.folder() / "fonts" / file);
        // Beyond what the texts hold now: what French, German and Spanish may well come to need.
        std::u32string letters = U"àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸäöüßÄÖÜáéíóúñÁÉÍÓÚÑ¿¡«»’“”„‚–—…€";
        for (const auto& [code, text] : texts) {
            for (const auto& [key, translation] : text) letters += DecodeUtf8(translation);
        }
        // As a set it names a missing letter once, however many texts use it.
        std::set<std::string> lacking;
        for (const char32_t letter : letters) {
            // Control characters such as the line break have no glyph to draw, so everything below
            // the space is passed over.
            if (letter >= ' ' && !font.Draws(letter)) lacking.insert(EncodeUtf8(std::u32string(1, letter)));
        }
        EXPECT_THAT(lacking, IsEmpty()) << file;
    }
    EXPECT_FALSE(Font(assets.folder() / "fonts/Dosis-Bold.otf").Draws(U'\u4e2d')) << "the check can fail";
}

}  // namespace
}  // namespace corvessa
