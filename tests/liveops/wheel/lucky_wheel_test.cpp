/*
 * Checks the daily prize wheel in two ways: prices, odds and tables by direct calls, and whole
 * spins through the running game. For the spins, the game is started in its lobby, buttons are
 * tapped and time is run on, and then balances, the day's spin count and the wheel's own fields
 * are read. A spin's sector is known as soon as it starts, but its prize is credited later, so the
 * prize tests read sector and balances in between and work out the expected sum from them.
 */
#include "liveops/wheel/lucky_wheel.h"

#include <climits>

#include "core/config/document.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/state_machine.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "liveops/rewards/reward_panel.h"
#include "liveops/wheel/spin_data_controller.h"
#include "scenes/game.h"
#include "screens/upgrades/no_coin_panel.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Percentages for the ten sectors, adding up to 100. The table tests expect the built-in odds to
// equal this list, so both have to change together.
const std::vector<int> ODDS{20, 5, 15, 6, 15, 20, 2, 10, 2, 5};

// After the free spin the price is 200 doubled count - 1 times. 200 << 23 is 1,677,721,600 and
// still fits an int; the next doubling, 3,355,443,200, does not and gives INT_MAX. Count 5000
// would mean a shift far past the width of an int and has to end at the same limit.
TEST(LuckyWheelPrice, DoublesFromTheSecondSpinAndHoldsAtTheLargestBalance) {
    const struct {
        int count, price;
    } cases[] = {{0, 0}, {1, 200}, {2, 400}, {3, 800}, {24, 200 << 23}, {25, INT_MAX}, {31, INT_MAX}, {5000, INT_MAX}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpinDataController::PriceFor(c.count), c.price) << "after " << c.count << " spins";
    }
    EXPECT_EQ(SpinDataController::PriceFor(3, 50), 200) << "a scene may set another base";
}

// Draws run from 0 to 999, so one percent is ten draws: sector 0 with 20 percent holds 0 to 199,
// sector 1 with 5 percent holds 200 to 249. The cases sit on both sides of the borders, where a
// wrong comparison would show.
TEST(LuckyWheelOdds, ADrawFallsInTheSectorWhoseShareHoldsIt) {
    const struct {
        int draw, sector;
    } cases[] = {{0, 0}, {199, 0}, {200, 1}, {249, 1}, {250, 2}, {399, 2}, {400, 3}, {949, 8}, {950, 9}, {999, 9}};
    for (const auto& c : cases) EXPECT_EQ(LuckyWheel::PickSector(ODDS, c.draw), c.sector) << "draw " << c.draw;
    // Odds short of 100 leave the rest to sector 0.
    EXPECT_EQ(LuckyWheel::PickSector({10, 10}, 150), 1);
    EXPECT_EQ(LuckyWheel::PickSector({10, 10}, 200), 0);
    EXPECT_EQ(LuckyWheel::PickSector({10, 10}, 999), 0);
}

class LuckyWheelTables : public RuntimeTest {};

TEST_F(LuckyWheelTables, AShortOrOddTableOfOddsIsLoggedAndTheBuiltInOneUsed) {
    // The first three tables add up to 100, so each is refused for its length or its negative
    // entry alone. The fourth has the right length but adds up to 145, and the last is text where
    // a list belongs.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"short", R"({"ratio": [50, 50]})"},
        {"too long", R"({"ratio": [10, 10, 10, 10, 10, 10, 10, 10, 10, 5, 5]})"},
        {"below 0", R"({"ratio": [-10, 30, 15, 6, 15, 20, 2, 10, 2, 10]})"},
        {"not 100 in all", R"({"ratio": [20, 5, 15, 6, 15, 20, 2, 10, 2, 50]})"},
        {"not odds", R"({"ratio": "lucky"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto odds = ReadDocument<LuckyWheelRatio>("lucky_wheel_ratio", std::string(c.text), CheckLuckyWheelRatio);
        ASSERT_TRUE(odds);
        EXPECT_EQ(odds->ratio, ODDS);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("lucky_wheel_ratio")));
    }
}

TEST_F(LuckyWheelTables, PrizesForFewerThanTenSectorsAreLoggedAndTheBuiltInOnesUsed) {
    const auto prizes =
        ReadDocument<Packs>("spin_packs", std::string(R"({"packs": [{"id": "a", "coin": 5}]})"), CheckSpinPacks);
    ASSERT_TRUE(prizes);
    EXPECT_EQ(prizes->packs.size(), 10u);
    EXPECT_EQ(prizes->packs[0].id, "spin_1");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("spin_packs")));
}

/// The lobby of a player who has passed 16 levels, with the wheel's button.
class LuckyWheelTest : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        Start();
    }

    /// Starts the game again on the same data folder, with `spins` made today and these coins and gems.
    void Start(int spins = 0, int coins = 0, int gems = 0) {
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
        DataController& data = *DataController::Instance();
        for (int id = 1; id <= 16; ++id) data.GetLevelById(1, id)->level = 1;
        data.SetCoin(coins);
        data.SetGem(gems);
        SpinDataController::SetCountSpinInDay(spins);
        // Today's daily reward is taken, so that its popup stays away.
        Prefs().SetInt("last_reward_day", Time::Local().DayOfYear());
        // Loaded only now, so that the lobby comes up with the levels, balances and spin count set
        // above.
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1.5);
    }

    static LuckyWheel& Wheel() { return FindObject("SubCanvas")->Need("LuckyWheel").Need<LuckyWheel>(); }
    static RewardPanel* Prize() { return Scenes::Instance().Active().GetInChildren<RewardPanel>(); }
    static DataController& data() { return *DataController::Instance(); }
    static const Pack& PackOf(int sector) { return *SpinDataController::Instance()->PackAt(sector); }
    // Takes the events that have come up since the last call; some tests call it first just to
    // drop those of the lobby.
    std::vector<std::string> Analytics() { return TakeEvents(driver, "analytics", {"name", "parameters"}); }

    void OpenWheel() {
        driver.Tap("WheelButton");
        driver.Wait(0.6);
        ASSERT_TRUE(Wheel().object().active());
    }
    // The limit of 6 seconds outlasts the four of a whole turn, so this may be called while the
    // wheel still turns.
    void ClaimPrize() {
        ASSERT_TRUE(driver.RunUntil([] { return Prize() && Prize()->claimBtn->active(); }, 6));
        driver.Wait(0.4);
        driver.Tap("Continue");
        driver.Wait(1);
    }
};

TEST_F(LuckyWheelTest, TheDaysFirstSpinIsFreeAndItsPrizeIsCreditedOnce) {
    Analytics();
    OpenWheel();
    EXPECT_TRUE(driver.IsShown("FreeSpin"));
    EXPECT_FALSE(driver.IsShown("CoinSpin"));
    EXPECT_FALSE(driver.IsShown("CountDown"));
    driver.Tap("FreeSpin");
    EXPECT_FALSE(driver.IsShown("FreeSpin"));
    // The handlers are called directly, since the tap has hidden the free button. Both must notice
    // the running spin and leave the count at 1.
    Wheel().btnFreeSpin_Onclick();
    Wheel().btnCoinSpin_Onclick();
    EXPECT_EQ(SpinDataController::countSpinInDay(), 1) << "another spin while it turns does nothing";
    EXPECT_FALSE(driver.IsShown("Close")) << "the wheel cannot be closed while it turns";
    EXPECT_THAT(Analytics(), Contains(R"(lucky_wheel {"wheel_action":"freespin"})"));

    const Pack prize = PackOf(Wheel().indexAngle);
    // Read after the spin has begun and before it pays, so that the difference below is the prize
    // alone.
    const int coins = data().Coin(), gems = data().Gem();
    driver.Wait(3);
    EXPECT_FALSE(Prize()) << "the wheel turns for four seconds";
    ClaimPrize();
    EXPECT_EQ(data().Coin(), coins + prize.coin);
    EXPECT_EQ(data().Gem(), gems + prize.gem);
    EXPECT_THAT(Analytics(), Contains(HasSubstr(R"(lucky_wheel {"wheel_action":"spin_done","wheel_type":")")));
    EXPECT_TRUE(driver.IsShown("Close"));
    EXPECT_TRUE(driver.IsShown("CoinSpin"));
    EXPECT_EQ(driver.TextOf("CoinSpin/Price"), "200");
    EXPECT_TRUE(driver.IsShown("CountDown"));
    EXPECT_EQ(driver.TextOf("PriceMark/Label"), "200") << "the lobby's button follows the price";
}

TEST_F(LuckyWheelTest, TheShopsSpinRowOpensTheWheelAndThenShowsTheNextPrice) {
    driver.Tap("Shop");
    driver.Wait(0.6);
    ASSERT_TRUE(driver.IsShown("ShopPanel"));
    EXPECT_FALSE(driver.IsShown("ItemMaster")) << "from level 17 the spins are in the shop";
    EXPECT_TRUE(driver.IsShown("ItemSpin/Spin/FreeMark"));
    EXPECT_FALSE(driver.IsShown("ItemSpin/Spin/PriceMark"));

    driver.Tap("ItemSpin/Spin");
    driver.Wait(0.6);
    EXPECT_FALSE(driver.IsShown("ShopPanel")) << "the shop makes way for the wheel";
    ASSERT_TRUE(Wheel().object().active());
    driver.Tap("FreeSpin");
    driver.Wait(4.5);
    ClaimPrize();
    driver.Tap("LuckyWheel/Window/Close");
    driver.Wait(0.6);

    driver.Tap("Shop");
    driver.Wait(0.6);
    EXPECT_FALSE(driver.IsShown("ItemSpin/Spin/FreeMark"));
    EXPECT_TRUE(driver.IsShown("ItemSpin/Spin/PriceMark"));
    EXPECT_EQ(driver.TextOf("ItemSpin/Spin/PriceMark/Label"), "200");
}

TEST_F(LuckyWheelTest, TheThirdSpinOfADayCostsFourHundredAndTheNextEightHundred) {
    Start(2, 1000);
    Analytics();
    OpenWheel();
    EXPECT_EQ(driver.TextOf("CoinSpin/Price"), "400");
    driver.Tap("CoinSpin");
    EXPECT_EQ(data().Coin(), 600);
    // Kept in a variable because both checks need the same events, and taking them again would not
    // return them.
    const auto events = Analytics();
    EXPECT_THAT(events, Contains(R"(lucky_wheel {"wheel_action":"paidspin","value":400})"));
    EXPECT_THAT(
        events,
        Contains(R"(spend_virtual_currency {"virtual_currency_name":"coin","value":400,"item_name":"lucky_wheel"})"));
    driver.Wait(4.5);
    // Read with the wheel stopped and the prize unclaimed: the coins are expected to come with the
    // claim, not at the stop.
    const int coins = data().Coin();
    ClaimPrize();
    EXPECT_EQ(SpinDataController::countSpinInDay(), 3);
    EXPECT_EQ(driver.TextOf("CoinSpin/Price"), "800");
    EXPECT_EQ(data().Coin(), coins + PackOf(Wheel().indexAngle).coin);
}

TEST_F(LuckyWheelTest, CoinsShortOfThePriceAreBoughtWithGemsAndTheSpinRuns) {
    // Three spins made put the price at 800, so 300 coins leave 500 missing. Buying them takes 5
    // of the 7 gems, and the spin then takes all 800 coins, which leaves 0.
    Start(3, 300, 7);
    OpenWheel();
    driver.Tap("CoinSpin");
    driver.Wait(0.6);
    ASSERT_TRUE(driver.IsShown("NoCoinPanel"));
    EXPECT_EQ(SpinDataController::countSpinInDay(), 3) << "nothing turns before the coins are paid";
    driver.Tap("Pay/Buy");
    EXPECT_EQ(data().Coin(), 0);
    EXPECT_EQ(data().Gem(), 2) << "500 coins missing cost 5 gems";
    EXPECT_EQ(SpinDataController::countSpinInDay(), 4);
    EXPECT_TRUE(Wheel()._isStarted);
    driver.Wait(4.5);
    ClaimPrize();
    EXPECT_GE(data().Coin(), 0);
}

TEST_F(LuckyWheelTest, TooFewGemsForTheMissingCoinsClosesTheWheelAndSpinsNothing) {
    // Again 500 coins are missing, but 4 gems are one short of their cost, and neither balance may
    // be touched in part.
    Start(3, 300, 4);
    OpenWheel();
    driver.Tap("CoinSpin");
    driver.Wait(0.6);
    driver.Tap("Pay/Buy");
    driver.Wait(1);
    EXPECT_FALSE(Wheel().object().active());
    EXPECT_EQ(SpinDataController::countSpinInDay(), 3);
    EXPECT_EQ(data().Coin(), 300);
    EXPECT_EQ(data().Gem(), 4);
}

TEST_F(LuckyWheelTest, APrizeStillTurningAtAQuitIsCreditedOnce) {
    OpenWheel();
    driver.Tap("FreeSpin");
    // A copy, not a reference, since the pack has to outlast the game that is quit below.
    const Pack prize = PackOf(Wheel().indexAngle);
    const int coins = data().Coin(), gems = data().Gem(), hearts = data().UnlimitedHeartDuration();
    driver.Wait(1);
    driver.Quit();
    driver.Launch();
    driver.Until("Splash");
    EXPECT_EQ(data().Coin(), coins + prize.coin);
    EXPECT_EQ(data().Gem(), gems + prize.gem);
    // A lower bound, because the time left runs down between the two readings; 10 is the slack for
    // that.
    EXPECT_GE(data().UnlimitedHeartDuration(), hearts + prize.unlimitedHeartTime - 10);
    EXPECT_EQ(SpinDataController::countSpinInDay(), 1);
    driver.Wait(2);
    EXPECT_EQ(data().Coin(), coins + prize.coin) << "and not once more";
    EXPECT_EQ(data().Gem(), gems + prize.gem);
}

TEST_F(LuckyWheelTest, TheCounterGoesBackToFreeAtTheFirstStartOfANewDayOnly) {
    OpenWheel();
    driver.Tap("FreeSpin");
    driver.Wait(4.5);
    ClaimPrize();
    // One day in seconds. The date changes under the running game, and only the relaunch below may
    // reset the count.
    driver.ShiftClock(24 * 3600);
    driver.Wait(1);
    EXPECT_EQ(SpinDataController::countSpinInDay(), 1) << "a game left open keeps the day's count";

    driver.Quit();
    driver.Launch();
    driver.Until("Splash");
    EXPECT_EQ(SpinDataController::countSpinInDay(), 0);
}

TEST_F(LuckyWheelTest, AWheelTurnsInFourSecondsOfRealTimeEvenWithGameTimeStopped) {
    OpenWheel();
    Time::SetScale(0);
    driver.Tap("FreeSpin");
    // 3.9 seconds fall short of the four and 4.1 go past them, which pins the length from both
    // sides.
    driver.Wait(3.9);
    EXPECT_TRUE(Wheel()._isStarted);
    driver.Wait(0.2);
    EXPECT_FALSE(Wheel()._isStarted);
    Time::SetScale(1);
    ClaimPrize();
}

TEST_F(LuckyWheelTest, ASectorsSpinEndsPastItsMiddleAndTheNextStartsThere) {
    Start(1, 1000);
    OpenWheel();
    LuckyWheel& wheel = Wheel();
    driver.Tap("CoinSpin");
    const int sector = wheel.indexAngle;
    // Each of the ten sectors spans 36 degrees, 18 is half of one, and 12600 is 35 full turns.
    // Sector 3 gives -(108 + 18 + 12600) = -12726.
    EXPECT_FLOAT_EQ(wheel._finalAngle, -(36.f * float(sector) + 18 + 12600));
    // Half of the four seconds, so for sector 3 the wheel should be near -6363. It is fastest
    // here, at almost 6000 degrees a second, and one frame at 60 a second moves it by about 100,
    // hence the wide tolerance.
    driver.Wait(2);
    // Halfway through the smootherstep, halfway round.
    EXPECT_NEAR(wheel.Circle->rotation, wheel._finalAngle / 2, 200) << "within a frame";
    driver.Wait(2.2);
    // The full turns are dropped at the end, so sector 3 leaves -126 and not -12726, which looks
    // the same on the wheel.
    EXPECT_FLOAT_EQ(wheel._startAngle, -(36.f * float(sector) + 18));
    EXPECT_FLOAT_EQ(wheel.Circle->rotation, wheel._startAngle);

    // The sector that pays stands under the pointer, at the top of the wheel.
    const LuckyWheelElement* highest = nullptr;
    // Finds the sector by where it stands and not by the angle formula, so that a wheel laid out
    // in another order or direction is caught. Children without a LuckyWheelElement are passed
    // over.
    for (const Object* spoke : wheel.Circle->Children()) {
        const auto* prize = spoke->Get<LuckyWheelElement>();
        if (prize && (!highest || spoke->WorldPosition().y > highest->object().WorldPosition().y)) highest = prize;
    }
    ASSERT_TRUE(highest);
    EXPECT_EQ(highest->index, sector);
}

}  // namespace
}  // namespace corvessa
