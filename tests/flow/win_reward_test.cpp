#include <gtest/gtest.h>

#include "flow/level/win_state.h"

namespace corvessa {
namespace {

TEST(WinReward, BaseAndBonusAreWorkedOutAsTheCountShowsThem) {
    const struct {
        LevelCounters counters;
        int conditions, percent, multiply;
        int base, reward;
    } cases[] = {
        // 100 + 2 × 3 + 5 × (2 + 1) + 2 × 50 = 221, and 243.1 with a bonus of 10 %.
        {{.coinGain = 100, .servedGain = 1, .likeGain = 3, .happyGain = 2}, 2, 10, 1, 221, 243},
        {{.coinGain = 100, .servedGain = 1, .likeGain = 3, .happyGain = 2}, 2, 10, 2, 442, 486},
        // Halves go to the even neighbour: 5.5 and 16.5.
        {{.coinGain = 5}, 0, 10, 1, 5, 6},
        {{.coinGain = 15}, 0, 10, 1, 15, 16},
        {{.coinGain = 100, .servedGain = 1, .likeGain = 3, .happyGain = 2}, 2, 0, 1, 221, 221},
        // Conditions count whether or not they were ever in danger.
        {{}, 3, 0, 2, 300, 300},
    };
    for (const auto& c : cases) {
        const WinReward won = ComputeWinReward(c.counters, c.conditions, 50, c.percent, c.multiply);
        EXPECT_EQ(won.base, c.base) << c.counters.coinGain << " coins, " << c.percent << " %, x" << c.multiply;
        EXPECT_EQ(won.reward, c.reward) << c.counters.coinGain << " coins, " << c.percent << " %, x" << c.multiply;
    }
}

}  // namespace
}  // namespace corvessa
