/*
 * Checks the helpers for durations, time stamps, text scrambling, random strings and reward names.
 * The plain tests need no running game; the last two use RuntimeTest, one of them for a clock that
 * it can set.
 */
#include "core/utils.h"

#include <limits>

#include "engine/graphics/sprite.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using namespace Utils;

TEST(Utils, FormatsDurations) {
    // In the negative case each part keeps its own sign: -3725 is -1 hour, -2 minutes and -5
    // seconds.
    const std::pair<int, std::string_view> seconds[] = {
        {0, "00:00"}, {65, "01:05"}, {3599, "59:59"}, {3600, "1:00:00"}, {90125, "25:02:05"}, {-3725, "-1:-02:-05"},
    };
    for (const auto& [duration, text] : seconds) EXPECT_EQ(FormatTimeSecond(duration), text);
    EXPECT_EQ(FormatTime(59), "59:00");
    EXPECT_EQ(FormatTime(90), "1:30:00");
    // FormatTime counts minutes. 2147483647 is 35791394 × 60 + 7, and turning it into seconds
    // first would overflow an int.
    EXPECT_EQ(FormatTime(std::numeric_limits<int>::max()), "35791394:07:00");
}

TEST(Utils, SplitsDurations) {
    const float duration = 25 * 3600 + 59 * 60 + 1.7f;
    EXPECT_EQ(std::tuple(GetDays(duration), GetHours(duration), GetHoursInDay(duration), GetMinutes(duration),
                         GetSeconds(duration)),
              std::tuple(1, 25, 1, 59, 1));
    // A float beyond the range of int has no defined conversion, so the largest int is expected
    // instead.
    EXPECT_EQ(GetHours(1e30f), std::numeric_limits<int>::max());
}

TEST(Utils, TimeStampsAsTextTakeEitherDecimalMark) {
    EXPECT_EQ(TimeStampToText(852112800.123456789), "852112800.123457");
    EXPECT_EQ(TimeStampFromText("852112800.25"), 852112800.25);
    EXPECT_EQ(TimeStampFromText("852112800,25"), 852112800.25);
    for (const auto* text : {"", "soon", "1,2,3", "NaN"}) EXPECT_EQ(TimeStampFromText(text), std::nullopt) << text;
}

TEST(Utils, ScramblesByUtf16CodeUnit) {
    // Equal texts cancel out to one zero per UTF-16 unit: one each for é and a, two for the
    // surrogate pair of the emoji. By UTF-8 bytes there would be seven.
    EXPECT_EQ(XOROperator("é🎁a", "é🎁a"), std::string(4, '\0'));
    EXPECT_EQ(XOROperator(XOROperator("café 東京 🎁", "Key"), "Key"), "café 東京 🎁");
}

TEST(Utils, DrawsNoncesFromTheWholeAlphabet) {
    const std::string nonce = GenerateRandomString(5000);
    EXPECT_EQ(nonce.size(), 5000);
    const std::set<char> letters(nonce.begin(), nonce.end());
    // With 5000 draws from 64 characters, each is expected about 78 times, so a gap would hardly
    // be chance.
    EXPECT_EQ(std::string(letters.begin(), letters.end()),
              "-.0123456789ABCDEFGHIJKLMNOPQRSTUVXYZ_abcdefghijklmnopqrstuvwxyz");
    EXPECT_THROW(GenerateRandomString(0), std::invalid_argument);
}

using UtilsInARun = RuntimeTest;

TEST_F(UtilsInARun, TheDayEndsASecondBeforeMidnight) {
    driver.clock().SetLocal({2000, 1, 2, 23, 0, 0.5});
    // One whole day has passed, which puts the zero point at the local start of the year 2000.
    EXPECT_EQ(Now(), 86400 + 23 * 3600 + 0.5);
    // From 23:00:00.5 to 23:59:59 it is 3599 - 0.5 seconds.
    EXPECT_EQ(timeCountDownNextDay(), 3598.5);
}

TEST_F(UtilsInARun, EveryRewardHasAPictureAndAName) {
    std::set<const Sprite*> pictures;
    std::set<std::string> names;
    for (const int id : {0, 1, 2, 1000000, 2000000, 3000000, 4000000, 5000000, 6000000}) {
        pictures.insert(GetSpriteItem(id));
        names.insert(GetNameBoost(id));
    }
    EXPECT_EQ(pictures.size(), 9);
    EXPECT_EQ(names.size(), 9);
    EXPECT_EQ(GetNameBoost(7000000).str(), "");
}

}  // namespace
}  // namespace corvessa
