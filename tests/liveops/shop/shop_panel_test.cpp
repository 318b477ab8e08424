/*
 * Plays the shop panel inside the lobby by taps and waits, watching the balances, the currency
 * bar, the analytics events and the reward panel. A granted row credits its pack at once, and the
 * reward panel then just displays it, so closing that panel or quitting with it open must not
 * change the balance again. The current level is set before the shop opens, because the panel
 * decides at each entry which rows to show. Opening also changes the bar's mode and hides its plus
 * button, and both have to return however the shop is left.
 */
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "engine/storage/preferences.h"
#include "liveops/gifts/menu_test.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/rewards/reward_panel.h"
#include "liveops/shop/shop_panel_state.h"
#include "support/outside_services.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The lobby, with the shop opened by the bar's gem button as a player opens it.
class Shop : public MenuTest {
protected:
    // Searches the scene at each call rather than keeping a reference, so it also finds the shop
    // of a level's scene after the lobby has been left.
    static ShopPanelState& Panel() { return FindObject("Sub2Canvas")->Need("ShopPanel").Need<ShopPanelState>(); }

    /// At that level of that hotel, opened by a tap.
    ShopPanelState& Open(int chapter = 1, int id = 5) {
        LevelDataController& levels = *LevelDataController::Instance();
        // The level has to be set before the tap, since the rows are chosen while the shop opens.
        levels.currentLevel = levels.GetLevelData(chapter, id);
        driver.Wait(1.2);
        driver.Tap("GemPlus");
        driver.Wait(0.6);
        return Panel();
    }

    void Close() {
        driver.Tap("ShopPanel/Window/Close");
        driver.Wait(0.6);
    }

    /// A row pointed at a pack of the test's own, added to the catalogue.
    static PackButton& RowFor(const Pack& pack) {
        // The pack is found by its id and the first match wins, so the id must be one the
        // catalogue does not hold yet. Growing the list may move its packs, so a pointer to a pack
        // taken earlier must not be used afterwards.
        IAPPackController::Instance()->packs.packs.push_back(pack);
        auto& button = Panel().object().Need("shop_gems_1/Buy").Need<PackButton>();
        button.packId = pack.id;
        return button;
    }

    // Taking the events also removes them, so a bare call before an action discards earlier ones
    // and the next call returns what happened since.
    std::vector<std::string> Analytics() { return TakeEvents(driver, "analytics", {"name", "parameters"}); }
    static int Boost(int id) { return data().GetBoostQuantity(id); }
};

TEST_F(Shop, SpinRowsShowFromLevel17OfTheFirstHotelAndOnEveryLaterHotel) {
    const struct {
        int chapter, id;
        // A later hotel opens the rows whatever the level, so level 1 of hotel 2 counts as
        // unlocked although it is below 17. The last case goes back to a locked level after two
        // unlocked ones, which shows that rows are hidden again and not merely left hidden.
        bool unlocked;
    } cases[] = {{1, 16, false}, {1, 17, true}, {2, 1, true}, {1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hotel " << c.chapter << " level " << c.id);
        ShopPanelState& shop = Panel();
        Object& row = shop.object().AddChild("SpinRow");
        shop.itemsSpin = {row};
        int refreshed = 0;
        shop.setItem = [&refreshed](Object&) { ++refreshed; };
        Open(c.chapter, c.id);
        EXPECT_EQ(row.activeSelf(), c.unlocked);
        // The master item takes the place of the spin rows, so exactly one of the two is visible.
        EXPECT_EQ(shop.itemMaster->activeSelf(), !c.unlocked);
        EXPECT_EQ(refreshed, c.unlocked ? 1 : 0) << "an open row is brought up to date at each entry";
        Close();
        // The panel outlives this pass, so it has to let go of the row before the row is
        // destroyed, and of the callback before the counter it refers to goes out of scope.
        shop.itemsSpin.clear();
        shop.setItem = {};
        Destroy(row);
    }
}

TEST_F(Shop, MoreShowsTheSecondPageUntilTheShopIsOpenedAgainAndTheBarComesBack) {
    const std::string before = CurrencyState::Instance()->ActiveStates();
    // Drops the events of the lobby's start, so that the opening event found below comes from this
    // opening.
    Analytics();
    ShopPanelState& shop = Open();
    EXPECT_THAT(Analytics(), Contains("shop_panel_open {}"));
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "GemCoin");
    EXPECT_FALSE(driver.IsShown("GemPlus")) << "the bar's plus hides while the shop is open";
    EXPECT_TRUE(shop.firstPanel->activeSelf());
    EXPECT_FALSE(shop.secondPanel->activeSelf());

    driver.Tap("More");
    driver.Wait(0.2);
    EXPECT_FALSE(shop.firstPanel->activeSelf());
    EXPECT_TRUE(shop.secondPanel->activeSelf());
    EXPECT_FALSE(shop.moreBtn->activeSelf());
    EXPECT_THAT(Analytics(), Contains("shop_panel_more {}"));

    Close();
    EXPECT_FALSE(shop.object().active());
    EXPECT_TRUE(driver.IsShown("GemPlus"));
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), before);

    // The page is reset by opening, not remembered: the shop was closed on its second page and
    // comes back on the first, with the More button shown again.
    Open();
    EXPECT_TRUE(shop.firstPanel->activeSelf());
    EXPECT_FALSE(shop.secondPanel->activeSelf());
    EXPECT_TRUE(shop.moreBtn->activeSelf());
}

TEST_F(Shop, ClosedByAnotherScreenTheShopStillGivesTheBarItsPlusAndItsMode) {
    const std::string before = CurrencyState::Instance()->ActiveStates();
    ShopPanelState& shop = Open();
    // Leaves the shop without its close button, so the bar can recover only if leaving the state
    // restores it, whoever asked for the change.
    shop.machine().ChangeState(0);
    driver.Wait(0.3);
    EXPECT_TRUE(driver.IsShown("GemPlus"));
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), before);
}

TEST_F(Shop, ABundleIsCreditedByItsRowOnceAndTheRewardPanelCreditsNothingMore) {
    // Known starting balances make the sums exact: 10 + 100 = 110 gems, and the hour of hearts
    // starts from 0.
    data().SetGem(10);
    data().SetUnlimitedHeartDuration(0);
    const int speed = Boost(1000000), work = Boost(2000000);
    Open();
    Analytics();
    driver.Tap("shop_bundle_1/Buy");
    driver.Wait(1);
    // The bundle: 100 gems, an hour of hearts, one each of three boosts.
    EXPECT_EQ(data().Gem(), 110);
    // The heart time already runs down during the wait, hence the margin of 2 s.
    EXPECT_NEAR(data().UnlimitedHeartDuration(), 3600, 2);
    EXPECT_EQ(Boost(1000000), speed + 1);
    EXPECT_EQ(Boost(2000000), work + 1);
    EXPECT_EQ(Prefs().GetInt("shop_bundle_1"), 1);
    const std::vector<std::string> events = Analytics();
    // Exactly one gem event may exist. If the reward panel reported the same gems as well, the
    // count would be 2.
    EXPECT_EQ(std::ranges::count_if(events,
                                    [](const std::string& event) {
                                        return event.find("\"virtual_currency_name\":\"gem\"") != std::string::npos;
                                    }),
              1);
    EXPECT_THAT(events, Contains(AllOf(HasSubstr("\"value\":100"), HasSubstr("\"item_name\":\"IAP\""))));

    auto* panel = FindOfType<RewardPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hasClaimReward) << "the panel only shows what the row has credited";
    driver.Tap("Continue");
    driver.Wait(3);
    // Same figures as before Continue. A panel that credited on closing would leave 210 gems and a
    // second speed boost.
    EXPECT_EQ(data().Gem(), 110);
    EXPECT_EQ(Boost(1000000), speed + 1);
}

TEST_F(Shop, WhatTheRewardPanelListsIsCreditedCoinsIncluded) {
    data().SetCoin(40);
    data().SetGem(0);
    Open();
    Pack coins;
    coins.id = "shop_test_coins";
    coins.price = 1.99f;
    coins.coin = 500;
    // Granted directly rather than by a tap, which leaves out the button's own handling. The pack
    // holds coins alone, so 40 + 500 = 540 while the gems stay at 0.
    RowFor(coins).Grant();
    driver.Wait(1);
    EXPECT_EQ(data().Coin(), 540);
    EXPECT_EQ(data().Gem(), 0);
    ASSERT_NE(FindOfType<RewardPanel>(), nullptr);
}

TEST_F(Shop, AGrantedPackIsKeptWhenTheGameQuitsWithItsPanelOpen) {
    data().SetGem(5);
    Open();
    driver.Tap("shop_gems_2/Buy");
    driver.Wait(0.5);
    ASSERT_NE(FindOfType<RewardPanel>(), nullptr);
    // The restart comes before Continue is tapped, so the credit must already be saved when the
    // panel opens. A lost grant would read 5 and a repeated one 555, instead of 280.
    Restart();
    EXPECT_EQ(data().Gem(), 5 + 275) << "credited once: neither lost nor given again at the quit";
}

TEST_F(Shop, APackWithoutGemsStillReportsItsGemsAsEarned) {
    Open();
    Analytics();
    Pack hearts;
    hearts.id = "shop_test_hearts";
    // The gem count keeps its default of 0, and the event is still sent with that value, so a
    // reader of these events must expect zero amounts.
    hearts.unlimitedHeartTime = 600;
    RowFor(hearts).Grant();
    driver.Wait(0.5);
    EXPECT_THAT(Analytics(), Contains(AllOf(HasSubstr("\"virtual_currency_name\":\"gem\""), HasSubstr("\"value\":0"),
                                            HasSubstr("\"item_name\":\"IAP\""))));
}

TEST_F(Shop, TheLobbysShopButtonSellsByTapsAndTheRecordKeepsItAfterARestart) {
    data().SetGem(3);
    driver.Wait(1.2);
    driver.Tap("Shop");
    driver.Wait(0.6);
    ASSERT_TRUE(Panel().object().active());
    driver.Tap("More");
    driver.Wait(0.3);
    driver.Tap("shop_gems_4/Buy");
    driver.Wait(1);
    driver.Tap("Continue");
    driver.Wait(3);
    Close();
    Restart();
    EXPECT_EQ(data().Gem(), 3 + 1300);
}

TEST_F(Shop, EveryRowNamesACataloguePackThatHoldsNoSkin) {
    // A skin would be listed by the panel, and only the feature that grants it adds it: the shop sells none.
    const std::vector<ShopElement*> rows = Panel().object().GetAllInChildren<ShopElement>();
    // Without this count, a search that found no rows would let the loop below pass with nothing
    // checked.
    EXPECT_EQ(rows.size(), 10u);
    for (const ShopElement* row : rows) {
        const std::string& id = row->object().Need<PackButton>().packId;
        SCOPED_TRACE(id);
        const Pack* pack = IAPPackController::Instance()->GetPackById(id);
        // Stops here when the id is unknown, because the checks below read through the pointer.
        ASSERT_NE(pack, nullptr);
        EXPECT_FALSE(pack->skin1 || pack->skin2);
        EXPECT_GT(pack->price, 0);
    }
}

TEST_F(Shop, ALevelOpensItsOwnShopWhereGemsRunShort) {
    LevelDataController& levels = *LevelDataController::Instance();
    levels.currentLevel = levels.GetLevelData(1, 3);
    const HotelData& hotel = *HotelDataController::Instance()->GetHotelDataById(1);
    // The scene's name is the hotel's name followed by the level's suffix, so the current level
    // has to be chosen before this line.
    SceneController::Instance()->LoadScene(hotel.sceneName + levels.currentLevel->suffix, false);
    driver.Until("TargetState");
    driver.Wait(0.6);
    CurrencyState::Instance()->OnClickShop();
    driver.Wait(0.6);
    EXPECT_TRUE(Panel().object().active());
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates().find("Energy"), std::string::npos);
}

}  // namespace
}  // namespace corvessa
