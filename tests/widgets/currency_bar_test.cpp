/*
 * Runs the currency bar through its modes, heart countdown, plus buttons, shop badge and flying
 * rewards, and reads most results from what is shown on the screen. Each test starts from 1000
 * coins and 20 gems and opens a bar of its own. Two amounts have to be kept apart throughout: the
 * balance in the data controller and the number on the label, which may lag behind or run ahead
 * while a count is under way. Rewards move the label alone, whereas a price also lowers the
 * balance.
 */
#include <climits>

#include "core/config/level_data_controller.h"
#include "core/utils.h"
#include "widgets/currency/bar_mode.h"
#include "widgets/widget_test.h"

namespace corvessa {
namespace {

// Builds a stand-alone panel machine with an empty state and one panel. Both states are in place
// as children before the machine itself is added.
StateMachine& BuildMachine(Object& parent, std::string name, std::string panel) {
    Object& holder = parent.AddChild(std::move(name));
    holder.AddChild("EmptyState");
    holder.AddChild(std::move(panel));
    return holder.Add<StateMachine>();
}

class CurrencyBarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        data().SetCoin(1000);
        data().SetGem(20);
    }

    // A negative `secondsSinceLast` puts the time stamp in the future, as happens when the
    // device's clock is set back.
    static void SetHearts(int hearts, double secondsSinceLast, int unlimitedSeconds = 0) {
        record().heart = hearts;
        record().heartTimeStamp = Utils::Now() - secondsSinceLast;
        data().SetUnlimitedHeartDuration(unlimitedSeconds);
    }

    // Sends the message without any change to the data, to see what a mere refresh does to the
    // labels.
    static void AnnounceChange() { Announce(YarroMessageType::OnDataChange); }
    static int InFlight(const CurrencyState& bar) { return bar.flightLayer->ChildCount(); }
    int Coins() const { return std::stoi(driver.TextOf("CoinText")); }
};

TEST_F(CurrencyBarTest, ModesNestAndTellTheLobby) {
    CurrencyState& bar = ShowBar();
    auto& lobby = scene().Add<NotingLobby>();
    bar.lobbyState = lobby;

    // Serves as the expected history: each push adds the panels then seen, and the pops below must
    // show them again in reverse.
    std::vector<std::string> shown{bar.ActiveStates()};
    for (const auto& [mode, panels] :
         {std::pair{"CoinGemState", "GemCoin"}, {"", "Empty"}, {"EnergyGemState", "GemEnergy"}, {"coin", "Empty"}}) {
        bar.ChangeState(mode, true);
        // A push does not show at once: the old panels are still up here, and the new ones are
        // checked two steps later. The names "" and "coin" match no panel, which leaves the bar
        // empty.
        EXPECT_EQ(bar.ActiveStates(), shown.back());
        driver.Step(2);
        EXPECT_EQ(shown.emplace_back(bar.ActiveStates()), panels);
        EXPECT_EQ(lobby.uiActive, shown.back() != "Empty");
    }
    // The first `pop_back` drops the mode now showing, so four returns are checked, the last of
    // them to the panels of the start. Unlike a push, a return shows without a step.
    for (shown.pop_back(); !shown.empty(); shown.pop_back()) {
        bar.ReturnToPreviousState();
        EXPECT_EQ(bar.ActiveStates(), shown.back());
    }

    // Returns with an empty history must do no harm, and a change made with `false` must leave no
    // entry behind, so the last return stays on Gem.
    for (int i = 0; i < 2; ++i) bar.ReturnToPreviousState();
    bar.ChangeState("Gem", false);
    bar.ReturnToPreviousState();
    EXPECT_EQ(bar.ActiveStates(), "Gem") << "nothing was left to pop";
}

TEST_F(CurrencyBarTest, APopThatOvertakesItsPushCallsItOff) {
    CurrencyState& bar = ShowBar();
    bar.ChangeState("CoinState", true);
    driver.Step(2);
    bar.ChangeState("GemState", true);
    // No step has passed since the push, so it is still pending. The five steps after it would
    // bring Gem up if it had survived, and the next return would stop at Coin if it had left an
    // entry.
    bar.ReturnToPreviousState();
    driver.Step(5);
    EXPECT_EQ(bar.ActiveStates(), "Coin");
    bar.ReturnToPreviousState();
    EXPECT_EQ(bar.ActiveStates(), ALL_PANELS);
}

TEST_F(CurrencyBarTest, AScreenMayOpenJustBeforeAnotherCloses) {
    const CurrencyState& bar = ShowBar();
    BarMode leaving, coming;
    leaving.Enter("CoinState");
    driver.Step(2);
    coming.Enter("GemState");
    // The older mode leaves while the newer one is on top. It must take out its own entry and not
    // the top one: Gem stays, and leaving that leads straight to all panels, not back to Coin.
    leaving.Leave();
    driver.Step(2);
    EXPECT_EQ(bar.ActiveStates(), "Gem");
    coming.Leave();
    EXPECT_EQ(bar.ActiveStates(), ALL_PANELS);
}

TEST_F(CurrencyBarTest, HeartsTickInRealTime) {
    struct Case {
        int hearts;
        double since;
        int unlimited;
        std::string first, second;
        int heartsAfter;
        bool offersMore;
    };
    // Game time stands still from here on, so whatever ticks below follows the real clock.
    Time::SetScale(0);
    // A heart takes 30 minutes: 600.2 s leave 1199.8 s, shown rounded up as 20:00. A time stamp in
    // the future shows no more than the full 30:00, the fifth heart turns the label to MAX, and
    // unlimited time counts in minutes beyond the hour, so 7201 s start at 120:00.
    for (const Case& c : std::vector<Case>{
             {3, 600.2, 0, "20:00", "19:59", 3, true},
             {3, 1801, 0, "00:00", "29:59", 4, true},
             {4, 1801, 0, "MAX", "MAX", 5, false},
             {3, -3600, 0, "30:00", "29:59", 3, true},
             {2, 0, 65, "01:04", "01:03", 2, false},
             {5, 0, 7201, "120:00", "119:59", 5, false},
         }) {
        SCOPED_TRACE(fmt::format("{} hearts, {} s ago, {} s unlimited", c.hearts, c.since, c.unlimited));
        SetHearts(c.hearts, c.since, c.unlimited);
        CurrencyState& bar = ShowBar();
        EXPECT_EQ(driver.TextOf("HeartText"), c.first);
        // With the wait this makes slightly more than a second, so the second reading does not
        // fall exactly on the change of a digit.
        driver.ShiftClock(0.01);
        driver.Wait(1);
        EXPECT_EQ(driver.TextOf("HeartText"), c.second);
        EXPECT_EQ(driver.TextOf("HeartCount"), std::to_string(c.heartsAfter));
        EXPECT_EQ(data().Heart(), c.heartsAfter);
        EXPECT_EQ(driver.IsShown("HeartPlus"), c.offersMore);
        EXPECT_EQ(driver.IsShown("UnlimitedHeart"), c.unlimited > 0);
        // The labels are looked up by name, so the old bar has to be gone before the next case
        // shows its own.
        Destroy(bar);
        driver.Step();
    }
}

TEST_F(CurrencyBarTest, ThePlusButtonsOpenTheRefillPanelAndTheShop) {
    StateMachine& panels = Instantiate(BuildMachine, "SubCanvas", "RefillEnergyState");
    Instantiate(BuildMachine, "Sub2Canvas", "ShopPanel");
    const CurrencyState& bar = ShowBar();
    // Full hearts and unlimited hearts each leave nothing to refill, so the panel must stay
    // closed.
    for (const auto& [hearts, unlimited] : {std::pair{5, 0}, {1, 60}}) {
        SetHearts(hearts, 0, unlimited);
        bar.OnClickBuyEnergy();
        EXPECT_EQ(panels.currentState()->name, "EmptyState");
    }

    SetHearts(4, 0);
    driver.Wait(1);
    driver.Tap("HeartPlus");
    EXPECT_EQ(panels.currentState()->name, "RefillEnergyState");
    driver.Wait(1);
    EXPECT_FALSE(driver.IsShown("HeartPlus"));

    driver.Tap("CoinPlus");
    EXPECT_TRUE(FindObject("ShopPanel"));
    bar.plusIcon->SetActive(false);
    driver.Step();
    EXPECT_FALSE(driver.IsShown("CoinPlus"));
}

TEST_F(CurrencyBarTest, WithoutPanelMachinesThePlusButtonsAreHarmless) {
    SetHearts(1, 0);
    ShowBar();
    for (const char* plus : {"HeartPlus", "CoinPlus", "GemPlus"}) driver.Tap(plus);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CurrencyBarTest, TheShopBadgePointsOutAFreeSpinFromLevel19On) {
    const CurrencyState& bar = ShowBar();
    LevelData level;
    // The controller keeps a pointer to this local, so assigning to `level` in the loop changes
    // the current level.
    LevelDataController::Instance()->currentLevel = &level;
    // The hotel counts before the level: 2-1 lies beyond 1-19 although its own number is lower. A
    // spin already made today hides the badge.
    for (const auto& [hotel, id, spins, shown] :
         {std::tuple{1, 18, 0, false}, {1, 19, 0, true}, {1, 19, 1, false}, {2, 1, 0, true}}) {
        level = {.chapter = hotel, .id = id};
        LobbyLink::Instance().countSpinInDay = [spins] { return spins; };
        bar.SetNotiShop();
        driver.Step();
        EXPECT_EQ(driver.IsShown("ShopBadge"), shown) << hotel << "-" << id << ", " << spins << " spins";
    }
}

TEST_F(CurrencyBarTest, FlightsCountUpButCreditNothing) {
    struct Case {
        std::function<void()> fly;
        int props;
        std::string label, endsOn;
    };
    SetHearts(2, 0);
    const CurrencyState& bar = ShowBar();
    const Spline curve({{0, 0}, {2, 1}, {0, 2}});
    // A plain coin flight has five props whatever the amount, while gems send one each up to five.
    // The huge reward must stop at the largest int instead of overflowing from 1000. As nothing is
    // credited, each row counts from the untouched balance again, so 80 coins end on 1080.
    for (const Case& c : std::vector<Case>{
             {[&] { bar.IncreaseCoinEffect({}, 3); }, 5, "CoinText", "1003"},
             {[&] { bar.IncreaseCoinEffect({}, INT_MAX); }, 5, "CoinText", "2147483647"},
             {[&] { bar.IncreaseCoinCurveEffect({}, 80, 8, curve); }, 8, "CoinText", "1080"},
             {[&] { bar.IncreaseGemEffect({}, 2); }, 2, "GemText", "22"},
             {[&] { bar.IncreaseGemEffect({}, 50); }, 5, "GemText", "70"},
             {[&] { bar.IncreaseHeartEffect({}, 2); }, 2, "HeartCount", "4"},
             {[&] { bar.UnlimitedHeart({}); }, 10, "HeartCount", "2"},
         }) {
        SCOPED_TRACE(c.label + " " + c.endsOn);
        c.fly();
        EXPECT_EQ(InFlight(bar), c.props);
        driver.Wait(2);
        EXPECT_EQ(driver.TextOf(c.label), c.endsOn);
        EXPECT_GT(FindObject("Flights/Burst")->WorldPosition().y, 4) << "it landed in the bar";
        driver.Wait(2);
        EXPECT_EQ(InFlight(bar), 0);
    }
    EXPECT_EQ(std::tuple(data().Coin(), data().Gem(), data().Heart()), std::tuple(1000, 20, 2));
    // One sound for each coin prop of the three coin flights; gems and hearts add none to this
    // count.
    EXPECT_EQ(driver.audio().plays["sfx/coin"], 5 + 5 + 8);
}

TEST_F(CurrencyBarTest, OverlappingCountsRiseSteadilyToTheBalance) {
    const CurrencyState& bar = ShowBar();
    int last = Coins();
    for (int frame = 0; frame < 240; ++frame) {
        // The second reward sets off while the first is still being counted, and each is credited
        // as soon as its flight starts.
        if (frame == 0 || frame == 80) {
            bar.IncreaseCoinEffect({}, 300);
            data().SetCoin(data().Coin() + 300);
        }
        if (frame % 25 == 0) AnnounceChange();
        driver.Step();
        // A refresh in mid-count must neither pull the label back nor let it jump to the balance,
        // which would be a leap of up to 300.
        ASSERT_THAT(Coins() - last, testing::AllOf(testing::Ge(0), testing::Lt(150))) << "frame " << frame;
        last = Coins();
    }
    EXPECT_EQ(last, 1600);
}

TEST_F(CurrencyBarTest, APriceIsTakenAtOnceAndCountedDown) {
    const CurrencyState& bar = ShowBar();
    bar.IncreaseCoinEffect({}, 200);
    data().SetCoin(1200);
    // The price exceeds the 1200 coins, so the balance stops at 0. The label still read 1000, as
    // the flight had not landed, and is therefore near 500 half a second later.
    bar.DecreaseCoinEffect(5000);
    EXPECT_EQ(data().Coin(), 0);
    driver.Wait(0.5);
    EXPECT_NEAR(Coins(), 500, 20);
    driver.Wait(2);
    EXPECT_EQ(Coins(), 0);

    Time::SetScale(0);
    bar.DecreaseGemEffect(5);
    AnnounceChange();
    EXPECT_EQ(driver.TextOf("GemText"), "15") << "a paused game shows the balance, not a frozen count";
}

}  // namespace
}  // namespace corvessa
