/*
 * Drives the daily missions through a running game: the draw of a new day, progress reports,
 * claims, paid finishing, remote targets and a wipe. Many tests write the player's mission list
 * straight into the record, then act by announcing a message or calling the controller. They read
 * the outcome from the same list, the controller's table of gains and the gem count. Edits to the
 * record stay in memory until something saves, so they need a save before Restart if they are to
 * survive.
 */
#include "liveops/missions/mission_controller.h"

#include <set>

#include "core/messages/message_manager.h"
#include "core/save/player_wipe.h"
#include "engine/runtime/time.h"
#include "support/game_test.h"
#include "support/outside_services.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The built-in targets, by mission id from 1.
const std::vector<int> BUILT_IN_TARGETS = {1500, 1, 20, 20, 80, 3, 1, 1, 1, 1, 1, 30, 15, 2, 3, 1};

struct Announcements : Tracked, IMessageHandle {
    std::vector<Message> heard;
    void Handle(const Message& message) override { heard.push_back(message); }
};

class Missions : public GameTest {
protected:
    static MissionController& missions() { return *MissionController::Instance(); }
    // This is the record's own list, not a copy: what a test writes here is what the controller
    // works on and what a save stores.
    static std::vector<MissionProgress>& day() { return record().missionProgresses; }
    static int Today() { return Time::Local().DayOfYear(); }
    // The value only has to differ from today's: day 40 gives 39, and day 1 wraps to 365.
    static int Yesterday() { return Today() == 1 ? 365 : Today() - 1; }
    static std::vector<int> Targets() {
        std::vector<int> targets;
        for (const MissionDefinition& definition : missions().missionDefinitions) targets.push_back(definition.target);
        return targets;
    }
    /// Today's missions are these, at these progresses, and the player is far enough on for them to count.
    static void Holding(std::vector<MissionProgress> progresses, int passed = MissionController::PROGRESS_FROM) {
        PassLevels(1, passed);
        day() = std::move(progresses);
        // The gains are reset after the list is swapped, otherwise a gain of 500 from one table
        // row would still be there in the next.
        missions().ResetProgressChange();
    }
    static void Report(int id, int amount) { Announce(YarroMessageType::OnProgressingMission, {id, amount}); }
    std::vector<std::string> Analytics() { return TakeEvents(driver, "analytics", {"name", "parameters"}); }
};

TEST_F(Missions, ANewPlayerGetsFiveDistinctUnlockedMissionsOfTodayAndTheBuiltInTargets) {
    ASSERT_EQ(day().size(), 5U);
    std::set<int> ids;
    for (const MissionProgress& mission : day()) {
        ids.insert(mission.id);
        EXPECT_EQ(mission.time, Today());
        EXPECT_EQ(mission.progress, 0);
        EXPECT_FALSE(mission.isDone);
        EXPECT_TRUE(missions().GetMission(mission.id).IsUnlock()) << mission.id;
        // The lookup with at() throws for a missing key, so this also proves that the draw made an
        // entry for the mission; operator[] would quietly insert the 0 that is expected.
        EXPECT_EQ(missions().progressChanges.at(mission.id), 0);
    }
    EXPECT_EQ(ids.size(), 5U);
    EXPECT_EQ(Targets(), BUILT_IN_TARGETS);
}

TEST_F(Missions, TheDrawIsLoggedOncePerMissionAndOnceForTheDay) {
    // Nothing was saved since the draw, so the next start draws again and logs it again.
    Analytics();
    Restart();
    std::vector<std::string> events = Analytics();
    std::erase_if(events, [](const std::string& line) { return !line.starts_with("daily_mission"); });
    ASSERT_EQ(events.size(), 6U);
    for (int i = 0; i < 5; ++i) {
        EXPECT_THAT(events[std::size_t(i)], HasSubstr("mission_init_" + std::to_string(day()[std::size_t(i)].id)));
    }
    EXPECT_THAT(events.back(), HasSubstr("new_daily_mission"));
}

TEST_F(Missions, ASavedDayIsKeptAndOnlyItsFirstRecordDecidesWhetherTheDayIsOver) {
    Holding({{1, 40, MissionType::Daily},
             {3, MissionType::Daily},
             {4, MissionType::Daily},
             {5, MissionType::Daily},
             {12, MissionType::Daily}});
    data().SaveData();
    Restart();
    ASSERT_EQ(day().size(), 5U);
    EXPECT_EQ(day()[0].id, 1);
    EXPECT_EQ(day()[0].progress, 40);

    // The other four records still carry today's date, yet the whole list is drawn again.
    day()[0].time = Yesterday();
    data().SaveData();
    Restart();
    ASSERT_EQ(day().size(), 5U);
    for (const MissionProgress& mission : day()) {
        EXPECT_EQ(mission.time, Today());
        EXPECT_EQ(mission.progress, 0);
    }
}

TEST_F(Missions, ReportsCountFromTwentyTwoPassedLevelsUpToTheTarget) {
    // Definitions lie at id - 1, so this is the coins mission. Its built-in target is 1500; 100
    // puts the cap within reach of one report.
    missions().missionDefinitions[0].target = 100;
    const struct {
        const char* what;
        int passed, progress, amount;
        bool isDone;
        int progressAfter, gain;
    } cases[] = {
        {"too early", 21, 90, 500, false, 90, 0},
        {"from 22 passed levels", 22, 90, 5, false, 95, 5},
        {"capped at the target, the gain is not", 22, 90, 500, false, 100, 500},
        {"a negative amount stops at 0", 22, 3, -10, false, 0, -10},
        {"at its target already", 22, 100, 5, false, 100, 0},
        {"claimed", 22, 20, 5, true, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from no passed levels makes the row's count exact, whatever the row before
        // left.
        for (LevelState& level : record().levels) level.level = 0;
        MissionProgress coins(MissionId::COINS_EARNED, c.progress, MissionType::Daily);
        coins.isDone = c.isDone;
        Holding({coins, {MissionId::HAPPY_GUEST, MissionType::Daily}}, c.passed);
        Report(MissionId::COINS_EARNED, c.amount);
        EXPECT_EQ(day()[0].progress, c.progressAfter);
        // The gain is the raw amount, while the progress is clamped: 90 + 500 gives progress 100
        // but gain 500, and 3 - 10 gives 0 and -10. A report that is refused leaves the gain at 0.
        EXPECT_EQ(missions().progressChanges[MissionId::COINS_EARNED], c.gain);
        EXPECT_EQ(day()[1].progress, 0);
    }
}

TEST_F(Missions, EveryCountedReportSavesAndALevelStartClearsTheGains) {
    Holding({{MissionId::HAPPY_GUEST, MissionType::Daily}});
    // An id that is not among today's changes nothing, but is saved all the same.
    Report(MissionId::RIGHT_ROOM, 1);
    Report(MissionId::HAPPY_GUEST, 2);
    EXPECT_EQ(missions().progressChanges[MissionId::HAPPY_GUEST], 2);
    // The test itself does not save, so the 2 found after the restart was stored by the report.
    // The gain does not come back with it and starts at 0.
    Restart();
    ASSERT_EQ(day().size(), 1U);
    EXPECT_EQ(day()[0].progress, 2);
    EXPECT_EQ(missions().progressChanges.at(MissionId::HAPPY_GUEST), 0);

    PassLevels(1, MissionController::PROGRESS_FROM);
    Report(MissionId::HAPPY_GUEST, 1);
    EXPECT_EQ(missions().progressChanges[MissionId::HAPPY_GUEST], 1);
    // A level start clears the gain, which thus covers one level.
    Announce(YarroMessageType::OnGameStart, {std::vector<int>{}});
    EXPECT_EQ(missions().progressChanges[MissionId::HAPPY_GUEST], 0);
}

TEST_F(Missions, ARemoteTableThatListsMoreTargetsGivesTheFirstOnesInOrder) {
    std::string targets = "{\"missionTargets\": [";
    for (int i = 1; i <= 20; ++i) targets += (i > 1 ? "," : "") + std::to_string(i * 10);
    remote.values["mission_targets"] = targets + "]}";
    Restart();
    // Twenty values from 10 to 200 meet sixteen missions; the last four are ignored, so the
    // sixteenth mission gets 160.
    ASSERT_EQ(Targets().size(), 16U);
    EXPECT_EQ(Targets().front(), 10);
    EXPECT_EQ(Targets().back(), 160);
}

TEST_F(Missions, AShortOrOddRemoteTableIsLoggedAndTheBuiltInOneServes) {
    // Each table breaks one rule: three values instead of sixteen, none, a 0 in eighth place, a -1
    // in second, a string instead of a list, and JSON that ends too early. A table is refused
    // whole: the three fives do not replace the first three targets.
    for (const char* table : {R"({"missionTargets": [5, 5, 5]})", R"({"missionTargets": [])",
                              R"({"missionTargets": [1500, 1, 20, 20, 80, 3, 1, 0, 1, 1, 1, 30, 15, 2, 3, 1]})",
                              R"({"missionTargets": [1500, -1, 20, 20, 80, 3, 1, 1, 1, 1, 1, 30, 15, 2, 3, 1]})",
                              R"({"missionTargets": "many"})", "[1, 2"}) {
        SCOPED_TRACE(table);
        remote.values["mission_targets"] = table;
        Restart();
        EXPECT_EQ(Targets(), BUILT_IN_TARGETS);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("mission_targets")));
    }
}

TEST_F(Missions, WithFewerThanFiveUnlockedTheDrawEndsWithThoseItHas) {
    std::vector<MissionDefinition>& definitions = missions().missionDefinitions;
    // Hotel 9 is beyond a new player, so this locks every mission; indices 2, 6 and 9 are then
    // opened again, which are ids 3, 7 and 10.
    for (MissionDefinition& definition : definitions) definition.hotelUnlock = 9;
    definitions[2].hotelUnlock = definitions[6].hotelUnlock = definitions[9].hotelUnlock = 1;
    definitions[2].levelUnlock = definitions[6].levelUnlock = definitions[9].levelUnlock = 1;
    day().clear();
    missions().InitializeMissionController(day());
    std::vector<int> ids;
    for (const MissionProgress& mission : day()) ids.push_back(mission.id);
    std::ranges::sort(ids);
    EXPECT_THAT(ids, ElementsAre(3, 7, 10));

    // With nothing to pick from, the draw has to end with an empty list instead of searching on.
    for (MissionDefinition& definition : definitions) definition.hotelUnlock = 9;
    day().clear();
    missions().InitializeMissionController(day());
    EXPECT_TRUE(day().empty());
}

TEST_F(Missions, AFinishedMissionIsClaimedOnceForThreeGems) {
    Holding({{MissionId::HAPPY_GUEST, 20, MissionType::Daily}, {MissionId::RIGHT_ROOM, 19, MissionType::Daily}});
    data().SetGem(5);
    Announcements heard;
    Subscribe(heard, {YarroMessageType::OnCompleteMission});
    Analytics();

    // A progress of 19 is short of the target and is refused. The second claim of the finished
    // mission fails because it is done already, so the gems rise once, from 5 to 8.
    EXPECT_FALSE(missions().Claim(MissionId::RIGHT_ROOM));
    EXPECT_TRUE(missions().Claim(MissionId::HAPPY_GUEST));
    EXPECT_FALSE(missions().Claim(MissionId::HAPPY_GUEST));
    EXPECT_TRUE(day()[0].isDone);
    EXPECT_FALSE(day()[1].isDone);
    EXPECT_EQ(data().Gem(), 8);
    ASSERT_EQ(heard.heard.size(), 1U);
    EXPECT_EQ(heard.heard[0].Get<int>(), MissionId::HAPPY_GUEST);
    EXPECT_THAT(Analytics(), Contains(HasSubstr("mission_complete_3")));
    EXPECT_FALSE(missions().AllClaimed());

    // No save is made here either: the claim has to store both the mark and the gems, or a restart
    // would allow a second reward.
    Restart();
    EXPECT_TRUE(day()[0].isDone);
    EXPECT_EQ(data().Gem(), 8);
}

TEST_F(Missions, FinishingAtOnceCostsTenGemsAndReportsTheWholeTarget) {
    Holding({{MissionId::HAPPY_GUEST, 4, MissionType::Daily}});
    Announcements heard;
    Subscribe(heard, {YarroMessageType::OnProgressingMission});

    data().SetGem(9);
    EXPECT_FALSE(missions().FinishNow(MissionId::HAPPY_GUEST));
    EXPECT_EQ(day()[0].progress, 4);
    EXPECT_EQ(data().Gem(), 9);
    EXPECT_TRUE(heard.heard.empty());

    data().SetGem(12);
    EXPECT_TRUE(missions().FinishNow(MissionId::HAPPY_GUEST));
    EXPECT_EQ(day()[0].progress, 20);
    EXPECT_EQ(data().Gem(), 2);
    ASSERT_EQ(heard.heard.size(), 1U);
    // The message carries the whole target of 20, not the missing 16, and the progress still goes
    // from 4 to 20 and no further.
    EXPECT_EQ(heard.heard[0].Get<int>(1), 20);
    EXPECT_TRUE(missions().IsClaimable(day()[0]));
    // Finished already: no second charge.
    data().SetGem(12);
    EXPECT_FALSE(missions().FinishNow(MissionId::HAPPY_GUEST));
    EXPECT_EQ(data().Gem(), 12);
}

TEST_F(Missions, AWipeDrawsANewDayOnTheFreshRecord) {
    Holding({{MissionId::HAPPY_GUEST, 20, MissionType::Daily}});
    WipePlayerData();
    ASSERT_EQ(day().size(), 5U);
    for (const MissionProgress& mission : day()) EXPECT_EQ(mission.progress, 0);
    // Comparing addresses shows that the controller follows the new record's list and does not
    // hold on to one from before the wipe.
    EXPECT_EQ(&missions().MissionProgresses(), &day());
}

TEST_F(Missions, AnUnknownIdGetsAnEmptyDefinition) {
    const MissionDefinition none = missions().GetMission(99);
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.target, 0);
    EXPECT_TRUE(none.nameKey.empty());
    EXPECT_EQ(missions().GetMissionProgress(99), nullptr);
}

}  // namespace
}  // namespace corvessa
