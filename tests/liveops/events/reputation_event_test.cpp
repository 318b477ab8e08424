/*
 * Checks the rules of the reputation event on the saved entry: how results move the streak and its
 * milestones, when the notice and the event come, and when the event ends. Wins and losses arrive
 * as the level loop's messages, while the lobby's part is played by setting the hotel and next
 * level and calling the spawn methods directly. Winning does not look at the clock; an expired
 * entry is closed later, by the lobby showing its hotel. Panels are checked by counting open
 * objects of a name.
 */
#include "liveops/events/reputation_event.h"

#include <string>

#include "core/config/document.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "liveops/events/events_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;

class ReputationDocuments : public EventsTest {};

TEST_F(ReputationDocuments, TheBuiltInOnesPassTheirChecksWithAnEntryPerHotelThatLeavesRoomForAStreakOfFifteen) {
    const auto unlocks = ReadBuiltInDocument<UnlockCollection>(ReputationEvent::UNLOCK_DOCUMENT, CheckUnlockLevels);
    ASSERT_TRUE(unlocks);
    ASSERT_EQ(unlocks->unlockLevels.size(), 6u);
    for (int hotel = 1; hotel <= 6; ++hotel) {
        // Entries must stand in hotel order, hotel 1 at index 0.
        const UnlockLevel& entry = unlocks->unlockLevels[std::size_t(hotel - 1)];
        EXPECT_EQ(entry.hotelId, hotel);
        // Also leaves room for the notice ten levels earlier: an unlock at 12 announces itself at
        // level 2.
        EXPECT_GE(entry.level, 12);
        EXPECT_LE(entry.level, 15);
        EXPECT_GE(entry.lifeTime, 48) << "a few days";
        EXPECT_LE(entry.lifeTime, 168);
    }
    const auto packs = ReadBuiltInDocument<Packs>(ReputationEvent::REWARD_DOCUMENT, CheckMilestonePacks);
    ASSERT_TRUE(packs);
    EXPECT_EQ(packs->packs.size(), 3u);
}

TEST_F(ReputationDocuments, TheChecksRefuseATwiceNamedHotelAndTooFewPacks) {
    // Three separate refusals: a hotel named twice, a lifetime of 0 hours, and two packs where
    // three milestones need one each.
    EXPECT_THROW(CheckUnlockLevels({.unlockLevels = {{1, 12, 72}, {1, 13, 72}}}), DocumentError);
    EXPECT_THROW(CheckUnlockLevels({.unlockLevels = {{2, 12, 0}}}), DocumentError);
    EXPECT_THROW(CheckMilestonePacks({.packs = {Pack{.gem = 1}, Pack{.gem = 2}}}), DocumentError);
}

class ReputationEventTest : public EventsTest {
protected:
    /// Plays a run of results for hotel `hotel`: 'W' a win, 'L' a loss.
    static void Play(int hotel, std::string_view results) {
        // One message per character; whatever is not a 'W' is announced as a loss.
        for (const char result : results) result == 'W' ? Won(hotel) : Lost(hotel);
    }
    // The hotel must have an entry in the unlock document, as the pointer is used unchecked.
    int Unlock(int hotel) const { return reputation()->UnlockOf(hotel)->level; }
};

struct Streak {
    std::string name, results;
    int progress, milestone;
};

class StreakTest : public ReputationEventTest, public testing::WithParamInterface<Streak> {};

TEST_P(StreakTest, WinsAddToTheStreakLossesResetItAndMilestonesAreNeverLowered) {
    Begun(1, 10);
    Play(1, GetParam().results);
    const EventProgress& entry = *events().GetEventProgressById(300001);
    EXPECT_EQ(entry.progress, GetParam().progress);
    EXPECT_EQ(entry.milestone, GetParam().milestone);
}

// A milestone is reached at every fifth win in a row. In the second run four wins are wiped by the
// loss and the next five reach milestone 1. Twenty wins give 4, one more than there are reward
// packs, so the milestone cannot serve as a pack index unchecked.
INSTANTIATE_TEST_SUITE_P(Results, StreakTest,
                         testing::Values(Streak{"FourWinsAreNoMilestone", "WWWW", 4, 0},
                                         Streak{"FourALossAndFiveReachTheFirstAtTheSecondRun", "WWWWLWWWWW", 5, 1},
                                         Streak{"ALossKeepsTheMilestone", "WWWWWWWL", 0, 1},
                                         Streak{"FifteenInARowReachAllThree", std::string(15, 'W'), 15, 3},
                                         Streak{"TwentyGoOnPastTheLast", std::string(20, 'W'), 20, 4}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ReputationEventTest, AfterAClaimALossAndFiveWinsGiveNoNewMilestoneAndNoWaitingReward) {
    EventProgress& entry = Begun(1, 10);
    Play(1, "WWWWWWW");
    // Stands for a claim: the list holds the numbers of the milestones already paid. The later
    // five wins reach milestone 1 again, which is in the list, so nothing is waiting.
    entry.rewardProgress.push_back(1);
    Play(1, "LWWWWW");
    EXPECT_EQ(entry.progress, 5);
    EXPECT_EQ(entry.milestone, 1);
    EXPECT_FALSE(ReputationEvent::IsRewardWaiting(entry));
}

TEST_F(ReputationEventTest, OnlyTheLevelsOwnHotelCountsAndAnEndedEventStandsStill) {
    EventProgress& first = Begun(1, 10);
    EventProgress& second = Begun(2, 10);
    second.isDone = true;
    Play(2, "WWW");
    EXPECT_EQ(first.progress, 0);
    EXPECT_EQ(second.progress, 0);
    Play(1, "WW");
    EXPECT_EQ(first.progress, 2);
}

TEST_F(ReputationEventTest, AWinAfterTheTimeRanOutCountsUntilTheLobbyEndsTheEvent) {
    // Begun 80 hours ago with a life of 72, so it has been over for 8 hours.
    EventProgress& entry = Begun(1, 80 * 3600.0);
    Play(1, std::string(5, 'W'));
    EXPECT_EQ(entry.milestone, 1);
    // Puts the expired entry in the outdated list before the lobby pass that ends it.
    Confirm();
    events().SilentSpawn();
    EXPECT_TRUE(entry.isDone);
    driver.Wait(0.2);
    EXPECT_EQ(Count("ReputationEndEvent"), 1);
}

TEST_F(ReputationEventTest, TheNoticeComesTenLevelsBeforeAndTheEventAtTheUnlockLevelOnce) {
    const int unlock = Unlock(1);
    CameBackWinning(1, unlock - ReputationEvent::NOTICE_LEVELS - 1);
    reputation()->SilentSpawnNotification();
    reputation()->InitEvent();
    driver.Step();
    EXPECT_EQ(Count("ReputationNoticeIntro"), 0) << "eleven levels before, nothing";

    CameBackWinning(1, unlock - ReputationEvent::NOTICE_LEVELS);
    PassLevels(1, unlock - ReputationEvent::NOTICE_LEVELS - 1);
    EXPECT_EQ(reputation()->LevelUntilUnlockEvent(), 10);
    reputation()->SilentSpawnNotification();
    driver.Step();
    EXPECT_EQ(Count("ReputationNoticeIntro"), 1) << "the first notice introduces the event";
    EXPECT_THAT(record().tutorialsData, testing::Contains(ReputationEvent::NOTICE_INTRODUCED));
    // The same position as before, but the introduction is now recorded, which turns the notice
    // into the plain panel.
    reputation()->SilentSpawnNotification();
    driver.Step();
    EXPECT_EQ(Count("SimplePanel"), 1) << "later ones are the plain notice";

    CameBackWinning(1, unlock);
    PassLevels(1, unlock - 1);
    EXPECT_EQ(reputation()->LevelUntilUnlockEvent(), 0);
    reputation()->InitEvent();
    driver.Step();
    const EventProgress* entry = events().GetEventProgressById(300001);
    ASSERT_TRUE(entry);
    // The document gives hours and the entry keeps seconds: 72 becomes 259200.
    EXPECT_EQ(entry->lifeTime, reputation()->UnlockOf(1)->lifeTime * 3600);
    EXPECT_EQ(Count("ReputationTutorial"), 1);
    EXPECT_THAT(record().tutorialsData, testing::Contains(ReputationEvent::START_EXPLAINED));
    // Hotel and level still fit, so it is the existing entry that prevents a second start.
    reputation()->InitEvent();
    EXPECT_EQ(saved().size(), 1u) << "a hotel's event starts once";
    EXPECT_TRUE(WasLogged("ere_start"));
}

TEST_F(ReputationEventTest, ALostLevelStartsNothingAndAnEndedEventNeverRestarts) {
    const int unlock = Unlock(2);
    CameBackWinning(2, unlock);
    // Replaces the gain of 120 set by CameBackWinning; with this value the level does not count as
    // won, though hotel and level fit.
    levels().totalCoinGain = -9;
    reputation()->InitEvent();
    EXPECT_FALSE(events().GetEventProgressById(300002));

    // A finished entry stays in the record, and its presence is what blocks a new start.
    EventProgress& ended = Begun(2, 10);
    ended.isDone = true;
    CameBackWinning(2, unlock);
    reputation()->InitEvent();
    EXPECT_EQ(saved().size(), 1u);
    EXPECT_TRUE(ended.isDone);
}

TEST_F(ReputationEventTest, ThePanelOpensByItselfOnceADayAndAgainOnAWaitingReward) {
    EventProgress& entry = Begun(1, 10);
    Play(1, "WWW");
    // Marks the panel as seen today, so the daily opening is used up and just a waiting reward can
    // open it.
    Prefs().SetInt(ReputationEvent::LATEST_LOGIN, Time::Local().DayOfYear());
    reputation()->SilentSpawn(300001);
    driver.Step();
    EXPECT_EQ(Count("ReputationEventPanel"), 0) << "seen today, streak 3";

    // Three and two wins make five: milestone 1 is reached and unpaid, which outweighs the daily
    // limit.
    Play(1, "WW");
    ASSERT_TRUE(ReputationEvent::IsRewardWaiting(entry));
    reputation()->SilentSpawn(300001);
    driver.Step();
    EXPECT_EQ(Count("ReputationEventPanel"), 1);
}

TEST_F(ReputationEventTest, AnOverEventOfAnotherHotelWaitsUntilTheLobbyShowsIt) {
    EventProgress& entry = Begun(1, 80 * 3600.0);
    Confirm();
    ShowHotel(2);
    events().SilentSpawn();
    driver.Wait(0.2);
    EXPECT_FALSE(entry.isDone);
    EXPECT_EQ(Count("ReputationEndEvent"), 0);
    // A direct call is refused too, so the hotel check is in EndEvent itself and not just in the
    // lobby pass.
    reputation()->EndEvent(300001);
    EXPECT_FALSE(entry.isDone) << "only the lobby's own hotel ends";

    ShowHotel(1);
    Confirm();
    events().SilentSpawn();
    driver.Wait(0.2);
    EXPECT_TRUE(entry.isDone);
    EXPECT_EQ(Count("ReputationEndEvent"), 1);
    // No milestone was reached, hence the 0 in the name.
    EXPECT_TRUE(WasLogged("ere_win0"));
}

TEST_F(ReputationEventTest, WithoutAnEntryForTheHotelTheUnlockIsFarAway) {
    // The built-in document covers hotels 1 to 6, so the lookup finds nothing and a fixed value is
    // returned instead.
    ShowHotel(9);
    EXPECT_EQ(reputation()->LevelUntilUnlockEvent(), ReputationEvent::NO_EVENT);
}

}  // namespace
}  // namespace corvessa
