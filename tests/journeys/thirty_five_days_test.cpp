#include <array>
#include <map>
#include <set>
#include <string>

#include "core/config/boost_type.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "flow/level/second_chance_state.h"
#include "flow/tutorial/tutorial_data.h"
#include "lab/screen_nodes.h"
#include "liveops/daily_reward/daily_reward_controller.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/reputation_event.h"
#include "liveops/market/market_data.h"
#include "liveops/missions/mission_controller.h"
#include "liveops/rewards/reward_panel.h"
#include "liveops/wheel/spin_data_controller.h"
#include "scenes/game.h"
#include "support/play_out.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

constexpr double DAY = 86400;
constexpr int DAYS = 35;

/// What the player met, counted by the panel it came in.
using Diary = std::map<std::string, int>;

/// A player who comes back every day for five weeks, from the tenth of December to the middle of January, and does
/// what the lobby offers: takes the day's reward and whatever else it brings up, spins the wheel, watches a video for
/// free gems, trades at the market and plays. The app is closed every night and started again every morning.
class ThirtyFiveDays : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        // From the fourth of January back to the tenth of December, at ten.
        driver.ShiftClock(-25 * DAY);
        driver.Restart();
        driver.Until("Splash");
        DataController& data = *DataController::Instance();
        // Paris is done and Los Angeles begun, with the upgrades of every later hotel bought: the bot then wins what
        // it plays.
        for (LevelState& level : data.gameData.levels) {
            level.level = level.chapterId == 1 || (level.chapterId == 2 && level.id <= 10) ? 1 : 0;
        }
        for (const ItemData* item : HotelDataController::Instance()->GetAllItem()) {
            if (item->hotelId > 1) data.SetItemLevel(item->id, item->MaxLevel());
        }
        // The worlds of the later hotels have been visited, and the tutorials of the levels played and of the boosts
        // unlocked on the way have been seen.
        std::vector<int>& seen = data.gameData.tutorialsData;
        for (int hotel = 2; hotel <= 6; ++hotel) seen.push_back(hotel);
        for (const TutorialTriggerData& trigger : Tutorials().triggers) seen.push_back(trigger.id);
        for (const BoostType type : STOCKED_BOOSTS) seen.push_back(int(type));
        seen.push_back(SecondChanceState::FREE_CONTINUE_TUTORIAL);
        data.SaveData();
        driver.Restart();
        driver.Until("Splash");
    }

    /// From the title screen into the lobby, as every morning.
    void Open() {
        driver.Until("Splash");
        // Videos are always ready, and watched to their end at once.
        TakeAwayAdSources(driver);
        ASSERT_TRUE(GiveReadyVideos(driver));
        driver.Tap("Play");
        driver.Until("Menu");
        ASSERT_NO_FATAL_FAILURE(TakeWhatTheLobbyBrings());
    }

    /// Night falls: the app is closed, and opened the next morning at ten.
    void NextMorning() {
        const DateTime now = Time::Local();
        driver.Quit();
        driver.ShiftClock(DAY - ((now.Hour() - 10) * 3600.0 + now.Minute() * 60.0 + now.Second()));
        driver.Launch();
        driver.Until("Splash");
    }

    /// The front-most control that answers a tap and whose path ends in one of these, in this order of preference,
    /// with the panel it belongs to.
    static std::optional<std::pair<std::string, std::string>> Shown(std::initializer_list<const char*> names) {
        const ScreenNodes screen;
        for (const char* name : names) {
            for (const ScreenNode& node : screen.Named(name)) {
                if (screen.IsTappable(node)) return std::pair{std::string(name), PanelOf(*node.object)};
            }
        }
        return std::nullopt;
    }

    /// The panel of the lobby that holds a control: its child of the lobby's machines, or the popup it is part of.
    static std::string PanelOf(const Object& control) {
        for (const Object* up = &control; up && up->parent(); up = up->parent()) {
            const std::string& name = up->name;
            if (name.starts_with("Step")) return "tutorial";
            if (name.ends_with("Panel") || name.ends_with("State") || name.starts_with("Offer_") ||
                name.starts_with("Reputation") || name == "VipMember")
                return name;
        }
        return control.Path();
    }

    /// Answers whatever the lobby brings up by itself until it is quiet: takes what is given and closes the rest.
    void TakeWhatTheLobbyBrings() {
        for (int answered = 0; answered < 60; ++answered) {
            driver.Wait(1.2);
            auto shown = Shown({"Buttons/Claim", "Continue", "Next", "Ok", "TutorialTap"});
            if (!shown) shown = Shown({"Window/Close", "Confirm"});
            if (!shown) {
                // A reward still on its way, or the lobby still covered while it hands out the level's reward.
                if (Scenes::Instance().Active().GetInChildren<RewardPanel>() || !Shown({"Play"})) continue;
                return;
            }
            ++diary[shown->second];
            driver.Tap(shown->first);
        }
        FAIL() << "the lobby kept bringing up panels";
    }

    void SpinTheWheel() {
        driver.Tap("WheelButton");
        driver.Wait(0.8);
        ASSERT_TRUE(driver.IsShown("FreeSpin")) << "a new day brings a free spin";
        driver.Tap("FreeSpin");
        ++diary["free spin"];
        driver.Wait(4.5);
        ASSERT_NO_FATAL_FAILURE(TakeWhatTheLobbyBrings());
    }

    void WatchForFreeGems() {
        driver.Tap("FreeGem");
        driver.Wait(0.8);
        const int gems = DataController::Instance()->Gem();
        driver.Tap("WatchAds");
        ASSERT_NO_FATAL_FAILURE(TakeWhatTheLobbyBrings());
        EXPECT_GT(DataController::Instance()->Gem(), gems);
        ++diary["free gems"];
    }

    /// Takes the first exchange that coins can pay for, if one is left today.
    void TradeAtTheMarket() {
        driver.Tap("MarketButton");
        driver.Wait(1);
        marketDays.insert(MarketDataController::CountDay());
        for (const char* slot : {"Exchange1/Pay", "Exchange2/Pay", "Exchange3/Pay", "Exchange4/Pay"}) {
            if (!Shown({slot})) continue;
            driver.Tap(slot);
            ++diary["market exchange"];
            break;
        }
        ASSERT_NO_FATAL_FAILURE(TakeWhatTheLobbyBrings());
    }

    /// Opens the hotel map and moves to that hotel's world.
    void GoTo(int hotel) {
        driver.Tap("MapButton");
        driver.Wait(1.5);
        driver.Tap(fmt::format("Hotel_{}", hotel));
        driver.Wait(2);
        ASSERT_NO_FATAL_FAILURE(TakeWhatTheLobbyBrings());
        ASSERT_EQ(LevelDataController::Instance()->currentLevel->chapter, hotel);
    }

    void PlayALevel() {
        driver.Tap("Play");
        driver.Wait(0.8);
        if (driver.IsShown("UpgradePanelState")) {
            driver.Tap("UpgradePanelState/Window/Close");
            driver.Wait(0.8);
        }
        ASSERT_TRUE(driver.IsShown("PlayPanelState"));
        driver.Tap("Buttons/Play");
        driver.Until("TargetState");
        driver.Tap("Start");
        ASSERT_EQ(PlayOut(driver), "won");
        ++wins;
        // Past 18 levels the win drops gems into the piggy bank first, over the win screen.
        ASSERT_TRUE(driver.RunUntil([] { return !FindObject("PiggyBankInteraction"); }, 8));
        driver.Until("Continue");
        driver.Tap("Continue");
        driver.Until("Menu");
        ASSERT_NO_FATAL_FAILURE(TakeWhatTheLobbyBrings());
    }

    static const EventProgress* EventOf(int hotel) {
        return EventsController::Instance()->GetEventProgressById(ReputationEvent::IdOf(hotel));
    }

    Diary diary;
    std::set<int> marketDays;
    int wins = 0;
};

TEST_F(ThirtyFiveDays, EveryDailyFeatureTurnsOverAcrossTheYearsEndAndAReputationEventIsWonAndAnotherRunsOut) {
    const auto hasSkin = [](int skin) {
        const std::vector<int>& skins = DataController::Instance()->gameData.skins;
        return std::ranges::find(skins, skin) != skins.end();
    };
    EXPECT_FALSE(hasSkin(DailyRewardController::BONUS_SKIN));
    std::set<int> missionDays;
    std::set<double> piggyDeadlines;
    int vipDays = 0, daysWithProgressOffers = 0;
    bool sawHotel2EventWon = false;
    for (int day = 1; day <= DAYS; ++day) {
        SCOPED_TRACE(fmt::format("day {}, {}", day, Time::Local().DayOfYear()));
        const int vipBefore = diary["VipMember"];
        ASSERT_NO_FATAL_FAILURE(Open());
        vipDays += diary["VipMember"] > vipBefore;
        ASSERT_NO_FATAL_FAILURE(SpinTheWheel());
        ASSERT_NO_FATAL_FAILURE(WatchForFreeGems());
        ASSERT_NO_FATAL_FAILURE(TradeAtTheMarket());
        // Los Angeles's event asks for fifteen wins in a row within its few days: the player plays on while it runs.
        // Once Gouda's has begun, they leave it to run out.
        const EventProgress* losAngeles = EventOf(2);
        const EventProgress* gouda = EventOf(3);
        int levels = 1;
        if (losAngeles && !losAngeles->isDone) levels = 8;
        if (gouda) levels = 0;
        for (int level = 0; level < levels; ++level) {
            const LevelData* next = LevelDataController::Instance()->currentLevel;
            ASSERT_TRUE(next);
            // Gouda opens at 22 levels of Los Angeles; the streak goes on there through the map.
            if (losAngeles && !losAngeles->isDone && next->chapter != 2) ASSERT_NO_FATAL_FAILURE(GoTo(2));
            if (losAngeles && losAngeles->isDone && next->chapter == 2) ASSERT_NO_FATAL_FAILURE(GoTo(3));
            ASSERT_NO_FATAL_FAILURE(PlayALevel());
            losAngeles = EventOf(2);
            if (losAngeles && losAngeles->isDone) break;
        }
        if (losAngeles && losAngeles->isDone && !sawHotel2EventWon) {
            sawHotel2EventWon = true;
            EXPECT_EQ(losAngeles->rewardProgress, (std::vector<int>{1, 2, 3})) << "every chest was claimed";
        }
        const auto& missions = MissionController::Instance()->MissionProgresses();
        ASSERT_EQ(int(missions.size()), MissionController::DAILY_COUNT);
        EXPECT_EQ(missions.front().time, Time::Local().DayOfYear()) << "the day's missions were drawn today";
        missionDays.insert(missions.front().time);
        const GameData& record = DataController::Instance()->gameData;
        if (record.piggyProgress && record.piggyProgress->endEstimateTimeStamp > 0)
            piggyDeadlines.insert(record.piggyProgress->endEstimateTimeStamp);
        daysWithProgressOffers += !record.progressSales.empty();
        ASSERT_NO_FATAL_FAILURE(NextMorning());
    }

    // The daily reward ran its thirty claims to the bonus and its skin, once.
    EXPECT_LT(DailyRewardController::countReward(), 0) << "the count of claims is over";
    EXPECT_TRUE(hasSkin(DailyRewardController::BONUS_SKIN));
    EXPECT_EQ(diary["DailyRewardPanel"], DAYS);
    // A free spin, a video of free gems, a market and a day of missions each day, the year's end included.
    EXPECT_EQ(diary["free spin"], DAYS);
    EXPECT_EQ(diary["free gems"], DAYS);
    EXPECT_EQ(int(marketDays.size()), DAYS);
    EXPECT_TRUE(marketDays.contains(1) && marketDays.contains(365));
    EXPECT_EQ(int(missionDays.size()), DAYS);
    EXPECT_GE(diary["DailyMissionState"], DAYS);
    // Los Angeles's event was won with its three chests; Gouda's began and ran out, and its end was shown.
    ASSERT_TRUE(EventOf(2) && EventOf(3));
    EXPECT_TRUE(EventOf(2)->isDone);
    EXPECT_TRUE(EventOf(3)->isDone);
    EXPECT_LT(EventOf(3)->rewardProgress.size(), 3u);
    EXPECT_EQ(diary["ReputationEndEvent"], 2);
    // The piggy bank went through several cycles, each with its own deadline.
    EXPECT_GT(wins, 20);
    EXPECT_GE(int(piggyDeadlines.size()), 2);
    // The progress offers of Los Angeles's and Gouda's eleventh levels came by themselves, and were gone when their
    // time was over.
    EXPECT_GE(diary["Offer_progress_0"], 2);
    EXPECT_GT(daysWithProgressOffers, 0);
    EXPECT_LT(daysWithProgressOffers, DAYS);
    EXPECT_TRUE(DataController::Instance()->gameData.progressSales.empty());
    // The VIP sale came on the days of its windows, and not on the others.
    EXPECT_GT(vipDays, 1);
    EXPECT_LT(vipDays, DAYS);
}

}  // namespace
}  // namespace corvessa
