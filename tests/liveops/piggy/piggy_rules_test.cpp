/*
 * Checks the piggy's rules as plain functions on a PiggyProgress, with the time passed in, so no
 * game or clock is needed. SetUpData starts a cycle: it picks the tier from the player's class,
 * the last tier and whether the last piggy was bought, then empties it and puts the deadline a
 * century ahead. AddWin adds a tier's step per win and brings the deadline closer at the two
 * milestones. The order of calls matters, because each one works on what the last one left in the
 * progress.
 */
#include <gtest/gtest.h>

#include "core/utils.h"
#include "liveops/piggy/piggy_bank_controller.h"

namespace corvessa {
namespace {

/// 2027-01-04 20:00 as a time stamp.
const double NOW = Utils::ConvertToUnixTime(DateTime(2027, 1, 4, 20));

// A progress with its default values, which SetUpData takes for a player who has never had a
// piggy.
PiggyProgress Fresh() {
    return PiggyProgress{};
}

/// A cycle ended, bought or not, at the given tier and run of unbought cycles.
PiggyProgress Ended(int index, bool bought, int appearTime = 0, bool firstTime = false) {
    PiggyProgress progress;
    progress.index = index;
    // Not zero, so that the tests can see a set-up empty the piggy.
    progress.progress = 80;
    progress.appearTime = appearTime;
    progress.hasBought = bought;
    progress.firstTime = firstTime;
    return progress;
}

TEST(PiggyCycle, TheFirstSetUpTakesTheTierOfThePlayersClassAndTheSecondStartsFromTheClassItself) {
    const struct {
        int playerClass, firstTier;
    } classes[] = {{0, 0}, {2, 0}, {3, 1}, {4, 2}, {6, 2}};
    // The first piggy starts below the class: class 3 gets tier 1 and class 4 gets tier 2. The
    // result stays within 0 and 2, so class 2 gets 0 and class 6 still gets 2.
    for (const auto& row : classes) {
        SCOPED_TRACE(row.playerClass);
        PiggyProgress progress = Fresh();
        piggy::SetUpData(progress, row.playerClass, NOW);
        EXPECT_EQ(progress.index, row.firstTier);
        EXPECT_EQ(progress.progress, 0);
        EXPECT_TRUE(progress.firstTime) << "the second set-up is still to come";
        EXPECT_EQ(Utils::ConvertFromUnixTime(progress.endEstimateTimeStamp), DateTime(2127, 1, 4, 20));
    }

    // A class-4 player's first piggy, bought or let go.
    PiggyProgress bought = Fresh();
    piggy::SetUpData(bought, 4, NOW);
    bought.hasBought = true;
    // The second set-up forgets the low first tier, 2, and counts from the class: 4, one up for
    // the purchase, makes 5. Counting from the first tier would give 3.
    piggy::SetUpData(bought, 4, NOW);
    EXPECT_EQ(bought.index, 5);
    EXPECT_FALSE(bought.hasBought);
    EXPECT_FALSE(bought.firstTime);

    PiggyProgress expired = Fresh();
    piggy::SetUpData(expired, 4, NOW);
    // Without a purchase the tier is the class itself, 4, and this cycle is the first of a run of
    // unbought ones.
    piggy::SetUpData(expired, 4, NOW);
    EXPECT_EQ(expired.index, 4);
    EXPECT_EQ(expired.appearTime, 1);
}

TEST(PiggyCycle, EachThirdUnboughtCycleInARowLowersTheTierAndAPurchaseRaisesItWithinTheClassAndTheTop) {
    const struct {
        const char* what;
        PiggyProgress before;
        int playerClass, index, appearTime;
    } cycles[] = {
        {"bought", Ended(3, true, 2), 1, 4, 0},
        {"bought at the top", Ended(6, true), 1, 6, 0},
        {"first unbought", Ended(3, false, 0), 1, 3, 1},
        {"second unbought", Ended(3, false, 1), 1, 3, 2},
        {"third unbought", Ended(3, false, 2), 1, 2, 0},
        {"third unbought at the class", Ended(2, false, 2), 2, 2, 0},
        {"the class rose above the tier", Ended(1, false, 0), 5, 5, 1},
        {"the class rose, and it was bought", Ended(1, true, 0), 5, 5, 0},
    };
    // A purchase moves tier 3 to 4 and ends the run of unbought cycles; tier 6 is the top and
    // stays. Unbought cycles count 1, 2, and the third lowers the tier and starts the count again.
    // The class is a floor applied last: tier 1 bought under class 5 gives 5, the larger of 2 and
    // 5, and not 6. At the floor the third unbought cycle resets the count without lowering the
    // tier.
    for (const auto& row : cycles) {
        SCOPED_TRACE(row.what);
        PiggyProgress progress = row.before;
        piggy::SetUpData(progress, row.playerClass, NOW);
        EXPECT_EQ(progress.index, row.index);
        EXPECT_EQ(progress.appearTime, row.appearTime);
        EXPECT_EQ(progress.progress, 0);
        EXPECT_FALSE(progress.hasBought);
        EXPECT_GT(progress.endEstimateTimeStamp, NOW + 99 * 365 * 86400.0);
    }
}

TEST(PiggyCycle, ALeapDayLooksACenturyAheadToTheLastDayOfFebruary) {
    PiggyProgress progress = Fresh();
    piggy::SetUpData(progress, 0, Utils::ConvertToUnixTime(DateTime(2028, 2, 29, 9, 30)));
    EXPECT_EQ(Utils::ConvertFromUnixTime(progress.endEstimateTimeStamp), DateTime(2128, 2, 28, 9, 30));
}

TEST(PiggyFilling, WinsFillItToItsCapacityAndMoveTheDeadlineAtEachMilestone) {
    const PiggyPack tier{.id = "piggy_3", .milestone1 = 100, .milestone2 = 200, .step = 12};
    PiggyProgress progress = Ended(3, false);
    progress.progress = 0;
    const double noDeadline = piggy::FarFuture(NOW);
    progress.endEstimateTimeStamp = noDeadline;

    // Eight wins of 12 make 96, just under the first milestone of 100, so the deadline must not
    // move.
    for (int win = 1; win <= 8; ++win) EXPECT_TRUE(piggy::AddWin(progress, tier, NOW).counted);
    EXPECT_EQ(progress.progress, 96);
    EXPECT_EQ(progress.endEstimateTimeStamp, noDeadline) << "not buyable yet";

    // A later time than NOW, so the check can tell that the day runs from the win that crossed the
    // milestone and not from the start of the cycle.
    const double ninth = NOW + 600;
    // 96 + 12 = 108 crosses the first milestone, which makes the piggy buyable but not full.
    EXPECT_FALSE(piggy::AddWin(progress, tier, ninth).becameFull);
    EXPECT_EQ(progress.progress, 108);
    EXPECT_EQ(progress.endEstimateTimeStamp, ninth + 86400);

    for (int win = 10; win <= 16; ++win) piggy::AddWin(progress, tier, ninth);
    EXPECT_EQ(progress.progress, 192);
    EXPECT_EQ(progress.endEstimateTimeStamp, ninth + 86400) << "only the first crossing starts the day";

    // An hour later the deadline still has 23 hours to run. Filling the piggy cuts that to two
    // hours from this win.
    const double seventeenth = ninth + 3600;
    EXPECT_TRUE(piggy::AddWin(progress, tier, seventeenth).becameFull);
    EXPECT_EQ(progress.progress, 200) << "clamped from 204";
    EXPECT_EQ(progress.endEstimateTimeStamp, seventeenth + 7200);

    // Full: nothing moves, and no gems are shown dropping.
    const PiggyProgress full = progress;
    // A win on a full piggy reports that it was not counted, and a minute later it must not start
    // the two hours again.
    EXPECT_FALSE(piggy::AddWin(progress, tier, seventeenth + 60).counted);
    EXPECT_EQ(progress.progress, full.progress);
    EXPECT_EQ(progress.endEstimateTimeStamp, full.endEstimateTimeStamp);
}

TEST(PiggyFilling, BecomingFullNeverLengthensADeadlineThatIsCloseOrPast) {
    const PiggyPack tier{.id = "piggy_0", .milestone1 = 60, .milestone2 = 120, .step = 8};
    const struct {
        const char* what;
        double deadline, after;
    } cases[] = {
        {"an hour left", NOW + 3600, NOW + 3600},
        {"passed", NOW - 60, NOW - 60},
        {"exactly two hours left", NOW + 7200, NOW + 7200},
        {"five hours left", NOW + 18000, NOW + 7200},
    };
    // From 116 a step of 8 passes the capacity of 120, so every row becomes full at this win. The
    // deadline becomes the earlier of the old one and two hours from now: five hours shrink to
    // two, one hour stays one. A passed deadline stays passed, even though the win is counted.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        PiggyProgress progress = Ended(0, false);
        progress.progress = 116;
        progress.endEstimateTimeStamp = row.deadline;
        EXPECT_TRUE(piggy::AddWin(progress, tier, NOW).becameFull);
        EXPECT_EQ(progress.endEstimateTimeStamp, row.after);
    }
}

TEST(PiggyFilling, ABoughtPiggyTakesNoMoreGems) {
    const PiggyPack tier{.id = "piggy_0", .milestone1 = 60, .milestone2 = 120, .step = 8};
    PiggyProgress progress = Ended(0, true);
    // Well below the capacity of 120, so it is the purchase that stops the win from counting.
    progress.progress = 64;
    EXPECT_FALSE(piggy::AddWin(progress, tier, NOW).counted);
    EXPECT_EQ(progress.progress, 64);
}

}  // namespace
}  // namespace corvessa
