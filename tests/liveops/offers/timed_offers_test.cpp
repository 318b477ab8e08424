/*
 * Exercises the limited-time offers: the popup with its countdown, the daily stock counter, and
 * the flash, daily, weekend, starter and progress offers of the lobby. Many tests prepare the
 * preferences, the player's record and the clock, call Restart so that the lobby judges its offers
 * again on entry, and then read icons and open popups. First-showing stamps, the stock counter and
 * the money spent lie in the preferences. Boosts, losses and running progress sales lie in the
 * record, which has to be saved before a restart. The clock must be set before the restart that is
 * to see it.
 */
#include "liveops/offers/timed_offers.h"

#include <algorithm>

#include "core/config/level_data_controller.h"
#include "core/config/player_classify_controller.h"
#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "liveops/gifts/menu_test.h"
#include "liveops/offers/offer_views.h"
#include "liveops/offers/pack_controller.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/rewards/reward_panel.h"
#include "screens/lobby/lobby_state.h"
#include "widgets/currency/currency_state.h"
#include "widgets/panels/confirm_panel.h"

namespace corvessa {
namespace {

constexpr double HOUR = 3600, DAY = 86400;

/// The lobby, with the offers that it holds, and popups of the catalogue's offers opened in it.
class TimedOffers : public MenuTest {
protected:
    static LobbyState& Lobby() { return FindObject("LobbyState")->Need<LobbyState>(); }
    static GameData& record() { return data().gameData; }
    // Writes the total straight to the preferences without any purchase; the player's class
    // follows from it and from the levels passed.
    static void SetSpent(float dollars) { Prefs().SetFloat(PlayerClassifyController::TOTAL_IAP_SPENDED, dollars); }
    static int PlayerClass() { return PlayerClassifyController::Instance()->GetPlayerClassifyLevel(); }
    static void SetBoosts(int moveSpeed, int workSpeed) {
        record().GetBoost(1000000)->quantity = moveSpeed;
        record().GetBoost(2000000)->quantity = workSpeed;
    }

    /// Opens an offer popup and lets it run its first frame.
    PackController& Open(OfferLook look) {
        PackController* popup = SpawnOfferPopup(OfferPopupTemplate(std::move(look)), [this] { ++closes; });
        driver.Step();
        return *popup;
    }
    // A closing popup can linger in the scene for a moment, so the reference alone is not enough;
    // hasClose marks the one that is on its way out.
    static bool Alive(const Ref<PackController>& popup) { return popup && !popup->hasClose; }
    static std::vector<PackController*> OpenPopups() {
        std::vector<PackController*> open;
        for (PackController* popup : Scenes::Instance().Active().GetAllInChildren<PackController>()) {
            if (!popup->hasClose) open.push_back(popup);
        }
        return open;
    }
    static void CloseAll() {
        for (PackController* popup : OpenPopups()) popup->ClosePanel();
    }
    void SetClock(DateTime local) { driver.clock().SetLocal(local); }

    int closes = 0;
};

TEST_F(TimedOffers, EveryPackThatTheLobbysOffersNameIsInTheCatalogueWithALifetime) {
    LobbyState& lobby = Lobby();
    // The lobby keeps one such controller per progress sale, so the test makes one from the
    // template just to read its pack ids.
    ProgressPackController& progress = lobby.progressPackControllerTemplate(lobby.rightSideBtns->content->object());
    const struct {
        const char* offer;
        std::vector<std::string> ids;
        std::size_t count;
    } lists[] = {
        {"flash", lobby.flashPackController->packIds, 7},
        {"daily", lobby.dailyPackController->packIds, 4},
        {"weekend", lobby.weekendPackController->packIds, 4},
        {"starter", StarterPackController::packIds(), 3},
        {"progress", progress.packIds, 4},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.offer);
        EXPECT_EQ(list.ids.size(), list.count);
        for (const std::string& id : list.ids) {
            const Pack* pack = IAPPackController::Instance()->GetPackById(id);
            ASSERT_NE(pack, nullptr) << id;
            EXPECT_GT(pack->lifeTime, 0) << id;
            EXPECT_GT(pack->gem, 0) << id;
        }
    }
    EXPECT_EQ(lobby.flashPackController->packTemplates.size(), 7u);
    EXPECT_EQ(lobby.dailyPackController->packTemplates.size(), 4u);
    EXPECT_EQ(lobby.starterPackController->packsTemplate.size(), 3u);
    EXPECT_EQ(progress.packsTemplate.size(), 4u);
}

TEST_F(TimedOffers, APopupCountsItsPackLifetimeFromItsFirstShowingAndClosesOnceItIsOver) {
    const struct {
        const char* what;
        double shownAgo;  // < 0: never shown before
        bool open;
        // Only the start of the text is compared, since a moment has passed by then: 48 h less 1 h
        // reads 46:59:5x, and 60 s left reads 00:00:5x.
        const char* countDown;
    } cases[] = {
        {"first showing", -1, true, "48:00:00"},
        {"shown an hour ago", HOUR, true, "46:59:5"},
        {"a minute left", 2 * DAY - 60, true, "00:00:5"},
        {"its lifetime over", 2 * DAY + 5, false, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        closes = 0;
        const std::string key = "progress_1_3_first_spawn";
        if (row.shownAgo < 0) {
            // A stored -1 counts as not shown yet, so the popup stamps the present time over it.
            Prefs().SetString(key, "-1");
        } else {
            PackController::SetStamp(key, Utils::Now() - row.shownAgo);
        }
        const Ref<PackController> popup =
            SpawnOfferPopup(OfferPopupTemplate({.packId = "progress_1", .title = "Gift", .emblem = "offers/progress"}),
                            [this] { ++closes; });
        // Init comes before the first frame, because the hotel number 3 is part of the key under
        // which the popup keeps its stamp.
        popup->Init("Gouda's Gift", "3");
        driver.Step();
        EXPECT_EQ(popup->FirstSpawnKey(), key);
        EXPECT_EQ(popup->packLifeTime, 2 * DAY);
        if (row.shownAgo < 0) EXPECT_NEAR(PackController::GetStamp(key, 0), Utils::Now(), 1) << "-1 is restamped";
        if (row.open)
            EXPECT_EQ(popup->countDownText->text().rfind(row.countDown, 0), 0u) << popup->countDownText->text();
        // Just over one second, so that the countdown ticks at least once and an expired popup has
        // closed.
        driver.Wait(1.1);
        EXPECT_EQ(Alive(popup), row.open);
        EXPECT_EQ(closes, row.open ? 0 : 1);
        if (row.open) popup->ClosePanel();
        driver.Wait(0.5);
    }
}

TEST_F(TimedOffers, ClosingTwiceOrAsTheTimerEndsRunsTheCloseOnceAndGivesTheBarBackOnce) {
    const CurrencyState& bar = *CurrencyState::Instance();
    const std::string before = bar.ActiveStates();
    // The flash pack lasts a day, so this stamp leaves 1.5 s. The two clicks below and the end of
    // the timer make three reasons to close, and only one may run the callback and take Gem off
    // the currency bar.
    PackController::SetStamp("flash_0_first_spawn", Utils::Now() - DAY + 1.5);
    Ref<PackController> popup = &Open({.packId = "flash_0", .title = "Flash", .emblem = "offers/flash"});
    driver.Wait(0.1);
    EXPECT_EQ(bar.ActiveStates(), "Gem");
    popup->OnClickClose();
    popup->OnClickClose();
    driver.Wait(3);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(bar.ActiveStates(), before);
}

TEST_F(TimedOffers, TheCloseButtonAsksFirstWhenTheOfferHasAConfirmation) {
    PackController& popup = Open({.packId = "flash_0", .title = "Flash", .emblem = "offers/flash", .confirm = true});
    popup.OnClickClose();
    driver.Step();
    auto* confirm = Scenes::Instance().Active().GetInChildren<ConfirmPanelController>();
    ASSERT_NE(confirm, nullptr);
    // Cancelling closes only the question. The second click has to ask again, and its confirmation
    // closes the offer.
    confirm->OnClickCancel();
    driver.Wait(0.5);
    EXPECT_EQ(closes, 0) << "cancelled, the offer stays";
    popup.OnClickClose();
    driver.Step();
    Scenes::Instance().Active().GetInChildren<ConfirmPanelController>()->OnClickConfirm();
    driver.Wait(0.5);
    EXPECT_EQ(closes, 1);
}

TEST_F(TimedOffers, TheScarcityCountFallsThroughTheDayAndStartsAgainEachDay) {
    // The count normally falls by 0.3 for each minute since the last update: 320 at minute 600
    // gives 317 at minute 610. A minute lower than the stored one means a new day, so 500 - 0.3 *
    // 30 = 491. A stored -1, or a result below zero such as 10 - 30, starts from 500 with the
    // other rate: 500 - 0.25 * 700 = 325.
    const struct {
        const char* what;
        int lastMinute;
        float stored;
        int minute;
        float expected;
    } cases[] = {
        {"the first update of a fresh game", 0, 500, 600, 500 - 0.3f * 600},
        {"ten minutes on", 600, 320, 610, 320 - 0.3f * 10},
        {"the first update after midnight", 1400, 20, 30, 500 - 0.3f * 30},
        {"days later, at a later minute of the day, no reset", 600, 320, 700, 320 - 0.3f * 100},
        {"a stored -1 starts again from 500", 600, -1, 700, 500 - 0.25f * 700},
        {"a count that would go below zero starts again", 600, 10, 700, 500 - 0.25f * 700},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Prefs().SetInt(PackController::TIME_STAMP_DAILY, row.lastMinute);
        Prefs().SetFloat(PackController::DAILY_SALE_COUNT, row.stored);
        EXPECT_FLOAT_EQ(PackController::UpdateSaleCount(row.minute, 0.3f, 0.25f), row.expected);
        EXPECT_EQ(Prefs().GetInt(PackController::TIME_STAMP_DAILY), row.minute);
        EXPECT_FLOAT_EQ(Prefs().GetFloat(PackController::DAILY_SALE_COUNT), row.expected);
    }
    Prefs().SetFloat(PackController::DAILY_SALE_COUNT, 7);
    Prefs().DeleteKey(PackController::DAILY_SALE_COUNT);
    PackController::ReduceAmount();
    // The default asked for is 0, so the -1 must really have been written; the next update takes
    // it as a cue to start from 500.
    EXPECT_EQ(Prefs().GetFloat(PackController::DAILY_SALE_COUNT, 0), -1) << "an absent count is stored as -1";
}

TEST_F(TimedOffers, ADailySaleCountsDownToMidnightBesideTheNumberLeft) {
    SetClock(DateTime(2027, 1, 4, 22, 30));
    // With minute 0 stored, 22:30, which is minute 1350, does not look like a new day, and the
    // count falls from 500 over all 1350 minutes.
    Prefs().SetInt(PackController::TIME_STAMP_DAILY, 0);
    Prefs().SetFloat(PackController::DAILY_SALE_COUNT, 500);
    // Shown two days ago: the lifetime would be over, but the daily sale runs to midnight.
    PackController::SetStamp("daily_offer_3_first_spawn", Utils::Now() - 2 * DAY);
    PackController& popup =
        Open({.packId = "daily_offer_3", .title = "Daily", .emblem = "offers/daily", .scarcity = true});
    driver.Wait(0.1);
    EXPECT_FALSE(popup.hasClose);
    EXPECT_EQ(popup.countDownText->text().substr(0, 5), "01:29");
    const int left = std::stoi(popup.countLeftText->text().substr(std::string("Number for sale: ").size()));
    // The rate is bounded on both sides: 0.345 a minute leaves 34 of 500 and 0.25 leaves 162, with
    // one more allowed below for rounding.
    EXPECT_GE(left, int(500 - 0.345 * 1350) - 1);
    EXPECT_LE(left, int(500 - 0.25 * 1350));
    EXPECT_EQ(popup.countLeftText->text().rfind("Number for sale: ", 0), 0u);

    // Two seconds before midnight, so the popup is still open 1.5 s later and closed 4.5 s later.
    SetClock(DateTime(2027, 1, 4, 23, 59, 58));
    driver.Wait(1.5);
    EXPECT_FALSE(popup.hasClose);
    driver.Wait(3);
    // The popup is gone by now; its close ran once.
    EXPECT_EQ(closes, 1) << "it closes at the tick after the one that reads 00:00:00";
}

TEST_F(TimedOffers, ABuyButtonTappedTwiceCreditsItsPackOnceAndTheRewardIsKeptWhenQuitting) {
    PackController& popup = Open({.packId = "flash_3", .title = "Flash", .emblem = "offers/flash"});
    int bought = 0;
    popup.onBought.Add(popup, [&bought](const std::string&) { ++bought; });
    // The pack adds 80 gems and 3 of the first boost, so balances taken before the taps show a
    // double credit as well as a missing one.
    const int gems = data().Gem();
    const int boost = record().GetBoost(1000000)->quantity;
    driver.Tap("Offer_flash_3/Window/Body/Buy");
    driver.Tap("Offer_flash_3/Window/Body/Buy");
    driver.Step(3);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(closes, 1) << "the popup leaves with the reward on screen";
    EXPECT_EQ(std::ranges::count(record().packsHaveBuy, "flash_3"), 1);
    EXPECT_EQ(data().Gem(), gems + 80);
    EXPECT_EQ(record().GetBoost(1000000)->quantity, boost + 3);
    // The restart must come while the reward panel is up and unclaimed; what is found afterwards
    // was saved by the purchase itself.
    ASSERT_TRUE(driver.RunUntil([] { return Scenes::Instance().Active().GetInChildren<RewardPanel>() != nullptr; }, 3));

    Restart();
    EXPECT_EQ(data().Gem(), gems + 80) << "credited before the reward panel, once";
    EXPECT_EQ(record().GetBoost(1000000)->quantity, boost + 3);
}

// The flash offer

TEST_F(TimedOffers, TheFlashOfferIsForThreeLossesInARowShortOfTheFirstTwoBoosts) {
    // Three losses are enough and two are not. With three, boosts of 1 and 1 still count as short,
    // while a 2 beside a 1 on either side locks the offer.
    const struct {
        int losses, moveSpeed, workSpeed;
        bool unlocked;
    } cases[] = {
        {3, 1, 1, true}, {5, 0, 0, true}, {2, 0, 0, false}, {3, 2, 1, false}, {3, 1, 2, false}, {0, 1, 1, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.losses << " losses, " << row.moveSpeed << "/" << row.workSpeed);
        record().lostCount = row.losses;
        SetBoosts(row.moveSpeed, row.workSpeed);
        EXPECT_EQ(FlashPackController::IsUnlocked(), row.unlocked);
    }
}

TEST_F(TimedOffers, TheFlashOfferOpensAtMostOnceInTwentyMinutesAndKeepsTheProgressOffersShut) {
    record().lostCount = 3;
    SetBoosts(1, 1);
    // A progress sale that is due as well, to show that the flash offer goes first.
    record().progressSales.push_back(NewProgressSale(1));
    data().SaveData();
    SetClock(DateTime(2027, 1, 4, 10));
    Restart();
    driver.Wait(1);
    std::vector<PackController*> open = OpenPopups();
    ASSERT_EQ(open.size(), 1u) << "the flash offer alone, though the progress offer is due";
    EXPECT_EQ(open[0]->packId, "flash_0");
    EXPECT_NEAR(PackController::GetStamp("flash_4_first_spawn", 0), Utils::ConvertToUnixTime(DateTime(2027, 1, 4)), 1)
        << "every class's lifetime runs from midnight";
    CloseAll();

    // The opening came just after 10:00:00, so this is still inside the twenty minutes; 10:20:02
    // below is past them.
    SetClock(DateTime(2027, 1, 4, 10, 19, 58));
    Restart();
    driver.Wait(1);
    EXPECT_TRUE(OpenPopups().empty()) << "within the cooldown neither the flash nor the progress offer opens";

    SetClock(DateTime(2027, 1, 4, 10, 20, 2));
    Restart();
    driver.Wait(1);
    open = OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->packId, "flash_0");
}

TEST_F(TimedOffers, ADayOldFlashPopupClosesAtOnce) {
    record().lostCount = 4;
    SetBoosts(0, 0);
    data().SaveData();
    Restart();
    driver.Wait(1);
    ASSERT_EQ(OpenPopups().size(), 1u);
    CloseAll();
    // The next day, before that day's first lobby entry has moved the stamp to its midnight.
    driver.ShiftClock(DAY);
    Lobby().flashPackController->timeStamp = 0;
    closes = 0;
    // Opened through the offer's own controller. The stamp is still yesterday's midnight, more
    // than the pack's one day ago, so the popup finds its lifetime over and closes.
    PackController* popup = Lobby().flashPackController->OnClickPack([this] { ++closes; });
    driver.Wait(0.2);
    EXPECT_TRUE(popup->hasClose);
    EXPECT_EQ(closes, 1);
}

// The daily and weekend offers

TEST_F(TimedOffers, TheDailyIconIsForPayersOfClassThreeOnWeekdaysWithACountdownToMidnight) {
    const struct {
        const char* what;
        DateTime day;
        float spent;
        bool shown;
    } cases[] = {
        {"a class-3 payer on Monday", DateTime(2027, 1, 4, 10), 1, true},
        {"a class-6 payer on Friday", DateTime(2027, 1, 8, 10), 60, true},
        {"on Saturday", DateTime(2027, 1, 9, 10), 1, false},
        {"on Sunday", DateTime(2027, 1, 10, 10), 60, false},
        {"a player who never paid", DateTime(2027, 1, 4, 10), 0, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Clock and spending are set before the restart, since the lobby decides on entry whether
        // to show the icon.
        SetClock(row.day);
        SetSpent(row.spent);
        Restart();
        EXPECT_EQ(driver.IsShown("DailyPackSlot"), row.shown);
        // From 10:00 there are 14 hours to midnight, and the first moments in the lobby take the
        // text just below that.
        if (row.shown) EXPECT_EQ(Lobby().dailyPackController->countDownText->text().substr(0, 5), "13:59");
    }
}

TEST_F(TimedOffers, ADailyPackGrantedHidesTheIconForTheRestOfTheDay) {
    SetSpent(15);
    Restart();
    ASSERT_TRUE(driver.IsShown("DailyPackSlot"));
    driver.Tap("DailyPack");
    driver.Wait(0.5);
    std::vector<PackController*> open = OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->packId, "daily_offer_4") << "class 4's popup";
    EXPECT_NE(open[0]->countLeftText, nullptr);
    driver.Tap("Offer_daily_offer_4/Window/Body/Buy");
    const auto reward = [] { return Scenes::Instance().Active().GetInChildren<RewardPanel>(); };
    ASSERT_TRUE(driver.RunUntil([&] { return reward() && reward()->claimBtn->active(); }, 8));
    EXPECT_TRUE(driver.IsShown("DailyPackSlot")) << "until the next data change";
    driver.Tap("Continue");
    driver.Wait(0.5);
    EXPECT_FALSE(driver.IsShown("DailyPackSlot")) << "hidden at the reward's data change";
    // Entering the lobby again must not bring the icon back the same day, so the purchase has to
    // be in what was saved.
    Restart();
    EXPECT_FALSE(driver.IsShown("DailyPackSlot"));
    SetClock(DateTime(2027, 1, 5, 9));
    Restart();
    EXPECT_TRUE(driver.IsShown("DailyPackSlot")) << "back the next weekday";
}

TEST_F(TimedOffers, TheWeekendOfferNeverShowsNorOpensByItself) {
    // Even a class 6 payer on a Saturday does not unlock this offer.
    SetSpent(60);
    SetClock(DateTime(2027, 1, 9, 10));
    Restart();
    driver.Wait(1);
    EXPECT_FALSE(driver.IsShown("WeekendPackSlot"));
    EXPECT_FALSE(WeekendPackController::IsUnlocked());
    EXPECT_TRUE(OpenPopups().empty());
    const struct {
        DateTime today, saturday;
    } days[] = {{DateTime(2027, 1, 9, 15), DateTime(2027, 1, 9)},
                {DateTime(2027, 1, 10, 8), DateTime(2027, 1, 9)},
                {DateTime(2027, 1, 15, 23), DateTime(2027, 1, 9)}};
    // The result is midnight of the Saturday itself or of the last one before: Sunday goes back
    // one day, and Friday the 15th goes back six, to the 9th.
    for (const auto& row : days) {
        SetClock(row.today);
        EXPECT_EQ(WeekendPackController::GetLatestSaturday(), row.saturday) << row.today.ToString();
    }
}

// The starter offer

TEST_F(TimedOffers, TheStarterChainGivesEachStepItsFullLifetimeFromWhenItIsReached) {
    // The first lobby entry stamps step 1 although the offer is still locked.
    EXPECT_FALSE(driver.IsShown("StarterPackSlot"));
    const double firstEntry = PackController::GetStamp("starter_1_first_spawn", -1);
    EXPECT_NEAR(firstEntry, Utils::Now(), 5);

    for (int id = 1; id <= 5; ++id) data().GetLevelById(1, id)->level = 1;
    data().SaveData();
    // Step 1 runs 48 h from the first entry, not from the unlocking at five passed levels, so an
    // hour later the icon reads just under 47 h.
    driver.ShiftClock(HOUR);
    Restart();
    ASSERT_TRUE(driver.IsShown("StarterPackSlot"));
    EXPECT_EQ(Lobby().starterPackController->packIndex, 0);
    EXPECT_EQ(Lobby().starterPackController->countDown->text().substr(0, 3), "46:");
    EXPECT_TRUE(driver.IsShown("Title1"));
    EXPECT_FALSE(driver.IsShown("Title2"));

    // Away for a month: step 2 begins at the return, with its whole lifetime.
    driver.ShiftClock(30 * DAY);
    // Step 1 ended weeks ago, but step 2 is not charged for the absence: it gets its stamp on this
    // entry and shows just under its 72 h.
    Restart();
    EXPECT_EQ(Lobby().starterPackController->packIndex, 1);
    EXPECT_NEAR(PackController::GetStamp("starter_2_first_spawn", -1), Utils::Now(), 5);
    EXPECT_EQ(Lobby().starterPackController->countDown->text().substr(0, 3), "71:");
    EXPECT_EQ(PackController::GetStamp("starter_3_first_spawn", -1), -1);

    // Ten seconds past step 2's three days, which brings the last step. Its icon shows no time,
    // though its popup counts down from 168 h.
    driver.ShiftClock(3 * DAY + 10);
    Restart();
    EXPECT_EQ(Lobby().starterPackController->packIndex, 2);
    EXPECT_EQ(Lobby().starterPackController->countDown->text(), "Unlimited");
    EXPECT_TRUE(driver.IsShown("StarterPackSlot"));

    // Its popup counts the step's own lifetime.
    driver.Tap("StarterPack");
    driver.Wait(0.3);
    std::vector<PackController*> open = OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->packId, "starter_3");
    EXPECT_EQ(open[0]->countDownText->text().substr(0, 3), "167");
}

TEST_F(TimedOffers, AnyPurchaseHidesTheStarterIconAndItsAutomaticOpeningIsLimited) {
    for (int id = 1; id <= 6; ++id) data().GetLevelById(1, id)->level = 1;
    data().SaveData();
    Restart();
    ASSERT_TRUE(driver.IsShown("StarterPackSlot"));
    StarterPackController& starter = *Lobby().starterPackController;
    // Each opening comes over an hour after the last, so that the limit on openings, and not a
    // pause between them, refuses the twelfth. Twelve hours also stay within the step's 48, so the
    // step does not change.
    for (int opening = 0; opening < 11; ++opening) {
        driver.ShiftClock(HOUR + 1);
        EXPECT_NE(starter.SilentSpawnPack(nullptr), nullptr) << opening;
        CloseAll();
        driver.Wait(0.3);
    }
    driver.ShiftClock(HOUR + 1);
    int ran = 0;
    // The callback still runs when nothing opens, so a caller that waits for it can go on.
    EXPECT_EQ(starter.SilentSpawnPack([&ran] { ++ran; }), nullptr) << "eleven openings of a step at most";
    EXPECT_EQ(ran, 1);

    SetSpent(0.99f);
    Announce(YarroMessageType::OnDataChange);
    EXPECT_FALSE(driver.IsShown("StarterPackSlot"));
    Restart();
    EXPECT_FALSE(driver.IsShown("StarterPackSlot"));
}

// The progress offers

TEST_F(TimedOffers, AProgressOfferTakesTheTierOfThePlayersClass) {
    // Classes 0 to 2 get tier 0, class 3 tier 1, classes 4 and 5 tier 2, and class 6 tier 3. Rows
    // with no spending reach their class by passed levels alone: 20 give class 1 and 45 class 2.
    const struct {
        float spent;
        int passed, playerClass, tier;
    } cases[] = {{0, 0, 0, 0},  {0, 20, 1, 0}, {0, 45, 2, 0}, {1, 45, 3, 1},
                 {15, 0, 4, 2}, {30, 0, 5, 2}, {60, 0, 6, 3}};
    for (const auto& row : cases) {
        SetSpent(row.spent);
        for (LevelState& level : record().levels) level.level = 0;
        int passed = 0;
        for (LevelState& level : record().levels) {
            if (passed++ < row.passed) level.level = 1;
        }
        ASSERT_EQ(PlayerClass(), row.playerClass);
        const ProgressSale sale = NewProgressSale(2);
        EXPECT_EQ(sale.iapType, row.tier) << "class " << row.playerClass;
        EXPECT_EQ(sale.hotel, 2);
        EXPECT_NEAR(sale.timeStamp, Utils::Now(), 1);
    }
}

TEST_F(TimedOffers, EachHotelsProgressOfferHasItsIconAndOnlyTheOneBoughtGoes) {
    SetSpent(60);
    ProgressSale paris = NewProgressSale(1), la = NewProgressSale(2);
    record().progressSales = {paris, la};
    data().SaveData();
    Restart();
    driver.Wait(1);
    LobbyState& lobby = Lobby();
    ASSERT_EQ(lobby.progressPackControllers.size(), 2u);
    EXPECT_EQ(lobby.progressPackControllers[1]->packName->text(), "LA's Gift");
    EXPECT_EQ(OpenPopups().size(), 2u) << "both are due, and open at once";
    CloseAll();
    driver.Wait(0.5);

    PackController* popup = lobby.progressPackControllers[1]->OnClick();
    driver.Step();
    EXPECT_EQ(popup->packId, "progress_3");
    // The key joins the pack id and the hotel, so two hotels with the same pack keep separate
    // stamps.
    EXPECT_EQ(popup->FirstSpawnKey(), "progress_3_2_first_spawn");
    popup->buyButton->Grant();
    driver.Wait(0.5);
    ASSERT_EQ(record().progressSales.size(), 1u);
    EXPECT_EQ(record().progressSales[0].hotel, 1);
    ASSERT_EQ(lobby.progressPackControllers.size(), 1u);
    EXPECT_EQ(lobby.progressPackControllers[0]->salePack.hotel, 1);

    // Within 900 s of its last opening it waits for its icon.
    driver.ShiftClock(800);
    Restart();
    driver.Wait(1);
    EXPECT_TRUE(OpenPopups().empty());
    // Now 800 + 200 = 1000 s have gone by since the last opening, past the 900 s, and only the
    // sale of hotel 1 is left to open.
    driver.ShiftClock(200);
    Restart();
    driver.Wait(1);
    EXPECT_EQ(OpenPopups().size(), 1u);
}

TEST_F(TimedOffers, AProgressOfferLeavesWithItsLifetimeAndItsPopupMayCloseFirst) {
    // With nothing spent the tier is 0, so the popup of this sale is progress_0 and its stamp key
    // holds hotel 3.
    ProgressSale sale = NewProgressSale(3);
    record().progressSales = {sale};
    data().SaveData();
    // The popup of this hotel's tier was first shown long ago, for an earlier offer.
    PackController::SetStamp("progress_0_3_first_spawn", Utils::Now() - 3 * DAY);
    Restart();
    driver.Wait(1);
    ASSERT_EQ(Lobby().progressPackControllers.size(), 1u);
    // The icon counts from the sale's own timeStamp, just made, and the popup from its first
    // showing, three days back; the two can therefore end at different times.
    EXPECT_EQ(Lobby().progressPackControllers[0]->countDown->text().substr(0, 3), "47:");
    EXPECT_TRUE(OpenPopups().empty()) << "it opened and closed at once, its own lifetime over";

    driver.ShiftClock(2 * DAY);
    Restart();
    // Long enough for the icon's first one-second tick, which takes the sale out of the record.
    driver.Wait(1.5);
    EXPECT_TRUE(record().progressSales.empty()) << "an expired offer is removed on its icon's first tick";
    EXPECT_FALSE(driver.IsShown("ProgressPackSlot"));
}

}  // namespace
}  // namespace corvessa
