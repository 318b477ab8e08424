/*
 * Follows one player through the market over two days: tutorial, purchase, exchange, reopening and
 * renewal. The fixture starts the game at a fixed local time with 26 levels passed, plenty of
 * coins and no gems, but leaves the lobby to the test. EnterLobby clears the daily popups and
 * loads the menu, Panel names the state the lobby's state machine is in, and Claim and Reopen
 * carry the repeated taps. The offers seen on the first day are copied, so that the same market
 * can be compared with them after it is closed and opened again.
 */
#include <algorithm>

#include "core/config/gift_box_data.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "flow/tutorial/tutorial_steps.h"
#include "liveops/market/market.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "scenes/game.h"
#include "support/daily_reward_taken.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// From the title screen, back in the lobby with the 26th level won.
class MarketJourney : public RuntimeTest {
protected:
    void SetUp() override {
        // Fixed at three in the afternoon, so the steps of the first day stay within one date and
        // a shift of 24 hours lands on the next date at the same hour. The clock and the start
        // function are set before Restart, which then runs with them.
        driver.clock().SetLocal(DateTime(2027, 6, 9, 15));
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
        DataController& data = *DataController::Instance();
        for (int id = 1; id <= 26; ++id) data.GetLevelById(1, id)->level = 1;
        for (const GiftBoxModel& box : GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0).arrGiftBoxModel) {
            GiftBoxData::Instance()->SetHaveClaim(1, box.levelBonus);
        }
        // Recorded as seen, so that the piggy bank's tutorial does not mix with the ones the test
        // counts.
        data.gameData.tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
        // The coins have to cover the price of the third exchange, which the test asserts before
        // paying.
        data.SetCoin(5000);
        data.SetGem(0);
        LevelDataController& levels = *LevelDataController::Instance();
        levels.InitCurrentLevel();
        levels.latestPassLevel = levels.GetLevelData(1, 26);
        levels.totalCoinGain = 100;
        data.SaveData();
    }

    void EnterLobby() {
        // Done at each entry and not once in SetUp, because the second entry happens a day later,
        // when the marks of the first day no longer count as today's.
        TakeTodaysDailyReward();
        SeeTodaysMissions();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1);
    }
    static std::string Panel() {
        // With no current state the name "none" makes a comparison fail readably instead of
        // dereferencing null.
        const Object* state = FindObject("SubCanvas")->Need<StateMachine>().currentState();
        return state ? state->name : "none";
    }
    // Looked up on each call, so it gives the market of the scene that is loaded now. The object
    // has to exist, as the result is used without a check.
    static Market& market() { return FindObject("MarketState")->Need<Market>(); }
    void Claim() {
        ASSERT_TRUE(driver.RunUntil([this] { return driver.IsShown("Continue"); }, 5));
        driver.Tap("Continue");
        driver.Wait(2);
    }
    void Reopen() {
        driver.Tap("MarketState/Window/Close");
        driver.Wait(0.6);
        // Seeing the empty state in between proves that the panel really closed, so what is read
        // afterwards comes from a new opening.
        ASSERT_EQ(Panel(), "EmptyState");
        driver.Tap("MarketButton");
        driver.Wait(1);
        ASSERT_EQ(Panel(), "MarketState");
    }
};

TEST_F(MarketJourney, TheTutorialOpensTheMarketWhereADealAndAnExchangeAreTakenOnceADay) {
    EnterLobby();
    // The 26th level opens the second hotel as well: its welcome and its panel come first.
    driver.Until("Step0_greeting/Panel/Window/Body/Continue", 6);
    driver.Tap("Step0_greeting/Panel/Window/Body/Continue");
    driver.Wait(1.5);
    EXPECT_EQ(FindAllOfType<TutorialRoot>().size(), 1u) << "the welcome alone, not the market's tutorial beside it";
    driver.Tap("Step1_greeting/TutorialTap");
    driver.Wait(1.5);
    driver.Until("NewHotelState/Window/Body/Next", 6);
    driver.Wait(2);
    EXPECT_TRUE(FindAllOfType<TutorialRoot>().empty()) << "no tutorial over the new hotel's panel";
    driver.Tap("NewHotelState/Window/Body/Next");
    ASSERT_TRUE(driver.RunUntil([&] { return driver.IsShown("Step0_greeting/TutorialTap"); }, 8));
    driver.Tap("Step0_greeting/TutorialTap");
    // The tap on the tutorial opens the market itself. The test then waits for the tutorial to go
    // before it taps an offer.
    ASSERT_TRUE(driver.RunUntil([] { return Panel() == "MarketState"; }, 3));
    ASSERT_TRUE(driver.RunUntil([] { return FindAllOfType<TutorialRoot>().empty(); }, 8));
    driver.Wait(0.5);

    // A deal of the day, granted and credited.
    const Pack deal = *IAPPackController::Instance()->GetPackById(market().arrayItemPackDaily[0]->pack.id);
    DataController& data = *DataController::Instance();
    const int gems = data.Gem();
    driver.Tap("Sale1/Buy");
    Claim();
    EXPECT_EQ(data.Gem(), gems + deal.gem);
    EXPECT_EQ(std::ranges::count(data.gameData.packsHaveBuy, deal.id), 1);
    EXPECT_TRUE(driver.IsShown("Sale1/Collected"));

    // The third exchange is paid in coins.
    const MarketChangeItemSave offer = market().arrayItemChange[2]->model;
    ASSERT_EQ(offer.idItemChange, 0);
    const int coins = data.Coin();
    ASSERT_GE(coins, offer.amountItemChange);
    driver.Tap("Exchange3/Pay");
    Claim();
    // The price always goes, and the goods come back into the same balance only if they are coins
    // too. From 5000 coins, a price of 300 for something else leaves 4700, while the same price
    // for 100 coins leaves 4800.
    EXPECT_EQ(data.Coin(), coins - offer.amountItemChange + (offer.idItem == 0 ? offer.amountItem : 0));
    EXPECT_TRUE(driver.IsShown("Exchange3/Exchanged"));

    // Later the same day: the same offers, taken.
    Reopen();
    driver.Wait(0.5);
    EXPECT_EQ(market().arrayItemPackDaily[0]->pack.id, deal.id);
    // Comparing the JSON text covers all the serialized fields of the offer in one check.
    EXPECT_EQ(ToJson(market().arrayItemChange[2]->model), ToJson(offer));
    EXPECT_TRUE(driver.IsShown("Sale1/Collected"));
    EXPECT_FALSE(driver.IsShown("Sale1/Buy"));
    EXPECT_TRUE(driver.IsShown("Exchange3/Exchanged"));
    EXPECT_FALSE(driver.IsShown("Exchange3/Pay"));
    driver.Tap("MarketState/Window/Close");
    driver.Wait(0.6);

    // The next day, in a new lobby: new offers, none taken.
    driver.ShiftClock(24 * 3600);
    EnterLobby();
    driver.Tap("MarketButton");
    driver.Wait(1);
    ASSERT_EQ(Panel(), "MarketState");
    // The stored day of the year has moved on with the clock, which shows that the offers were
    // renewed for the new date.
    EXPECT_EQ(Prefs().GetInt("CountDay_Market"), Time::Local().DayOfYear());
    EXPECT_TRUE(driver.IsShown("Sale1/Buy"));
    EXPECT_FALSE(driver.IsShown("Sale1/Collected"));
    EXPECT_TRUE(driver.IsShown("Exchange3/Pay"));
    EXPECT_FALSE(driver.IsShown("Exchange3/Exchanged"));
}

}  // namespace
}  // namespace corvessa
