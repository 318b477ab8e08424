/*
 * Plays levels of the first hotel by taps and checks what boosts, the energy meter and the win
 * reward do to the clerk's speed, the oven's work time, coins, stock and analytics. Most tests
 * take a baseline first and compare with it afterwards, so they do not depend on tuned values.
 * Analytics() hands over the events gathered so far and empties them, so where it is called
 * decides what a later exact list may hold. Tests of saved progress restart the game before they
 * read it.
 */
#include <fmt/format.h>

#include "core/messages/message_manager.h"
#include "flow/level/energy_buff_controller.h"
#include "journeys/level_journey.h"
#include "lab/bot.h"
#include "simulation/level_host.h"
#include "simulation/stations/machine_base.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

/// Notes each start (1) and end (0) of the energy buff, and counts the served orders.
struct BuffWatch : Tracked, IMessageHandle {
    std::vector<int> buffs;
    int orders = 0;

    void Handle(const Message& message) override {
        if (message.type == YarroMessageType::OnCompleteOrder) {
            ++orders;
        } else {
            // The watch is subscribed to two types below, so whatever is not an order is taken for
            // the buff's message. Subscribing it to a third type would put that type's content in
            // this list too.
            buffs.push_back(message.Get<int>());
        }
    }
};

TEST_F(LevelJourney, AWholeLevelBoostPickedOnThePausePanelActsAtOnceAndIsTakenOnce) {
    PassLevels(23);  // every boost is unlocked
    // A boost's first use would not come out of the stock, and the check for one less would fail.
    UsedBoostsBefore();
    const struct {
        BoostType type;
        float speedFactor, workFactor;
        int coinFactor;
        const char* used;
    } cases[] = {
        {BoostType::MoveSpeed, 2, 1, 1, "used_booster_speed"},
        {BoostType::WorkSpeed, 1, 0.5f, 1, "used_booster_time"},
        {BoostType::DoubleCoin, 1, 1, 2, "used_booster_x2coin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        Open(5);
        driver.Wait(1);
        // Measured afresh in each case, before any boost is picked; a workFactor of 0.5 then means
        // half of this duration.
        const float speed = ClerkSpeed(), work = oven().workDuration;
        EXPECT_EQ(MachineBase::CoinMultiplier(), 1);
        const int stock = StockOf(c.type);
        // Drops the events of opening the level, so that the exact list after the pauses holds
        // just the two that the boost sends.
        Analytics();
        // Picked at the first pause; at the second its toggle is locked, and the tap leaves it picked.
        for (int pause = 0; pause < 2; ++pause) {
            driver.Tap("Pause");
            driver.Wait(0.5);
            driver.Tap(fmt::format("PauseState/Window/Body/Boosts/Boost{}", int(c.type)));
            driver.Tap("PauseState/Window/Body/Buttons/Continue");
            driver.Wait(0.5);
            // Checked after both pauses, so that a boost applied twice would show: MoveSpeed would
            // give four times the speed instead of two, and the stock would be down by two.
            EXPECT_FLOAT_EQ(ClerkSpeed(), speed * c.speedFactor);
            EXPECT_FLOAT_EQ(oven().workDuration, work * c.workFactor);
            EXPECT_EQ(MachineBase::CoinMultiplier(), c.coinFactor);
            EXPECT_EQ(StockOf(c.type), stock - 1);
        }
        EXPECT_THAT(Analytics(), ElementsAre(fmt::format(R"({} {{"level_name":"1_5"}})", c.used),
                                             fmt::format(R"(booster_use {{"{}":1}})", int(c.type))));
        Quit();
    }
}

TEST_F(LevelJourney, MagicAndCandyActAtATapOnTheirButtonsAndEachTakesOne) {
    UsedBoostsBefore();
    Open(5);
    const int hats = StockOf(BoostType::Magic), candies = StockOf(BoostType::Candy);

    // Magic finishes the croissant that the oven is baking.
    TapOven();
    ASSERT_TRUE(driver.RunUntil([] { return oven().state == MachineStates::Working; }, 10));
    driver.Wait(0.2);
    // With over a second of baking left and no croissant in hand, the one that appears after the
    // tap must come from Magic and not from the oven finishing by itself.
    ASSERT_GT(oven().timeRemain, 1);
    ASSERT_FALSE(clerk().HaveItem(CROISSANT));
    driver.Tap("Boost4000000");
    EXPECT_TRUE(clerk().HaveItem(CROISSANT));
    EXPECT_EQ(StockOf(BoostType::Magic), hats - 1);
    EXPECT_EQ(driver.TextOf("Boost4000000/Count"), std::to_string(hats - 1));

    // Candy gives every guest its patience back, and pleases it.
    ASSERT_TRUE(driver.RunUntil([] { return LongestWait() > 3; }, 30));
    driver.Tap("Boost5000000");
    EXPECT_LE(LongestWait(), 0.1f);
    // The wait of over 3 s just before shows that a guest was there, so neither this loop nor the
    // check above passes merely because the hotel is empty.
    for (const CustomerController* guest : scene().GetAllInChildren<CustomerController>()) EXPECT_TRUE(guest->isLike);
    EXPECT_EQ(StockOf(BoostType::Candy), candies - 1);
    // Still one less than at the start: Candy has not touched the stock of Magic.
    EXPECT_EQ(StockOf(BoostType::Magic), hats - 1);

    const std::vector<std::string> sent = Analytics();
    EXPECT_THAT(
        sent, IsSupersetOf({R"(used_booster_hat {"level_name":"1_5"})", R"(used_booster_candy {"level_name":"1_5"})"}));
    EXPECT_THAT(sent, Not(Contains(StartsWith("booster_use")))) << "that is for the boosts of the whole level";
}

TEST_F(LevelJourney, ServedOrdersFillTheEnergyMeterWhoseBuffMakesEveryStationWorkAtOnceForTenSeconds) {
    PassLevels(EnergyBuffController::LEVELS_BEFORE_METER);
    BuffWatch watch;
    // Subscribed before the level opens, so that the count starts with its first order and can be
    // compared with the size of the meter.
    Subscribe(watch, {YarroMessageType::OnActivateEnergyBuff, YarroMessageType::OnCompleteOrder});
    Open(5);
    const EnergyBuffController* meter = FindOfType<EnergyBuffController>();
    ASSERT_TRUE(meter);
    const float speed = ClerkSpeed(), work = oven().workDuration;
    ASSERT_GT(work, 0);

    Bot bot;
    // A non-empty answer from the bot ends the run as well as the condition does. The condition is
    // then asked once more, so a level that finishes too early fails the test at once instead of
    // playing on for 120 seconds.
    const auto playUntil = [&](auto condition) {
        return driver.RunUntil([&] { return !bot.Act(driver).empty() || condition(); }, 120) && condition();
    };
    ASSERT_TRUE(playUntil([] { return EnergyBuffValues().IsEnergyBuffActive; }));
    EXPECT_EQ(watch.orders, meter->maxEnergyBuff);
    EXPECT_THAT(watch.buffs, ElementsAre(1));
    EXPECT_EQ(oven().workDuration, 0);
    EXPECT_FLOAT_EQ(ClerkSpeed(), 2 * speed);

    const double began = Time::Now();
    ASSERT_TRUE(playUntil([] { return !EnergyBuffValues().IsEnergyBuffActive; }));
    // Both moments are read just after the step in which the change was noticed, hence the small
    // tolerance.
    EXPECT_NEAR(Time::Now() - began, EnergyBuffController::BUFF_SECONDS, 0.05);
    EXPECT_THAT(watch.buffs, ElementsAre(1, 0));
    EXPECT_FLOAT_EQ(oven().workDuration, work);
    EXPECT_FLOAT_EQ(ClerkSpeed(), speed);
    // The level is still being played, so the buff ended by its own time and not because the level
    // did.
    EXPECT_FALSE(game().HasEnded());
}

TEST_F(LevelJourney, AWonLevelsRewardDoubledForAVideoIsPaidByContinueAndSaved) {
    ASSERT_TRUE(GiveReadyVideos(driver));
    // Read before the level, so that the sum after the restart shows exactly what was paid: a
    // reward of 30 must add 60.
    const int before = Coins();
    Open(3);
    ASSERT_EQ(PlayLevel(driver).outcome, "won");
    driver.Until("Double");
    const int reward = TotalCoinGain();
    ASSERT_GT(reward, 0);
    driver.Tap("Double");
    // The total is awaited, not read right after the tap, because it doubles only once the video
    // has been dealt with.
    ASSERT_TRUE(driver.RunUntil([reward] { return TotalCoinGain() == 2 * reward; }, 5));
    driver.Wait(4.5);
    EXPECT_EQ(driver.TextOf("CoinGain"), std::to_string(2 * reward));
    EXPECT_FALSE(driver.IsShown("Double"));

    driver.Tap("Continue");
    driver.Until(SceneName::MENU);
    EXPECT_THAT(Analytics(),
                Contains(fmt::format(R"(earn_virtual_currency {{"virtual_currency_name":"coin","value":{},)"
                                     R"("item_name":"level"}})",
                                     2 * reward)));
    // After a restart the coins come from the save, which proves that Continue stored them and did
    // not just change them in memory.
    driver.Restart();
    driver.Until("Splash");
    EXPECT_EQ(Coins(), before + 2 * reward);
    EXPECT_TRUE(DataController::Instance()->GetLevelById(1, 3)->Passed());
}

/// The game on a fresh data folder, with nothing seen and nothing given.
class NewcomerJourney : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
    }
};

TEST_F(NewcomerJourney, PlaysTheGuidedFirstLevelByTapsAndKeepsTheCoinsThatContinuePays) {
    DataController& data = *DataController::Instance();
    // Starting from zero lets the saved coins be compared with the reward alone at the end.
    EXPECT_EQ(data.Coin(), 0);
    driver.Tap("Play");
    driver.Until("TargetState");
    driver.Tap("Start");
    ASSERT_EQ(PlayLevel(driver).outcome, "won");
    driver.Until("WinState/Window/Body/Buttons/Continue");
    driver.Wait(4.5);
    const int reward = LevelDataController::Instance()->totalCoinGain;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(driver.TextOf("CoinGain"), std::to_string(reward));
    driver.Tap("Continue");
    driver.Until(SceneName::MENU);

    std::vector<std::string> milestones;
    for (const std::string& sent : TakeEvents(driver, "analytics", {"name", "parameters"})) {
        for (const char* name : {"tutorial_begin", "level_start", "first_win", "level_end", "level_win", "earn_"}) {
            // Other events are left out but the order of sending is kept, so the list below checks
            // the sequence too. No event may match two of these prefixes, or it would be listed
            // twice.
            if (sent.starts_with(name)) milestones.push_back(sent);
        }
    }
    EXPECT_THAT(milestones,
                ElementsAre("tutorial_begin {}", R"(level_start {"level_name":"1_1"})",
                            R"(first_win {"level_name":"1_1","numValue":1})", R"(level_end {"level_name":"1_1"})",
                            "level_win {}",
                            fmt::format(R"(earn_virtual_currency {{"virtual_currency_name":"coin","value":{},)"
                                        R"("item_name":"level"}})",
                                        reward)));

    driver.Restart();
    driver.Until("Splash");
    // Fetched anew, since the earlier reference belongs to the run before the restart.
    DataController& saved = *DataController::Instance();
    EXPECT_EQ(saved.Coin(), reward);
    EXPECT_TRUE(saved.GetLevelById(1, 1)->Passed());
    EXPECT_THAT(saved.gameData.tutorialsData, Contains(101));
}

}  // namespace
}  // namespace corvessa
