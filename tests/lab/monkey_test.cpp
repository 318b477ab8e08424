#include "lab/monkey.h"

#include <gmock/gmock.h>

namespace corvessa {
namespace {

// The long runs are made with `corvessa-lab monkey`; this one keeps the commonest faults from coming back.
TEST(Monkey, AFewMinutesOfRandomTapsDaysAndRestartsFindNothingWrong) {
    const MonkeyReport report = RunMonkey({.seed = 7, .seeds = 1, .minutes = 4});
    EXPECT_GT(report.actions, 100);
    EXPECT_THAT(report.faults, testing::IsEmpty()) << ToJson(report);
}

}  // namespace
}  // namespace corvessa
