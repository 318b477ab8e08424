/*
 * Plays a small level with announced orders and reads back how the energy meter fills, fires and
 * empties. Open builds and starts the level for a player with a given number of passed levels, and
 * Serve feeds it orders. The meter's progress is read from the controller, while the factor that
 * scales station work is read through Values, which needs no controller and so can be checked
 * after the meter is destroyed. A factor of 1 is the normal pace and 0 makes the work instant.
 */
#include "core/messages/message_manager.h"
#include "flow/level/energy_buff_controller.h"
#include "flow/level_test.h"
#include "simulation/level_host.h"

namespace corvessa {
namespace {

class EnergyBuffTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // 8 + 2 steps of orders and visits make a meter of 3.
        level.customers = {{.appearDelay = 500, .roomId = 1010, .totalOrder = 8}};
    }

    /// A level of a player with that many passed levels, begun.
    EnergyBuffController* Open(int passed) {
        // The passed levels are recorded before the level is built, because their count decides
        // whether a meter exists; with three, the search below returns null.
        PassLevels(1, passed);
        BuildLevel();
        oven->isMachineUnlocked = true;
        Begin();
        return FindOfType<EnergyBuffController>();
    }

    void Serve(int orders) {
        // The orders go out back to back, and the wait gives the meter time to take them in before
        // a test reads it.
        for (int order = 0; order < orders; ++order) Announce(YarroMessageType::OnCompleteOrder, {Vec2{-2, 1}});
        driver.Wait(0.6);
    }

    static const EnergyBuff& Values() { return EnergyBuffValues(); }
};

// One guest with 13 orders makes 13 + 2 = 15 steps; three tenths is 4.5, which rounds to the even
// 4. With 3 orders, 5 steps give 1.5, which rounds to 2.
TEST(EnergyBuffMeter, HasThreeTenthsOfTheOrdersAndVisitsRoundedHalfToEven) {
    const struct {
        std::vector<CustomerData> guests;
        int steps;
    } cases[] = {
        {{{.preOrder = 0, .totalOrder = 2, .postOrder = 0, .preCheckIn = 1, .preCheckOut = 1},
          {.preOrder = 1, .totalOrder = 1, .postOrder = 0, .preCheckIn = 0, .preCheckOut = 1}},
         3},
        {{{.totalOrder = 13}}, 4},
        {{{.totalOrder = 3}}, 2},
        {{}, 0},
    };
    for (const auto& c : cases) {
        LevelData level;
        level.customers = c.guests;
        EXPECT_EQ(EnergyBuffController::MeterSteps(level), c.steps);
    }
}

TEST_F(EnergyBuffTest, OnlyAPlayerWithFourPassedLevelsHasAMeter) {
    EXPECT_FALSE(Open(3));
    Serve(5);
    EXPECT_EQ(Values().EnergyBuff, 1);
    Restart();
    EnergyBuffController* meter = Open(4);
    ASSERT_TRUE(meter);
    EXPECT_EQ(meter->maxEnergyBuff, 3);
    EXPECT_EQ(meter->MaskWidth(), 0);
    EXPECT_GT(meter->originMaskWidth, 0);
}

TEST_F(EnergyBuffTest, AFullMeterMakesEveryStationWorkAtOnceForTenSeconds) {
    EnergyBuffController& meter = *Open(4);
    Serve(2);
    EXPECT_EQ(meter.currentEnergyBuff, 2);
    EXPECT_FLOAT_EQ(meter.MaskWidth(), meter.originMaskWidth * 2 / 3);
    EXPECT_EQ(Values().EnergyBuff, 1);

    Serve(1);
    EXPECT_EQ(Values().EnergyBuff, 0);
    EXPECT_TRUE(Values().IsEnergyBuffActive);
    EXPECT_TRUE(meter.energyBuffBarHighlight->active());
    // The duration is a stored value, so it is worked out again before it is read.
    oven->RecomputeWorkDuration();
    EXPECT_EQ(oven->workDuration, 0);
    EXPECT_FLOAT_EQ(clerk->object().Need<NavAgent>().speed, 12) << "the clerk runs at twice its speed";

    // Served during the buff, an order sends nothing to the meter; a pause holds the buff.
    Serve(2);
    EXPECT_EQ(meter.currentEnergyBuff, 3);
    Time::SetScale(0);
    driver.Wait(20);
    EXPECT_EQ(Values().EnergyBuff, 0);
    Time::SetScale(1);
    // The serve that filled the meter and the one after it waited 0.6 seconds each, so 9.6 more
    // make 10.8 seconds of unpaused time, just past the ten.
    driver.Wait(9.6);
    EXPECT_EQ(Values().EnergyBuff, 1);
    EXPECT_FALSE(Values().IsEnergyBuffActive);
    EXPECT_EQ(meter.currentEnergyBuff, 0);
    EXPECT_EQ(meter.MaskWidth(), 0);
    oven->RecomputeWorkDuration();
    EXPECT_GT(oven->workDuration, 0);

    // It fills again from nothing.
    Serve(3);
    EXPECT_EQ(Values().EnergyBuff, 0);
}

TEST_F(EnergyBuffTest, ABuffCutShortLeavesTheNextLevelAtItsNormalPace) {
    EnergyBuffController& meter = *Open(4);
    Serve(3);
    ASSERT_EQ(Values().EnergyBuff, 0);
    Destroy(meter.object());
    // Removing the meter has to put the shared factor back, or it would stay at 0 for the next
    // level.
    driver.Step();
    EXPECT_EQ(Values().EnergyBuff, 1);
    EXPECT_FALSE(Values().IsEnergyBuffActive);
    oven->RecomputeWorkDuration();
    EXPECT_GT(oven->workDuration, 0) << "the stations heard that the buff is over";
}

TEST_F(EnergyBuffTest, WinningOrLosingHidesTheGlowAtOnce) {
    EnergyBuffController& meter = *Open(4);
    Serve(3);
    driver.Wait(0.6);
    ASSERT_TRUE(meter.fxEnergy->object().activeSelf());
    Announce(YarroMessageType::OnLoseGame, {&level});
    EXPECT_FALSE(meter.fxEnergy->object().activeSelf());
    EXPECT_EQ(Values().EnergyBuff, 0) << "the buff itself runs on";
}

TEST_F(EnergyBuffTest, TheMeterShowsOnlyWithThePlayScreen) {
    EnergyBuffController& meter = *Open(4);
    EXPECT_TRUE(meter.energyBuffBar->activeSelf());
    play->object().parent()->Need<StateMachine>().ChangeState("TargetState");
    driver.Step();
    EXPECT_FALSE(meter.energyBuffBar->activeSelf());
}

}  // namespace
}  // namespace corvessa
