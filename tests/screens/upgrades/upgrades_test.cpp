/*
 * Drives the hotel upgrade screen through a running game and checks what a purchase, a gem finish,
 * a video or a passed delivery does to coins, gems, item levels and saved stamps. The fixture
 * starts the game, enters the menu and offers helpers that set the saved data, open the screen at
 * an item and close it again. Tests put the data in place first, act through taps and then read
 * the shared data controller and preferences. Elapsed time is simulated by shifting the wall
 * clock, and an opening of the screen settles deliveries that have ended. The last tests build
 * hotel configurations by hand and need no panel.
 */
#include <algorithm>

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/constant.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "online/ads/ads_controller.h"
#include "scenes/game.h"
#include "screens/upgrades/no_coin_panel.h"
#include "screens/upgrades/upgrade_complete_panel.h"
#include "screens/upgrades/upgrade_complete_view.h"
#include "screens/upgrades/upgrade_element.h"
#include "screens/upgrades/upgrade_list.h"
#include "screens/upgrades/upgrade_panel_state.h"
#include "simulation/stations/producers.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Item ids from the first hotel's configuration. They also form the object names, so the oven's
// row in the list is found as "Item1100".
constexpr int OVEN = 1100, ROSE_ROOM = 1010, CROISSANT = 1110, TROLLEY = 1050;

/// Notes the mission progress that is reported.
struct Missions : Tracked, IMessageHandle {
    std::vector<std::pair<int, int>> reports;
    // Keeps both numbers of each message in order of arrival, so a test can compare the whole list
    // and notice an extra report as well as a wrong one.
    void Handle(const Message& message) override { reports.emplace_back(message.Get<int>(0), message.Get<int>(1)); }
};

// The price rounds up per block of 600 seconds: 600 is one full block and costs 1, while 601
// begins a second and costs 2.
TEST(UpgradePrices, FinishingNowCostsAGemForEveryTenMinutesBegun) {
    const struct {
        float seconds;
        int gems;
    } cases[] = {{599, 1}, {601, 2}, {1, 1}, {600, 1}, {3600, 6}};
    for (const auto& c : cases) EXPECT_EQ(UpgradePanelState::FinishPrice(c.seconds), c.gems) << c.seconds;
}

// Rounds up per block of 100 coins: 100 missing cost 1 gem, 101 cost 2, and 250 cost 3.
TEST(UpgradePrices, MissingCoinsCostAGemForEveryHundredBegun) {
    const struct {
        int lack, gems;
    } cases[] = {{1, 1}, {100, 1}, {101, 2}, {250, 3}, {80, 1}};
    for (const auto& c : cases) EXPECT_EQ(NoCoinPanel::GemsFor(c.lack), c.gems) << c.lack;
}

/// The lobby, with the upgrade screen in its panel machine and a shop to open.
class Upgrades : public RuntimeTest {
protected:
    // EnterMenu is kept apart from the restart so that a test which restarts the game midway can
    // return to the menu by the same steps.
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        EnterMenu();
    }

    // Ad sources are taken away while the splash is up, before the menu loads, so tests begin
    // without a ready video. The video test puts one back itself.
    void EnterMenu() {
        driver.Until("Splash");
        TakeAwayAdSources(driver);
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        // The shop comes later; a state of its name stands in for it.
        Object& overlay = *FindObject("Sub2Canvas");
        // Added when absent, so that coming back here after a restart does not leave two states of
        // the same name.
        if (!overlay.Find("ShopPanel")) kit::Group(overlay, "ShopPanel");
        driver.Wait(1);
    }

    /// At level `levelId` of the first hotel, with these coins and gems.
    static void Have(int coins, int gems, int levelId = 12) {
        // The amounts replace what was there instead of adding to it, so a test may call this
        // again halfway through. The level matters too: it decides which items are unlocked and
        // whether one is advised.
        DataController& data = *DataController::Instance();
        data.SetCoin(coins);
        data.SetGem(gems);
        const auto levels = LevelDataController::Instance();
        levels->currentLevel = levels->GetLevelData(1, levelId);
    }

    // A stamp is the moment the delivery began, on the clock of Utils::Now. Zero means that no
    // delivery is running, so the default gives an idle item at the given level.
    static void SetItem(int id, int level, double stamp = 0) {
        DataController& data = *DataController::Instance();
        data.SetItemLevel(id, level);
        data.gameData.GetItem(id)->timeStamp = stamp;
        data.SaveData();
    }

    static StateMachine& Panels() { return FindObject("SubCanvas")->Need<StateMachine>(); }
    // Looks the state up under its machine instead of asking for the current one, so it can be
    // reached and configured before the panel is opened.
    static UpgradePanelState& Screen() {
        return FindObject("SubCanvas")->Need("UpgradePanelState").Need<UpgradePanelState>();
    }
    // No current state gives an empty name, so a comparison fails with a readable message instead
    // of following a null pointer.
    static std::string Shown(const Object* state) { return state ? state->name : ""; }
    static std::string Overlay() { return Shown(FindObject("Sub2Canvas")->Need<StateMachine>().currentState()); }

    /// Opened, with the item shown in detail by a tap on it.
    UpgradePanelState& Open(int id) {
        // The order matters: the state change and the wait bring the list up, the scroll brings
        // the row to where a tap can hit it, and the step lets the new position take effect before
        // the tap. Changing the state is also what settles deliveries whose time is over, so tests
        // set levels and stamps before calling this.
        Panels().ChangeState("UpgradePanelState");
        driver.Wait(0.4);
        // As the player scrolls the list to it.
        ScrollToElement(*Screen().activeUpgradePanel, Element(id).elementID);
        driver.Step();
        driver.Tap("Item" + std::to_string(id));
        driver.Wait(0.3);
        return Screen();
    }

    // Goes through the window's own button, so the closing logic runs as it does for a player, and
    // then waits for the panel to leave before the next step.
    void Close() {
        driver.Tap("UpgradePanelState/Window/Close");
        driver.Wait(0.6);
    }

    static int Level(int id) { return DataController::Instance()->GetItemLevel(id); }
    // Zero while the item is idle, and the start of the delivery while one is running.
    static double Stamp(int id) { return DataController::Instance()->gameData.GetItem(id)->timeStamp; }
    static int Coins() { return DataController::Instance()->Coin(); }
    static int Gems() { return DataController::Instance()->Gem(); }
    // Reads 1 while a delivery is under way and 0 once it has been settled.
    static int Notice(int id) { return Prefs().GetInt(UpgradeNoticeKey(id)); }
    // Rows are found by name below the panel state, so the list must have been built by an opening
    // before this is used.
    UpgradeElement& Element(int id) {
        return FindObject("UpgradePanelState")->Find("Item" + std::to_string(id))->Need<UpgradeElement>();
    }
};

TEST_F(Upgrades, BuyingWithEnoughCoinsStartsADeliveryThatRaisesTheLevelOnceItsTimeHasPassed) {
    // The oven's step from level 2 costs 440 coins and takes 15 minutes, so 1000 coins leave 560
    // and the gems stay at 5.
    Have(1000, 5);
    SetItem(OVEN, 2);
    UpgradePanelState& screen = Open(OVEN);
    EXPECT_EQ(screen.coinText->text(), "440");
    EXPECT_EQ(screen.durationText->text(), "Duration 15:00");
    Missions missions;
    // Subscribed after the opening and just before the tap, so the list holds the reports of the
    // purchase and none from building the screen.
    Subscribe(missions, {YarroMessageType::OnProgressingMission});
    driver.Tap("Upgrade");
    driver.Wait(0.3);
    Unsubscribe(missions);
    EXPECT_THAT(missions.reports, ElementsAre(std::pair{2, 1})) << "an upgrade started";
    EXPECT_EQ(Coins(), 560);
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Level(OVEN), 2) << "the level waits for the delivery";
    // A running delivery carries a clock time, far above 1, while an idle item has 0.
    EXPECT_GT(Stamp(OVEN), 1);
    EXPECT_EQ(Notice(OVEN), 1);
    EXPECT_TRUE(driver.IsShown("FinishGroup"));
    EXPECT_FALSE(driver.IsShown("UpgradeGroup"));
    // 15 minutes are 900 seconds. The tolerance of 2 covers the time the waits after the tap use
    // up.
    EXPECT_NEAR(Element(OVEN).waitTime, 900, 2);

    // The wall clock moves on while the screen is closed; the delivery ends at the next opening.
    Close();
    // 16 minutes go past the 15 of the delivery. The level is read before the next opening to show
    // that the passing of time alone does not raise it.
    driver.ShiftClock(16 * 60);
    EXPECT_EQ(Level(OVEN), 2);
    Open(OVEN);
    EXPECT_EQ(Level(OVEN), 3);
    EXPECT_EQ(Stamp(OVEN), 0);
    EXPECT_EQ(Notice(OVEN), 0);
    EXPECT_EQ(Prefs().GetInt(std::to_string(OVEN)), 1) << "the station shows its upgrade at the next level";
    EXPECT_TRUE(driver.IsShown("UpgradeGroup"));
}

// The coins held are all spent and gems cover the rest. For the rose room that is 1 gem for the 50
// missing coins plus its own price of 8, so 10 gems become 1.
TEST_F(Upgrades, ShortOfCoinsThePanelSellsTheRestForGemsAndSpendsEveryCoin) {
    const struct {
        int id, level, coins, gems, gemsAfter;
    } cases[] = {
        // 440 coins, no gems: 20 missing take 1 gem.
        {OVEN, 2, 420, 3, 2},
        // 1200 coins and 8 gems: 50 missing take 1 gem more.
        {ROSE_ROOM, 3, 1150, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Have(c.coins, c.gems);
        SetItem(c.id, c.level);
        Open(c.id);
        driver.Tap("Upgrade");
        driver.Wait(0.4);
        NoCoinPanel& panel = FindObject("NoCoinPanel")->Need<NoCoinPanel>();
        // The panel names the price of the missing coins alone. It reads "1" for the rose room
        // too, although the purchase then takes 9 gems in total.
        EXPECT_EQ(panel.gemText->text(), "1");
        EXPECT_EQ(panel.coinRealText->text(), std::to_string(c.coins));
        EXPECT_EQ(Coins(), c.coins) << "nothing is taken before the purchase";
        driver.Tap("NoCoinPanel/Window/Body/Pay/Buy");
        driver.Wait(0.5);
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(Gems(), c.gemsAfter);
        // The stamp shows that the upgrade began from the panel's purchase, without a second tap
        // on the upgrade button.
        EXPECT_GT(Stamp(c.id), 1) << "the upgrade starts with no further charge";
        EXPECT_FALSE(FindObject("NoCoinPanel"));
        // Leaves the upgrade screen so that the next row opens it afresh with its own coins, gems
        // and item level.
        Close();
    }
}

// The balance starts at 420 of the 440 coins needed, with gems enough to cover the gap, so an
// unchanged balance and a zero stamp come from the closing and not from a lack of means.
TEST_F(Upgrades, ClosingTheShortfallPanelBuysNothing) {
    Have(420, 3);
    SetItem(OVEN, 2);
    Open(OVEN);
    driver.Tap("Upgrade");
    driver.Wait(0.4);
    driver.Tap("NoCoinPanel/Window/Close");
    driver.Wait(0.4);
    EXPECT_FALSE(FindObject("NoCoinPanel"));
    EXPECT_EQ(Coins(), 420);
    EXPECT_EQ(Gems(), 3);
    EXPECT_EQ(Stamp(OVEN), 0);
}

TEST_F(Upgrades, TheShortfallPanelOfOtherScreensRunsTheirOwnActionWhenGemsAreShort) {
    // As the lucky wheel places it: the missing coins alone, and an action of its own for too few gems.
    Have(50, 1);
    // The counters run on through both rows. 250 missing coins cost 3 gems against the 1 held, so
    // the caller's action for too few gems runs; 90 cost 1 gem, so the purchase goes through and
    // its action runs once.
    int bought = 0, noGems = 0;
    const struct {
        int lack;
        int boughtAfter, noGemsAfter, gemsAfter;
    } cases[] = {{250, 0, 1, 1}, {90, 1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lack);
        // Built beside the panel machine instead of being reached through the upgrade screen,
        // since other screens use the panel without an upgrade behind it.
        NoCoinPanel& panel = InstantiateUnder(*FindObject("SubCanvas")->parent(), BuildNoCoinPanel).Need<NoCoinPanel>();
        panel.SetPopup([&bought] { ++bought; }, c.lack, "lucky_wheel", [&noGems] { ++noGems; }, "OK", 0);
        driver.Wait(0.3);
        EXPECT_EQ(panel.buttonText->text(), "OK");
        driver.Tap("NoCoinPanel/Window/Body/Pay/Buy");
        driver.Wait(0.4);
        EXPECT_EQ(bought, c.boughtAfter);
        EXPECT_EQ(noGems, c.noGemsAfter);
        EXPECT_EQ(Gems(), c.gemsAfter);
        EXPECT_FALSE(FindObject("NoCoinPanel"));
        // Puts the overlay machine back to its first state so that both rows start alike.
        FindObject("Sub2Canvas")->Need<StateMachine>().ChangeState(0);
    }
    // The 50 coins went with the one successful purchase. The first row failed and took neither
    // coins nor gems.
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Upgrades, ShortOfGemsTheShopOpensAndNothingIsCharged) {
    // For the shortfall panel's gem, and for the upgrade's own gem price.
    Have(420, 0);
    SetItem(OVEN, 2);
    Open(OVEN);
    driver.Tap("Upgrade");
    driver.Wait(0.4);
    driver.Tap("NoCoinPanel/Window/Body/Pay/Buy");
    driver.Wait(0.4);
    EXPECT_EQ(Overlay(), "ShopPanel");
    EXPECT_EQ(Coins(), 420);
    EXPECT_EQ(Stamp(OVEN), 0);
    EXPECT_FALSE(driver.IsShown("NoCoinPanel"));
    // The shop is still the overlay's current state here, so it is reset before the second half
    // checks that the shop opens again.
    FindObject("Sub2Canvas")->Need<StateMachine>().ChangeState(0);
    Close();

    // Coins are plentiful, but the item also costs 8 gems and 7 are held. The shop therefore opens
    // straight from the upgrade button, with no shortfall panel between.
    Have(5000, 7);
    SetItem(ROSE_ROOM, 3);
    Open(ROSE_ROOM);
    driver.Tap("Upgrade");
    driver.Wait(0.3);
    EXPECT_EQ(Overlay(), "ShopPanel");
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(Stamp(ROSE_ROOM), 0);
}

TEST_F(Upgrades, GemsFinishARunningDeliveryAtOnce) {
    // No coins at all, so the finish can be paid for by gems alone.
    Have(0, 10);
    // 20 minutes from level 2 of the rose room, started 11 minutes ago: 9 left cost 1 gem.
    SetItem(ROSE_ROOM, 2, Utils::Now() - 11 * 60);
    UpgradePanelState& screen = Open(ROSE_ROOM);
    EXPECT_EQ(screen.gemTextFinish->text(), "Finish 1");
    EXPECT_EQ(screen.deliverText->text(), "Item is being delivered");
    driver.Tap("Finish");
    driver.Wait(0.3);
    EXPECT_EQ(Gems(), 9);
    // The level rises within the click; unlike a delivery that ran out while the screen was
    // closed, it needs no new opening.
    EXPECT_EQ(Level(ROSE_ROOM), 3);
    EXPECT_EQ(Stamp(ROSE_ROOM), 0);
    EXPECT_TRUE(driver.IsShown("UpgradeGroup"));
}

TEST_F(Upgrades, AVideoTakesHalfAnHourOffAndEndsAShorterDeliveryOnTheNextFrame) {
    // Brings back a ready video, which EnterMenu took away. Without it the watch button is not
    // expected to show, so the test stops here on failure.
    ASSERT_TRUE(GiveReadyVideos(driver));
    Have(0, 0);
    // The delivery takes 20 minutes and the video removes 30, so nothing is left of it and the
    // level rises.
    SetItem(ROSE_ROOM, 2, Utils::Now());
    Open(ROSE_ROOM);
    ASSERT_TRUE(driver.IsShown("WatchAd"));
    driver.Tap("WatchAd");
    driver.Wait(0.5);
    EXPECT_EQ(Level(ROSE_ROOM), 3);
    // The view is counted under this placement's name, once for one video.
    EXPECT_EQ(AdsController::Instance()->adsDataCollection.GetAdsDataByName("upgradeTime").adsCount, 1);

    // A longer one keeps its stamp half an hour earlier and goes on.
    SetItem(ROSE_ROOM, 3, Utils::Now());
    Close();
    driver.Wait(3);
    Open(ROSE_ROOM);
    const double stamp = Stamp(ROSE_ROOM);
    // Calls the reward's effect directly, so no second video is needed. Moving the start 1800
    // seconds back shortens the wait by the same amount: 5400 - 1800 = 3600 seconds remain.
    Element(ROSE_ROOM).ReduceTimeUpgrade();
    EXPECT_NEAR(Stamp(ROSE_ROOM), stamp - 1800, 0.01);
    driver.Wait(0.2);
    EXPECT_EQ(Level(ROSE_ROOM), 3);
    EXPECT_NEAR(Element(ROSE_ROOM).waitTime, 90 * 60 - 1800, 5);
}

TEST_F(Upgrades, AVipMembersUpgradeIsDeliveredWithinTheClickButItsNoticeIsForTheWholeDuration) {
    Have(1000, 0);
    // Membership is the presence of this pack in the saved purchases. It is added before the
    // opening so that the screen already shows a duration of zero.
    DataController::Instance()->gameData.packsHaveBuy.push_back(std::string(Constant::IdPackVipmember));
    SetItem(OVEN, 2);
    UpgradePanelState& screen = Open(OVEN);
    EXPECT_EQ(screen.durationText->text(), "Duration 0:00:00");
    // Drains the notices recorded so far, so the later call returns what the tap caused.
    TakeEvents(driver, "notification", {"id"});
    // Taken before the tap and with the oven's full 15 minutes, since the notice is expected at
    // that time even though the member's delivery ends at once.
    const DateTime due = Time::Local().AddSeconds(15 * 60);
    driver.Tap("Upgrade");
    driver.Wait(0.2);
    EXPECT_EQ(Level(OVEN), 3);
    EXPECT_EQ(Coins(), 560);
    const std::vector<std::string> notices = TakeEvents(driver, "notification", {"action", "id", "channel", "at"});
    // Must hold before the search below, whose result is dereferenced without a check for the end
    // of the list.
    ASSERT_THAT(notices, Contains(HasSubstr("scheduled 2 news_channel2")));
    const std::string& scheduled =
        *std::ranges::find_if(notices, [](const std::string& line) { return line.starts_with("scheduled 2"); });
    // The fields are joined by spaces with the time last, so the text after the last space is the
    // date.
    const auto at = DateTime::Parse(scheduled.substr(scheduled.rfind(' ') + 1));
    ASSERT_TRUE(at);
    EXPECT_NEAR(*at - due, 0, 2) << "the notice is for the whole duration";
}

TEST_F(Upgrades, BackFromTheBackgroundTheCountdownCatchesUpWithTheWallClock) {
    Have(0, 0);
    // 20 minutes from level 2 of the rose room, just started, with the screen open.
    SetItem(ROSE_ROOM, 2, Utils::Now());
    Open(ROSE_ROOM);
    EXPECT_NEAR(Element(ROSE_ROOM).waitTime, 1200, 2);
    // The clock moves by 21 minutes while the runtime is paused, past the 20 of the delivery. A
    // countdown fed by frame time alone would still show nearly the whole wait after the pause.
    driver.runtime().SetPaused(true);
    driver.ShiftClock(21 * 60);
    driver.runtime().SetPaused(false);
    driver.Wait(0.2);
    EXPECT_EQ(Level(ROSE_ROOM), 3);
    EXPECT_TRUE(driver.IsShown("UpgradeGroup"));
}

TEST_F(Upgrades, BecomingAVipMemberEndsTheRunningDeliveryOnTheNextFrame) {
    Have(0, 0);
    // This delivery takes 90 minutes, so it cannot run out by itself during the short wait below.
    SetItem(ROSE_ROOM, 3, Utils::Now());
    Open(ROSE_ROOM);
    ASSERT_GT(Element(ROSE_ROOM).waitTime, 0);
    DataController::Instance()->gameData.packsHaveBuy.push_back(std::string(Constant::IdPackVipmember));
    // Sent after the pack is in the saved data, so whoever reacts to the message by reading the
    // packs finds the membership there. The screen stays open throughout.
    Announce(YarroMessageType::OnBuyIAP);
    driver.Wait(0.2);
    EXPECT_EQ(Level(ROSE_ROOM), 4);
    EXPECT_EQ(Stamp(ROSE_ROOM), 0);
}

TEST_F(Upgrades, LinkedItemsRiseInOrderUntilOneIsAtItsLast) {
    Have(0, 0);
    Open(OVEN);
    UpgradeElement& element = Element(OVEN);
    SetItem(CROISSANT, 1);
    SetItem(TROLLEY, 2);
    // The order is what is tested: the items are raised one after another and the walk stops at
    // the first that is at its last level. With the croissant first, it would still have risen in
    // the second call.
    element.additionalIds = {TROLLEY, CROISSANT};
    element.SetAdditionalItemLevel();
    EXPECT_EQ(Level(TROLLEY), 3);
    EXPECT_EQ(Level(CROISSANT), 2);
    // The trolley is now at 3 of 4; at 4 neither it nor the croissant rises.
    SetItem(TROLLEY, 4);
    element.SetAdditionalItemLevel();
    EXPECT_EQ(Level(TROLLEY), 4);
    EXPECT_EQ(Level(CROISSANT), 2);
}

TEST_F(Upgrades, ValueBarsCompareTheLevelWithTheNextRisingOrFalling) {
    Have(0, 0);
    SetItem(OVEN, 1);
    UpgradePanelState& screen = Open(OVEN);
    // Work times 2.5, 2, 1.6, 1.2, 0.8: the shorter the better.
    const UpgradePanelState::StatRow& work = screen.statRows[0];
    EXPECT_EQ(work.statText->text(), "Work time");
    // For a falling value the current bar holds the next value over the present one, 2 / 2.5 =
    // 0.8, and the upgrade bar is full. The graphic mirrored to -1 sets this case apart from a
    // rising value.
    EXPECT_NEAR(work.currentBar->fillAmount, 2.f / 2.5f, 1e-4);
    EXPECT_NEAR(work.upgradeBar->fillAmount, 1, 1e-4);
    EXPECT_EQ(work.upgradeBarGraphic->scale.x, -1);
    EXPECT_EQ(work.currentValueText->text(), "2.5");
    EXPECT_EQ(work.upgradeValueText->text(), "2");

    Close();
    SetItem(ROSE_ROOM, 2);
    Open(ROSE_ROOM);
    // Check-in rewards 5, 7, 9, 12.
    const UpgradePanelState::StatRow& checkIn = screen.statRows[0];
    EXPECT_EQ(checkIn.statText->text(), "Check in cost");
    EXPECT_NEAR(checkIn.currentBar->fillAmount, 7.f / 12, 1e-4);
    EXPECT_NEAR(checkIn.upgradeBar->fillAmount, 9.f / 12, 1e-4);
    EXPECT_EQ(checkIn.upgradeBarGraphic->scale.x, 1);
    EXPECT_TRUE(screen.statRows[2].statPanel->activeSelf());
}

TEST_F(Upgrades, AnItemAtItsTopShowsTheDoneGroupAndAFullBarWithNoNextPicture) {
    Have(0, 0);
    // Level 4 is the trolley's last, so there is no next value, price or duration to show and the
    // upgrade button must not react.
    SetItem(TROLLEY, 4);
    UpgradePanelState& screen = Open(TROLLEY);
    EXPECT_TRUE(driver.IsShown("DoneGroup"));
    EXPECT_FALSE(driver.IsShown("UpgradeGroup"));
    EXPECT_FALSE(screen.nextItemImage->object().active());
    EXPECT_FALSE(screen.upgradeBtn->Need<Button>().interactable);
    EXPECT_EQ(screen.statRows[0].upgradeBar->fillAmount, 0);
    EXPECT_EQ(screen.durationText->text(), "");
}

TEST_F(Upgrades, TheFirstLevelOfAHotelSelectsNothingAndAnAdvisedItemIsPointedAtOnce) {
    // The panel is opened by hand here because the Open helper taps an item, and that tap would
    // make the very selection whose absence is checked.
    Have(0, 0, 1);
    Panels().ChangeState("UpgradePanelState");
    driver.Wait(0.4);
    EXPECT_FALSE(driver.IsShown("UpgradeGroup"));
    EXPECT_FALSE(driver.IsShown("FinishGroup"));
    EXPECT_FALSE(driver.IsShown("Stat0"));
    Close();

    // Level 4 advises the oven at level 2.
    Have(0, 0, 4);
    SetItem(OVEN, 1);
    DataController& data = *DataController::Instance();
    // The hint is remembered under the item id plus the advised level, 1100 + 2 = 1102. Removing
    // that entry makes the hint due again whatever the save held.
    std::erase(data.gameData.tutorialsData, OVEN + 2);
    Panels().ChangeState("UpgradePanelState");
    driver.Wait(0.4);
    EXPECT_TRUE(FindObject("UpgradeTutorial"));
    EXPECT_THAT(data.gameData.tutorialsData, Contains(OVEN + 2));
    EXPECT_EQ(Screen().currentElement->id, OVEN);
    EXPECT_TRUE(Element(OVEN).recommmend->activeSelf());
    driver.Wait(4);
    Close();
    Panels().ChangeState("UpgradePanelState");
    driver.Wait(0.4);
    // The first opening recorded the hint, so it does not appear again, yet the advised oven is
    // still the item selected.
    EXPECT_FALSE(FindObject("UpgradeTutorial"));
    EXPECT_EQ(Screen().currentElement->id, OVEN);
}

TEST_F(Upgrades, ClosingReturnsToThePlayPanelWhenTheOpenerAskedForIt) {
    Have(0, 0);
    Object& machine = *FindObject("SubCanvas");
    if (!machine.Find("PlayPanelState")) kit::Group(machine, "PlayPanelState");
    for (const int toPlay : {1, 0}) {
        // Set while the panel is closed, as an opener would do it. Both values are tried in one
        // run, and each row sets its own instead of relying on what the previous one left.
        Screen().shouldCloseToPlayPanel = toPlay;
        Panels().ChangeState("UpgradePanelState");
        driver.Wait(0.4);
        Close();
        EXPECT_EQ(Shown(Panels().currentState()), toPlay ? "PlayPanelState" : "EmptyState");
        // Back to the first state, so the second row does not start from the play panel.
        Panels().ChangeState(0);
    }
}

TEST_F(Upgrades, AFinishedDeliveryIsListedOnceAndItsLevelRisesOnlyOnTheNextOpening) {
    Have(1000, 0);
    SetItem(ROSE_ROOM, 2);
    SetItem(CROISSANT, 2);
    Open(ROSE_ROOM);
    driver.Tap("Upgrade");
    // The second purchase is made without closing the screen, so two deliveries run at the same
    // time.
    ScrollToElement(*Screen().activeUpgradePanel, Element(CROISSANT).elementID);
    driver.Step();
    driver.Tap("Item" + std::to_string(CROISSANT));
    driver.Wait(1.2);
    driver.Tap("Upgrade");
    driver.Wait(0.3);
    Close();
    EXPECT_THAT(FinishedUpgrades(), IsEmpty()) << "still on their way";
    driver.ShiftClock(61 * 60);
    // Asking does not use the list up: the same call a few lines below still returns both items
    // for the panel.
    EXPECT_THAT(FinishedUpgrades(), UnorderedElementsAre(ROSE_ROOM, CROISSANT));

    UpgradeCompletePanel& holder = BuildUpgradeCompleteTemplate(*FindObject("SubCanvas")->parent());
    UpgradeCompletePanel& shown = holder.Spawn(FinishedUpgrades());
    driver.Wait(0.4);
    EXPECT_EQ(shown.itemList->ChildCount(), 2);
    std::vector<const Sprite*> pictures;
    for (int row = 0; row < shown.itemList->ChildCount(); ++row) {
        pictures.push_back(shown.itemList->Child(row).Need<UpgradeCompleteItem>().itemImage->sprite);
    }
    // The pictures of the levels that were delivered.
    EXPECT_THAT(pictures, UnorderedElementsAre(FindSprite(UpgradeSpriteName(1, ROSE_ROOM, 2)),
                                               FindSprite(UpgradeSpriteName(1, CROISSANT, 2))));
    // An id that belongs to no item falls back to the default picture instead of none.
    EXPECT_EQ(shown.GetItemSprite(999999, 1), shown.defaultSprite);
    // It is the showing of the panel that marks the deliveries as told. Their levels still wait,
    // because the upgrade screen has not been opened since.
    EXPECT_THAT(FinishedUpgrades(), IsEmpty());
    EXPECT_EQ(Level(ROSE_ROOM), 2);
    driver.Tap("UpgradeCompletePanel/Window/Body/Ok");
    driver.Wait(0.5);
    EXPECT_FALSE(FindObject("UpgradeCompletePanel"));

    // Opening the screen at one item settles the other as well, so the croissant rises without
    // being tapped.
    Open(ROSE_ROOM);
    EXPECT_EQ(Level(ROSE_ROOM), 3);
    EXPECT_EQ(Level(CROISSANT), 3);
}

TEST_F(Upgrades, ADeliveryGoesOnAcrossARestartAndTheNextLevelsStationWorksAtTheNewLevel) {
    Have(1000, 0);
    SetItem(OVEN, 1);
    Open(OVEN);
    driver.Tap("Upgrade");
    driver.Wait(0.3);
    ASSERT_GT(Stamp(OVEN), 1);
    driver.Restart();
    EnterMenu();
    // The time passes after the restart, so the delivery can end only if its stamp was saved and
    // read back.
    driver.ShiftClock(120);
    // Keeps the coins as they were loaded and sets the level again before the screen opens.
    Have(Coins(), 0);
    Open(OVEN);
    EXPECT_EQ(Level(OVEN), 2);

    const auto levels = LevelDataController::Instance();
    levels->currentLevel = levels->GetLevelData(1, 5);
    SceneController::Instance()->LoadScene("Hotel_1", false);
    driver.Until("TargetState");
    const ProducerMachine* oven = nullptr;
    for (const ProducerMachine* station : FindAllOfType<ProducerMachine>()) {
        if (station->id == OVEN) oven = station;
    }
    ASSERT_TRUE(oven);
    const MachineData* configured = HotelDataController::Instance()->GetMachineDataById(OVEN);
    // Levels count from 1 and the list of work times from 0, so level 2 uses entry 1.
    EXPECT_EQ(oven->workDurationBase, configured->workTimes[1]);
}

TEST_F(Upgrades, ItemsOfAHotelAreLockedUntilTheLevelAfterTheirUnlock) {
    // The cream counter opens at level 13.
    Open(OVEN);
    // The row is taken once and initialised anew for each level below, which spares reopening the
    // screen.
    UpgradeElement& cream = Element(1300);
    const struct {
        int chapter, levelId;
        bool unlocked;
    } cases[] = {{1, 13, false}, {1, 14, true}, {2, 1, true}};
    // At level 13 the item is still locked and at 14 it is open. Level 1 of the second hotel also
    // counts as later, although 1 is less than 14, so the hotel is compared before the level.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelId);
        const auto levels = LevelDataController::Instance();
        const LevelData* level = levels->GetLevelData(c.chapter, c.levelId);
        // A row whose level is not in the configuration is passed over without a failure.
        if (!level) continue;
        levels->currentLevel = level;
        cream.InitiateElement();
        EXPECT_EQ(cream.isUnlocked, c.unlocked);
        EXPECT_EQ(cream.mask->activeSelf(), !c.unlocked);
        EXPECT_EQ(cream.unlockText->text(), "Unlock at level 14");
    }
}

TEST_F(Upgrades, EachHotelsListComesFromItsConfigurationInTheOrderItemsUnlock) {
    // The ids of the first hotel, whose pictures there are, in a hotel of another shape.
    HotelData hotel;
    hotel.id = 1;
    // Fills what rooms, machines and ingredients share. The number of levels is the length of the
    // two lists, and their values can stay zero because the order and the picture counts do not
    // depend on them.
    const auto levels = [](ItemData& item, int id, int unlock, int count) {
        item.id = id;
        item.unlock = unlock;
        item.upgradeDuration = item.upgradePrices = std::vector<int>(std::size_t(count));
    };
    RoomData room;
    levels(room, ROSE_ROOM, 3, 3);
    MachineData machine, single;
    levels(machine, OVEN, 3, 2);
    // Has one level and so nothing to upgrade to. It unlocks at 1, so it would stand near the
    // front of the list if it were not left out.
    levels(single, TROLLEY, 1, 1);
    IngredientData ingredient;
    levels(ingredient, CROISSANT, 1, 2);
    hotel.rooms = {room};
    hotel.machines = {machine, single};
    hotel.ingredients = {ingredient};
    std::vector<int> ids;
    std::vector<std::size_t> pictures;
    for (const UpgradeEntry& entry : UpgradeEntries(hotel)) {
        ids.push_back(entry.id);
        pictures.push_back(entry.sprites.size());
    }
    // The croissant unlocks at 1 and comes first. The oven and the rose room both unlock at 3, and
    // the machine is expected ahead of the room although the room is listed first in the hotel
    // data type's setup here.
    EXPECT_THAT(ids, ElementsAre(CROISSANT, OVEN, ROSE_ROOM)) << "an item of one level sells nothing";
    EXPECT_THAT(pictures, ElementsAre(2, 2, 3));
    EXPECT_EQ(UpgradeSpriteName(2, 2600, 3), "hotel_2/upgrade_2600_3");
}

TEST_F(Upgrades, AnItemWhoseArtIsMissingIsStillSoldAtEveryLevel) {
    HotelData hotel;
    hotel.id = 1;
    // The oven of the first hotel with a sixth level that has no picture.
    MachineData oven = *HotelDataController::Instance()->GetMachineDataById(OVEN);
    oven.upgradeDuration.push_back(200);
    oven.upgradePrices.push_back(3000);
    hotel.machines = {oven};
    const std::vector<UpgradeEntry> entries = UpgradeEntries(hotel);
    ASSERT_EQ(entries.size(), 1u);
    // The count of drawn levels stays at the 5 real pictures, while the sprite list is filled up
    // to one entry per level, 6, by repeating the last picture.
    EXPECT_EQ(entries[0].drawnLevels, 5);
    ASSERT_EQ(entries[0].sprites.size(), 6u);
    EXPECT_EQ(entries[0].sprites[5], FindSprite(UpgradeSpriteName(1, OVEN, 5))) << "the last picture there is";
}

}  // namespace
}  // namespace corvessa
