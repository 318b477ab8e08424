/*
 * Runs the gallery of interface exhibits in every pairing of four languages and three screen
 * shapes and expects a clean report. A second test hands it exhibits with known faults, to show
 * that a clean report means something.
 */
#include "lab/gallery.h"

#include <gmock/gmock.h>

#include "engine/runtime/scenes.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// A language, and a screen of 16:9, 4:3 or 21:9.
class Gallery : public testing::TestWithParam<std::tuple<std::string, Vec2>> {};

TEST_P(Gallery, EveryExhibitIsReachedWithNothingClippedOrMissing) {
    const auto& [language, size] = GetParam();
    const GalleryReport report = RunGallery({.size = size, .language = language});
    EXPECT_TRUE(report.Clean()) << ToJson(report);
}

// Four languages by three sizes give twelve runs. The last argument names them, as in en_1280x720,
// using only the letters, digits and underscores that GoogleTest allows.
INSTANTIATE_TEST_SUITE_P(Screens, Gallery,
                         testing::Combine(testing::Values("en", "fr", "de", "es"),
                                          testing::Values(Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2560, 1080})),
                         [](const auto& test) {
                             const Vec2 size = std::get<1>(test.param);
                             return fmt::format("{}_{}x{}", std::get<0>(test.param), size.x, size.y);
                         });

TEST(GalleryChecks, FindAClippedLabelAMissingSpriteAndAnExhibitThatIsNotReached) {
    // One exhibit draws a text too long for its 60 by 30 box and a missing sprite; the other taps
    // something that is not there.
    const auto shoddy = [](Driver& driver) {
        Object& screen = kit::Screen(Scenes::Instance().Active(), "Shoddy", theme::POPUP);
        Box::Of(kit::Text(screen, "Text", "Far too long for its box")).Sized(60, 30);
        kit::Picture(screen, "Picture", "ui/no_such_sprite");
        driver.Step();
    };
    const GalleryReport report =
        RunGallery({}, {{"shoddy", shoddy}, {"lost", [](Driver& driver) { driver.Tap("Nothing"); }}});
    EXPECT_EQ(ToJson(report), R"({"pictures":0,"clippedLabels":1,"missingAssets":1,"errors":2})");
}

}  // namespace
}  // namespace corvessa
