/*
 * Drives the piggy bank's controller through a running game and reads the player's saved record
 * back. Start passes levels and waits out the controller's start delay; after that the tests
 * announce wins, grant the gems or shift the clock, and look at the progress, the deadline and the
 * objects in the scene. Restart stands for a quit and a new launch, so what is checked after it
 * comes from the save. A test that uses the controller after a restart calls Start again to fetch
 * the new scene's instance.
 */
#include "liveops/piggy/piggy_bank_controller.h"

#include "core/cheat/cheat_button.h"
#include "core/utils.h"
#include "liveops/piggy/piggy_bank_screens.h"
#include "scenes/cheat_wiring.h"
#include "support/game_test.h"

namespace corvessa {
namespace {

/// The scene's controller, past its start, for a player who has not paid, with `passed` levels of the first hotel
/// passed.
class Piggy : public GameTest {
protected:
    // The levels are passed before the wait, so they are already in the record when the
    // controller's delayed start runs. The extra tenth of a second carries the clock past the
    // delay.
    void Start(int passed) {
        PassLevels(1, passed);
        // The scene has its own, as every scene of the game does.
        piggy = PiggyBankController::Instance();
        driver.Wait(PiggyBankController::START_DELAY_SECONDS + 0.1);
        ASSERT_EQ(piggy->Packs.size(), 7u);
    }

    // The win is announced with a null level pointer, so what the tests see follows from the
    // player's record and not from a level.
    static void Win() {
        static const LevelData* none = nullptr;
        Announce(YarroMessageType::OnWinGame, {none});
    }

    PiggyProgress& progress() { return piggy->PiggyProgress(); }
    const PiggyPack& tier() { return *piggy->CurrentPack(); }

    Ref<PiggyBankController> piggy;
};

TEST_F(Piggy, ARecordWithoutAPiggyGetsOneSetUpAtTheTierOfItsClass) {
    Start(5);
    record().piggyProgress.reset();
    // The call is made for its side effect: reading the progress is what puts the missing record
    // back.
    progress();
    ASSERT_TRUE(record().piggyProgress);
    EXPECT_EQ(progress().index, 0);
    EXPECT_EQ(progress().progress, 0);
    // The deadline lies about a century ahead. A bound of 99 years of 365 days leaves room for
    // leap days and for the time that has run since.
    EXPECT_GT(progress().endEstimateTimeStamp, Utils::Now() + 99 * 365 * 86400.0);
}

TEST_F(Piggy, WinsCountOnlyOnceMoreThanEighteenLevelsArePassed) {
    Start(18);
    Win();
    EXPECT_EQ(progress().progress, 0);
    EXPECT_FALSE(FindObject("PiggyBankInteraction"));

    // One level more crosses the limit: 18 passed levels count nothing, 19 make the same win add
    // one step.
    PassLevels(1, 19);
    Win();
    EXPECT_EQ(progress().progress, tier().step);
    driver.Step();
    EXPECT_TRUE(FindObject("PiggyBankInteraction")) << "the gems are shown dropping in";
    driver.Wait(4);
    EXPECT_FALSE(FindObject("PiggyBankInteraction")) << "and then it goes";
}

TEST_F(Piggy, FillingItInALevelShowsItFullAtTheNextLobby) {
    Start(19);
    // One gem short of the capacity, so a single win fills it whatever the tier's step is.
    progress().progress = tier().milestone2 - 1;
    Win();
    EXPECT_TRUE(piggy->shouldSpawnCompleteInteractPanel);
    driver.Wait(4);
    Announce(YarroMessageType::OnGoToHomeScreen);
    // The flag is used up by the message itself, before the panel has appeared, so a later return
    // to the lobby does not show the completion again.
    EXPECT_FALSE(piggy->shouldSpawnCompleteInteractPanel);
    driver.Wait(4);
    EXPECT_TRUE(FindObject("PiggyBankPanelFull")) << "the completion leaves the full panel open";
}

TEST_F(Piggy, ItsGemsAreCreditedOnceAndTheBrokenPiggyHides) {
    Start(19);
    progress().progress = 90;
    const int gems = data().Gem();
    piggy->GrantPiggy();
    // The second grant must find the piggy bought and add nothing: 90 gems in all, not 180.
    piggy->GrantPiggy();
    EXPECT_EQ(data().Gem(), gems + 90);
    EXPECT_TRUE(progress().hasBought);
    EXPECT_LE(progress().endEstimateTimeStamp, Utils::Now());

    Restart();
    EXPECT_EQ(data().Gem(), gems + 90) << "saved";
    ASSERT_TRUE(record().piggyProgress);
    EXPECT_TRUE(record().piggyProgress->hasBought);
}

TEST_F(Piggy, ANewCycleStartsAtTheFirstStartMoreThanADayAfterTheDeadline) {
    Start(19);
    progress().progress = 130;
    piggy->OnBoughtPack();
    const double boughtAt = progress().endEstimateTimeStamp;

    // A minute short of a day after the purchase. The waiting done by the restart and Start has to
    // fit in that minute.
    driver.ShiftClock(86400 - 60);
    Restart();
    Start(19);
    EXPECT_TRUE(progress().hasBought) << "not yet a day";
    EXPECT_EQ(progress().endEstimateTimeStamp, boughtAt);

    // Together with the first shift this makes 86340 + 120 = 86460 seconds, past the 86400 of a
    // day.
    driver.ShiftClock(120);
    Restart();
    Start(19);
    EXPECT_FALSE(progress().hasBought);
    EXPECT_EQ(progress().progress, 0);
    EXPECT_EQ(progress().index, 2)
        << "the second cycle starts from the class, 1 past 15 levels, one up for the purchase";
}

TEST_F(Piggy, TheTestersWipeLeavesAnEmptyPiggyWithoutADeadline) {
    Start(19);
    // Gems and a purchase give the wipe something to undo, so the zero and the cleared flag below
    // cannot be left over from the start.
    progress().progress = 130;
    piggy->OnBoughtPack();
    AddCheatPanel(scene());
    CheatButton& cheat = *scene().GetInChildren<CheatButton>();
    cheat.OnClickResetData();
    // The wipe goes on to the lobby, which this test's game has not.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no scene named")));
    ASSERT_TRUE(record().piggyProgress) << "set up before the wipe's save";
    EXPECT_EQ(record().piggyProgress->progress, 0);
    EXPECT_FALSE(record().piggyProgress->hasBought);
    EXPECT_GT(record().piggyProgress->endEstimateTimeStamp, Utils::Now() + 99 * 365 * 86400.0);
}

}  // namespace
}  // namespace corvessa
