/*
 * Pins down the edge cases of the engine's value helpers: dates, text encodings, saturating
 * integers and random ranges, then the filter on links. The first four groups call the helpers
 * directly. The link test needs the RuntimeTest fixture, because it reads back what the driver's
 * device let through.
 */
#include <cmath>
#include <set>

#include "engine/base/date_time.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

TEST(DateTimes, KnowTheCalendar) {
    const DateTime last = *DateTime::Parse("2028-12-31T23:59:59");
    EXPECT_EQ(last.DayOfYear(), 366);
    EXPECT_EQ(last.DayOfWeek(), 0);
    EXPECT_EQ(last.AddSeconds(0.999).ToString(), "2028-12-31T23:59:59");
    EXPECT_EQ(last.AddSeconds(1).DayOfYear(), 1);
    EXPECT_EQ(last.AddDays(60).At(19).ToString(), "2029-03-01T19:00:00");
    // Fractions round down, not toward zero, so half a second before 2000 belongs to the last
    // second of 1999.
    EXPECT_EQ(DateTime::FromSecondsSince2000(-0.5).ToString(), "1999-12-31T23:59:59");
    EXPECT_EQ(DateTime::FromSecondsSince2000(1e300).Year(), 9999);
    for (const char* text : {"2027-02-30T10:00:00", "2027-01-04 10:00:00", "2027-01-04T25:00:00", "2027-01-04", ""}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Texts, SurviveUtf16AndMalformedBytesDoNoHarm) {
    EXPECT_EQ(Utf8ToUtf16("a\u00e9\u6771\U0001f381"), u"a\u00e9\u6771\U0001f381");
    EXPECT_EQ(Utf16ToUtf8(u"a\u00e9\u6771\U0001f381"), "a\u00e9\u6771\U0001f381");
    // Each malformed run gives one U+FFFD, not one per byte: the three bytes of the encoded
    // surrogate become a single character.
    EXPECT_EQ(DecodeUtf8("\x80|\xc0\xaf|\xed\xa0\x80|\xf0\x9f"), U"\ufffd|\ufffd|\ufffd|\ufffd");
    EXPECT_EQ(PercentEncode("a b&c=\u00e9~"), "a%20b%26c%3D%C3%A9~");
}

TEST(Saturation, StopsAtBothEnds) {
    EXPECT_EQ(SaturatingAdd(2147483600, 100), 2147483647);
    // The literal 2147483648 does not fit an int, so the lowest int is written as a subtraction.
    EXPECT_EQ(SaturatingSubtract(-2147483600, 100), -2147483647 - 1);
    EXPECT_EQ(SaturatingMultiply(1 << 30, 1 << 30), 2147483647);
    EXPECT_EQ(SaturateToInt(NAN), 0);
}

TEST(RandomIntegers, CoverTheirHalfOpenRange) {
    RandomSource random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // An empty range yields its lower bound.
    EXPECT_EQ(random.Int(3, 3), 3);
}

using Links = RuntimeTest;

TEST_F(Links, OnlyWebMailAndStoreLinksAreOpened) {
    for (const char* link :
         {"file:///etc/passwd", "--help", "/bin/sh", "https://a\nb", "HTTPS://example.com", "mailto:a"}) {
        driver.device().OpenLink(link);
    }
    EXPECT_THAT(driver.device().openedLinks, testing::ElementsAre("HTTPS://example.com", "mailto:a"));
    EXPECT_EQ(TakeErrors().size(), 4);
}

}  // namespace
}  // namespace corvessa
