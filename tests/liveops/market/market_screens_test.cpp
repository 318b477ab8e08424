/*
 * Plays the market in the full game, from the lobby button through rolling, buying and paying to
 * what is saved afterwards. Most tests follow one order: Pass() sets the player's progress,
 * SaveDay() writes fixed offers for today, EnterLobby() loads the menu and OpenMarket() shows the
 * offers. The offers must be saved before the market opens, because an opening on a day other than
 * the saved one rolls new ones over them. Results are read from the screen, from DataController
 * and from the preference keys that the market itself uses.
 */
#include <algorithm>

#include "core/config/gift_box_data.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/time.h"
#include "engine/storage/assets.h"
#include "engine/storage/localization.h"
#include "engine/storage/preferences.h"
#include "liveops/market/market.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "scenes/game.h"
#include "support/daily_reward_taken.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

/// The id under which the second hotel's welcome is seen.
constexpr int SECOND_WORLD = 2;

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Item ids of two boosts and of unlimited hearts, as the saved offers and GetBoost() use them.
constexpr int SPEED = 1000000, MAGIC = 4000000, HEARTS = 6000000;

/// The game at its title screen, for a player who has passed some levels of the first hotel. A test may set today's
/// offers before it opens the market.
class MarketScreens : public RuntimeTest {
protected:
    void SetUp() override {
        // The start option is set before Restart() so that the restarted game uses it. Advert
        // sources are removed once the title screen is up, so a video is available only where a
        // test provides one.
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
    }

    static DataController& data() { return *DataController::Instance(); }

    static void Pass(int passed) {
        // Levels beyond the number passed are set back to 0, so a later call may also lower the
        // progress or repeat it.
        for (int id = 1; id <= 30; ++id) data().GetLevelById(1, id)->level = id <= passed ? 1 : 0;
        for (const GiftBoxModel& box : GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0).arrGiftBoxModel) {
            // Gift boxes are marked as claimed so that the lobby has no box reward to bring up in
            // front of the market.
            GiftBoxData::Instance()->SetHaveClaim(1, box.levelBonus);
        }
        data().gameData.tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
        // Twenty-six levels lead into the second hotel, whose welcome is a tutorial of its own.
        data().gameData.tutorialsData.push_back(SECOND_WORLD);
        // The current level is worked out after the levels have changed, and saved last so that
        // the lobby loads a consistent state.
        LevelDataController::Instance()->InitCurrentLevel();
        data().SaveData();
    }
    void EnterLobby() {
        // Today's daily reward and missions count as seen; otherwise their popups could open over
        // the button that the tests tap.
        TakeTodaysDailyReward();
        SeeTodaysMissions();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1);
    }
    static std::string Panel() {
        const Object* state = FindObject("SubCanvas")->Need<StateMachine>().currentState();
        return state ? state->name : "none";
    }
    static Market& market() { return FindObject("MarketState")->Need<Market>(); }
    // A failed ASSERT inside a helper returns from the helper only, so the test itself would go on
    // after it.
    void OpenMarket() {
        driver.Tap("MarketButton");
        driver.Wait(0.8);
        ASSERT_EQ(Panel(), "MarketState");
    }
    void CloseMarket() {
        driver.Tap("MarketState/Window/Close");
        driver.Wait(0.5);
        ASSERT_EQ(Panel(), "EmptyState");
    }
    std::vector<std::string> MarketEvents() {
        std::vector<std::string> events;
        // Taking the events also empties the record. Tests therefore call this once just to drop
        // what came before, and again to see what a step sent.
        for (const std::string& event : TakeEvents(driver, "analytics", {"name", "parameters"})) {
            if (event.starts_with("daily_market")) events.push_back(event);
        }
        return events;
    }

    /// Today's offers, as a roll would have saved them.
    static void SaveToday() { Prefs().SetInt("CountDay_Market", Time::Local().DayOfYear()); }
    // Slots count from 1 in the keys and in the object names, but from 0 in arrayItemPackDaily and
    // arrayItemChange. Slot 3 here is element 2 there.
    static void SaveSale(int slot, const Pack& pack, bool bought = false) {
        Prefs().SetString("MarketItemPackSave_" + std::to_string(slot), ToJson(pack));
        // The flag is written in both cases, so saving a slot again also clears an earlier
        // purchase.
        Prefs().SetInt("HaveBuyItemDailyPackInDay" + std::to_string(slot), bought ? 1 : 0);
    }
    static void SaveExchange(int slot, MarketChangeItemSave offer, bool bought = false) {
        Prefs().SetString("MarketItemChangeSave_" + std::to_string(slot), ToJson(offer));
        Prefs().SetInt("HaveBuyItemChangeInDay" + std::to_string(slot), bought ? 1 : 0);
    }
    // The result is dereferenced straight away, so the id has to be in the catalogue.
    static const Pack& Catalogued(std::string_view id) { return *IAPPackController::Instance()->GetPackById(id); }
    /// Three sale packs and four exchanges for coins, the one of `slot` being `offer`.
    static void SaveDay(int slot = 0, MarketChangeItemSave offer = {}) {
        SaveToday();
        SaveSale(1, Catalogued("market_low1"));
        SaveSale(2, Catalogued("market_medium2"));
        SaveSale(3, Catalogued("market_high3"));
        // With the default slot 0 no number from 1 to 4 matches, so the four exchanges are all one
        // speed boost for 900 coins, with pack ids 301 to 304.
        for (int other = 1; other <= 4; ++other) {
            SaveExchange(other, other == slot ? offer
                                              : MarketChangeItemSave{.idPack = 300 + other,
                                                                     .idItem = SPEED,
                                                                     .amountItem = 1,
                                                                     .idItemChange = 0,
                                                                     .amountItemChange = 900});
        }
    }
    static int Boost(int id) { return data().gameData.GetBoost(id)->quantity; }
    void Claim() {
        // The reward panel takes a moment to appear, so the tap waits until its button is shown;
        // the pause after it lets the panel finish.
        ASSERT_TRUE(driver.RunUntil([this] { return driver.IsShown("Continue"); }, 5));
        driver.Tap("Continue");
        driver.Wait(2);
    }
};

TEST_F(MarketScreens, TheButtonIsLockedAtTwentyFiveLevelsAndOpensTheMarketAtTwentySix) {
    Pass(25);
    EnterLobby();
    EXPECT_TRUE(driver.IsShown("MarketButtonSlot/LockCaption"));
    // With 26 levels passed the player stands at level 27, so that is the level the caption names.
    EXPECT_EQ(driver.TextOf("MarketButtonSlot/LockCaption"), "Level 27");
    EXPECT_FALSE(driver.IsShown("MarketButtonSlot/txtName"));
    EXPECT_FALSE(driver.IsShown("MarketButton/CountDown"));
    driver.Tap("MarketButton");
    driver.Wait(0.5);
    EXPECT_EQ(Panel(), "LockFeatureState");
    // An unset key reads as 0, which is no day of the year, so 0 means that the market has never
    // rolled.
    EXPECT_EQ(Prefs().GetInt("CountDay_Market"), 0) << "nothing is rolled";

    Pass(26);
    EnterLobby();
    EXPECT_FALSE(driver.IsShown("MarketButtonSlot/LockCaption"));
    EXPECT_TRUE(driver.IsShown("MarketButtonSlot/txtName"));
    ASSERT_TRUE(driver.IsShown("MarketButton/CountDown"));
    EXPECT_THAT(driver.TextOf("MarketButton/CountDown/Label"), testing::MatchesRegex("[0-9]+:[0-9][0-9]:[0-9][0-9]"));
    OpenMarket();
    EXPECT_THAT(market().textTime->text(), testing::MatchesRegex("NEW DEALS IN [0-9]+:[0-9][0-9]:[0-9][0-9]"));
    EXPECT_FALSE(CurrencyState::Find()->plusIcon->activeSelf()) << "the bar's plus is hidden while the market is open";
    CloseMarket();
    EXPECT_TRUE(CurrencyState::Find()->plusIcon->activeSelf());
}

TEST_F(MarketScreens, TheFirstOpeningOfADayRollsAndTheNextOnesShowWhatWasSaved) {
    Pass(26);
    EnterLobby();
    // Drops the events sent so far, so that the comparison below sees only those of the roll.
    MarketEvents();
    OpenMarket();
    EXPECT_EQ(Prefs().GetInt("CountDay_Market"), Time::Local().DayOfYear());
    std::vector<std::string> packs;
    for (const auto& slot : market().arrayItemPackDaily) {
        EXPECT_TRUE(slot->pack.id.starts_with("market_")) << slot->pack.id;
        EXPECT_FALSE(slot->pack.id.starts_with("market_high")) << "class 1 gets no high deals";
        packs.push_back(slot->pack.id);
    }
    std::vector<MarketChangeItemSave> offers;
    for (const auto& slot : market().arrayItemChange) offers.push_back(slot->model);
    // Index 3 is the fourth slot. The player is of class 1 here, so this slot holds the fixed
    // no-ads offer instead of a drawn one.
    EXPECT_EQ(offers[3].idItem, 2) << "a day without adverts in the last slot, below class 3";
    // One value a slot, in slot order, none lost to another of the same name.
    std::vector<std::string> expected;
    for (const std::string& pack : packs) expected.push_back(R"(daily_market {"market_init":"ofer_)" + pack + "\"}");
    for (const MarketChangeItemSave& offer : offers) {
        expected.push_back(R"(daily_market {"market_init":")" + std::string(MarketChangeItem::OfferKind(offer)) +
                           "\"}");
    }
    // The whole list is compared in order: first one event for each sale pack, then one for each
    // exchange.
    EXPECT_EQ(MarketEvents(), expected);
    EXPECT_EQ(expected.back(), R"(daily_market {"market_init":"offer4_ads_to_removead_or_reward"})");
    CloseMarket();

    OpenMarket();
    driver.Wait(0.5);
    for (std::size_t i = 0; i < packs.size(); ++i) EXPECT_EQ(market().arrayItemPackDaily[i]->pack.id, packs[i]);
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // Comparing the JSON text covers every field that is saved, including amounts that were
        // drawn at random.
        EXPECT_EQ(ToJson(market().arrayItemChange[i]->model), ToJson(offers[i])) << "exchange " << i + 1;
    }
    EXPECT_THAT(MarketEvents(), testing::IsEmpty()) << "no second roll";
}

TEST_F(MarketScreens, TheSameDayOfALaterYearShowsTheSavedOffersAndAnotherDayRollsAnew) {
    const struct {
        const char* what;
        DateTime reopened;
        // Only the day of the year is stored. 20 January is day 20 in both 2027 and 2028, so the
        // offers and purchases stay; 21 January is day 21, so they are rolled again and the bought
        // flags go back to 0.
        bool kept;
    } cases[] = {{"a year later", DateTime(2028, 1, 20, 10), true},
                 {"the next day", DateTime(2027, 1, 21, 0, 1), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is set before SaveDay(), because the day that is stored comes from it.
        driver.clock().SetLocal(DateTime(2027, 1, 20, 10));
        Pass(26);
        SaveDay(2, {.idPack = 201, .idItem = SPEED, .amountItem = 2, .idItemChange = 1, .amountItemChange = 30});
        // SaveDay() stores the offer as not bought, so it is saved once more with the flag set;
        // the sale in slot 1 is treated the same way.
        SaveExchange(2, {.idPack = 201, .idItem = SPEED, .amountItem = 2, .idItemChange = 1, .amountItemChange = 30},
                     true);
        SaveSale(1, Catalogued("market_low1"), true);
        driver.clock().SetLocal(c.reopened);
        EnterLobby();
        OpenMarket();
        driver.Wait(0.5);
        EXPECT_EQ(Prefs().GetInt("HaveBuyItemDailyPackInDay1"), c.kept ? 1 : 0);
        EXPECT_EQ(Prefs().GetInt("HaveBuyItemChangeInDay2"), c.kept ? 1 : 0);
        EXPECT_EQ(driver.IsShown("Sale1/Collected"), c.kept);
        EXPECT_EQ(driver.IsShown("Exchange2/Exchanged"), c.kept);
        if (c.kept) EXPECT_EQ(market().arrayItemPackDaily[0]->pack.id, "market_low1");
        EXPECT_EQ(Prefs().GetInt("CountDay_Market"), c.reopened.DayOfYear());
        CloseMarket();
    }
}

TEST_F(MarketScreens, ASalePackCreditsWhatItShowsOnceHoweverOftenItIsTapped) {
    Pass(26);
    SaveDay();
    // A saved copy that the catalogue no longer agrees with: the slot shows, and sells, the catalogue's.
    Pack stale = Catalogued("market_high3");
    // A changed gem count in the saved copy makes the two sources tell apart: 5 gems would mean
    // that the slot trusts the copy.
    stale.gem = 5;
    SaveSale(3, stale);
    data().SetGem(0);
    const int magic = Boost(MAGIC), candy = Boost(5000000);
    EnterLobby();
    OpenMarket();
    driver.Wait(0.5);
    const Pack& sold = Catalogued("market_high3");
    EXPECT_EQ(driver.TextOf("Sale3/Content/Goods/Lines/Gems/Amount"), std::to_string(sold.gem));
    EXPECT_EQ(driver.TextOf("Sale3/Tag/Label"), "40% off");
    EXPECT_TRUE(driver.IsShown("Sale3/Content/Goods/Lines/Items/Item5")) << "its unlimited hearts";
    EXPECT_EQ(driver.TextOf("Item5/Amount"), "x" + std::to_string(sold.unlimitedHeartTime));
    driver.Tap("Sale3/Buy");
    driver.Step(2);
    // A second tap follows while the button may still be there. Once the purchase has hidden it,
    // there is nothing left to tap.
    if (driver.IsShown("Sale3/Buy")) driver.Tap("Sale3/Buy");
    driver.Wait(0.5);
    Claim();
    EXPECT_EQ(data().Gem(), sold.gem);
    // This relies on the catalogue listing the magic boost first and the candy boost second in
    // this pack.
    EXPECT_EQ(Boost(MAGIC), magic + sold.amounts[0]);
    EXPECT_EQ(Boost(5000000), candy + sold.amounts[1]);
    EXPECT_EQ(std::ranges::count(data().gameData.packsHaveBuy, "market_high3"), 1);
    EXPECT_TRUE(driver.IsShown("Sale3/Collected"));
    EXPECT_FALSE(driver.IsShown("Sale3/Buy"));
    EXPECT_THAT(MarketEvents(), Contains(R"(daily_market {"market_accept":"offer_market_high3"})"));
}

TEST_F(MarketScreens, ASaleIsNamedInThePlayersLanguageAndFollowsAChangeOfIt) {
    Pass(26);
    SaveDay();
    EnterLobby();
    OpenMarket();
    driver.Wait(0.5);
    // The same label is kept for all languages, so the text must change in place without the
    // market being opened again.
    Label& name = *market().arrayItemPackDaily[0]->textNamePack;
    ASSERT_EQ(market().arrayItemPackDaily[0]->pack.id, "market_low1");
    const std::pair<const char*, const char*> cases[] = {{"fr", "Panier du sprinteur"},
                                                         {"de", "Sprinter-Korb"},
                                                         {"es", "Cesta del velocista"},
                                                         {"en", "Sprinter Basket"}};
    for (const auto& [language, shown] : cases) {
        ASSERT_TRUE(Localization::Instance().SetLanguage(language));
        driver.Step(1);
        EXPECT_EQ(name.text(), shown) << language;
    }
    // Switching languages must not ask for an asset that does not exist, such as a font or a
    // picture.
    EXPECT_THAT(driver.runtime().assets().missing(), testing::IsEmpty());
}

TEST_F(MarketScreens, APackOrAnItemThatNothingHoldsIsLoggedAndSkipped) {
    Pass(26);
    // The price is 10 coins and the player gets 500 below, so the exchange is refused because of
    // its item and not for lack of coins.
    SaveDay(1, {.idPack = 999, .idItem = 9000000, .amountItem = 3, .idItemChange = 0, .amountItemChange = 10});
    Pack gone = Catalogued("market_low1");
    gone.id = "market_super9";
    SaveSale(2, gone);
    data().SetCoin(500);
    EnterLobby();
    OpenMarket();
    driver.Wait(0.5);
    // The unknown pack is logged as soon as the market shows its slots, while the unknown item is
    // logged only when the player tries to pay.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("market_super9")));
    EXPECT_FALSE(driver.IsShown("Sale2/Content"));
    EXPECT_FALSE(driver.IsShown("Sale2/Buy"));
    driver.Tap("Exchange1/Pay");
    driver.Wait(0.5);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("9000000")));
    EXPECT_EQ(data().Coin(), 500);
    EXPECT_FALSE(driver.IsShown("RewardPanel"));
    // The offer is not marked as used, and no coins were taken, so the refusal leaves the save as
    // it was.
    EXPECT_EQ(Prefs().GetInt("HaveBuyItemChangeInDay1"), 0);
    EXPECT_EQ(Panel(), "MarketState");
}

TEST_F(MarketScreens, AGemOfferBeyondTheGemsOpensTheShopAndSpendsNothing) {
    Pass(26);
    SaveDay(2, {.idPack = 201, .idItem = SPEED, .amountItem = 2, .idItemChange = 1, .amountItemChange = 30});
    data().SetGem(20);
    const int speed = Boost(SPEED);
    EnterLobby();
    OpenMarket();
    MarketEvents();
    driver.Tap("Exchange2/Pay");
    driver.Wait(0.6);
    EXPECT_TRUE(driver.IsShown("ShopPanel"));
    EXPECT_EQ(data().Gem(), 20);
    EXPECT_EQ(Boost(SPEED), speed);
    EXPECT_EQ(Prefs().GetInt("HaveBuyItemChangeInDay2"), 0);
    // The event tells that the player accepted the offer, so it is sent even though the gems did
    // not suffice.
    EXPECT_THAT(MarketEvents(), Contains(R"(daily_market {"market_accept":"offer2_gem_to_item"})"));

    // State 0 of the upper canvas puts the shop away, so that the market below can be tapped
    // again.
    FindObject("Sub2Canvas")->Need<StateMachine>().ChangeState(0);
    data().SetGem(45);
    driver.Wait(1.2);
    driver.Tap("Exchange2/Pay");
    Claim();
    // The price of 30 is taken from 45 gems, and only this second attempt marks the offer as used.
    EXPECT_EQ(data().Gem(), 15);
    EXPECT_EQ(Boost(SPEED), speed + 2);
    EXPECT_TRUE(driver.IsShown("Exchange2/Exchanged"));
}

TEST_F(MarketScreens, ACoinOfferBeyondTheCoinsIsPaidThroughTheShortfallPanel) {
    Pass(26);
    SaveDay(3, {.idPack = 301, .idItem = MAGIC, .amountItem = 1, .idItemChange = 0, .amountItemChange = 1000});
    data().SetCoin(400);
    data().SetGem(10);
    const int magic = Boost(MAGIC);
    EnterLobby();
    OpenMarket();
    driver.Tap("Exchange3/Pay");
    driver.Wait(0.6);
    ASSERT_TRUE(driver.IsShown("NoCoinPanel"));
    EXPECT_EQ(Prefs().GetInt("HaveBuyItemChangeInDay3"), 0) << "not before the panel is paid";
    driver.Tap("Pay/Buy");
    Claim();
    // The 400 coins the player had are spent as well; the gems cover just the missing part.
    EXPECT_EQ(data().Coin(), 0);
    EXPECT_EQ(data().Gem(), 4) << "600 coins missing cost 6 gems";
    EXPECT_EQ(Boost(MAGIC), magic + 1);
    EXPECT_EQ(Prefs().GetInt("HaveBuyItemChangeInDay3"), 1);
}

TEST_F(MarketScreens, TwoHoursOfHeartsShowInMinutesAndAreGrantedInSeconds) {
    Pass(26);
    SaveDay(1, {.idPack = 206, .idItem = HEARTS, .amountItem = 7200, .idItemChange = 1, .amountItemChange = 10});
    data().SetGem(10);
    // The player may already have hearts, so the gain is measured against this value.
    const int before = data().gameData.unlimitedHeartDuration;
    EnterLobby();
    OpenMarket();
    // The label divides the saved seconds by 60: 7200 becomes 120 minutes.
    EXPECT_EQ(driver.TextOf("Exchange1/Item/Amount"), "x120m");
    driver.Tap("Exchange1/Pay");
    Claim();
    // Less the seconds that have run down since.
    EXPECT_NEAR(data().gameData.unlimitedHeartDuration, before + 7200, 5);
    EXPECT_EQ(data().Gem(), 0);
}

TEST_F(MarketScreens, QuittingWithTheRewardOpenCreditsTheExchangeOnce) {
    Pass(26);
    SaveDay(1, {.idPack = 207, .idItem = 0, .amountItem = 1300, .idItemChange = 1, .amountItemChange = 10});
    data().SetGem(10);
    data().SetCoin(0);
    EnterLobby();
    OpenMarket();
    driver.Tap("Exchange1/Pay");
    // The quit comes while the panel still waits for Continue. The payment, the coins and the
    // bought flag must therefore survive without that tap.
    ASSERT_TRUE(driver.RunUntil([this] { return driver.IsShown("Continue"); }, 5));
    driver.Quit();
    driver.Launch();
    driver.Until("Splash");
    // Exactly 1300 shows that the launch neither lost the reward nor added it a second time.
    EXPECT_EQ(data().Coin(), 1300);
    EXPECT_EQ(data().Gem(), 0);
    EXPECT_EQ(Prefs().GetInt("HaveBuyItemChangeInDay1"), 1);
}

TEST_F(MarketScreens, ADayWithoutAdvertsForAVideoSetsTheFlagAndOpensNoReward) {
    Pass(26);
    SaveDay(4, {.idPack = 101, .idItem = 2, .amountItem = 0, .idItemChange = 2, .amountItemChange = 0});
    EnterLobby();
    OpenMarket();
    EXPECT_EQ(driver.TextOf("Exchange4/Item/Amount"), "1 Day");
    // An offer paid by video has a Watch button in place of Pay.
    EXPECT_FALSE(driver.IsShown("Exchange4/Pay"));
    // No video is ready yet: the offer stays.
    driver.Tap("Exchange4/Watch");
    driver.Wait(1.2);
    EXPECT_FALSE(data().RemoveAdsInDay());
    EXPECT_EQ(Prefs().GetInt("HaveBuyItemChangeInDay4"), 0);

    ASSERT_TRUE(GiveReadyVideos(driver));
    driver.Tap("Exchange4/Watch");
    driver.Wait(1);
    // The day without adverts is a flag, not something to count into the player's stock, so there
    // is no reward panel to claim.
    EXPECT_TRUE(data().RemoveAdsInDay());
    EXPECT_FALSE(driver.IsShown("RewardPanel"));
    EXPECT_TRUE(driver.IsShown("Exchange4/Exchanged"));
    EXPECT_FALSE(driver.IsShown("Exchange4/Watch"));
}

TEST_F(MarketScreens, ATestDeviceSendsNoMarketEvents) {
    // The switch is written before the restart so that the new start finds it, and the test then
    // waits until the service reports a test device.
    WriteDevelopmentSwitch(folder.path(), true);
    driver.Restart();
    driver.Until("Splash");
    TakeAwayAdSources(driver);
    ASSERT_TRUE(driver.RunUntil([] { return FirebaseServiceController::IsTestDevice(); }));
    Pass(26);
    data().SetGem(50);
    EnterLobby();
    MarketEvents();
    OpenMarket();
    ASSERT_EQ(Prefs().GetInt("CountDay_Market"), Time::Local().DayOfYear()) << "rolled";
    // The offers are really rolled here, so the test looks for one that is paid in gems and costs
    // no more than the 50 the player has.
    const auto paid = std::ranges::find_if(market().arrayItemChange, [](const auto& slot) {
        return slot->model.idItemChange == 1 && slot->model.amountItemChange <= 50;
    });
    ASSERT_NE(paid, market().arrayItemChange.end());
    // The idItem of the slot is its number from 1, used in object names and keys, unlike
    // model.idItem, which names the goods.
    driver.Tap(fmt::format("Exchange{}/Pay", (*paid)->idItem));
    Claim();
    EXPECT_EQ(Prefs().GetInt("HaveBuyItemChangeInDay" + std::to_string((*paid)->idItem)), 1);
    EXPECT_THAT(MarketEvents(), testing::IsEmpty());
}

TEST_F(MarketScreens, AShortRemoteMarketIsLoggedByItsKeyAndTheBuiltInOneServes) {
    // The remote value is a string that itself holds JSON, hence the escaped quotes. Two of its
    // lists are empty and the third is absent.
    WriteRemoteConfig(folder.path(), R"({"market_data": "{\"arrPackChange1\": [], \"arrPackChange2\": []}"})");
    driver.Restart();
    driver.Until("Splash");
    const MarketData& data = MarketDataController::Instance()->marketData;
    // The list must not be empty before its first element is read below.
    ASSERT_FALSE(data.arrPackChange1.empty());
    EXPECT_EQ(data.arrPackChange1[0].idPack, 101);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("market_data")));
}

}  // namespace
}  // namespace corvessa
