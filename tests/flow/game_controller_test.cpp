/*
 * Runs the game loop of a six-second level without any guest arriving, to show what ends play: the
 * clock, or a broken condition. PlayToTheEnd watches for an offer on the way, and Passed reads the
 * result from the saved data rather than from the running game.
 */
#include "simulation/hotel_test.h"

namespace corvessa {
namespace {

class LevelLoop : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        // No guest comes in time: only the clock and the conditions end play.
        level.customers = {{.appearDelay = 500, .roomId = 1010}};
        level.limitTime = 6;
        level.objective = 0;
    }

    /// Runs the level to its end, noting whether a second chance was ever offered.
    bool PlayToTheEnd() {
        // The flag is gathered on each check, since an offer may be open for a while and be gone
        // again by the time the level ends.
        bool offered = false;
        RunUntil([&] {
            offered = offered || game->waitForSecondChance;
            return game->HasEnded();
        });
        return offered;
    }

    bool Passed() {
        const LevelState* saved = data().GetLevelById(level.chapter, level.id);
        return saved && saved->Passed();
    }
};

TEST_F(LevelLoop, AnObjectiveMetEarlyKeepsTheLevelRunningUntilItsTimeIsUp) {
    Build();
    game->StartGameLoop();
    driver.Wait(4);
    EXPECT_FALSE(game->HasEnded()) << "the goal is met from the start, yet play goes on";
    EXPECT_FALSE(PlayToTheEnd()) << "won when the time is up, without an offer";
    EXPECT_GE(Time::Now() - game->startTimeStamp, 6);
    EXPECT_EQ(game->retryCount, 0);
    EXPECT_TRUE(Passed());
}

TEST_F(LevelLoop, AConditionBrokenOnceTheObjectiveIsMetIsOfferedASecondChanceAndTheLevelCanStillBeWon) {
    level.conditions = {1};
    Build();
    game->StartGameLoop();
    driver.Step(3);
    // Throwing away the food just taken is what breaks condition 1, the id expected in violatedId
    // below.
    clerk->TakeItem(*FoodFactory::Instance()->SpawnFoodById(1050, clerk->object()));
    clerk->ThrowItem(0);
    RunUntil([&] { return game->waitForSecondChance; });
    EXPECT_LT(Time::Now() - game->startTimeStamp, 1) << "play stops at once";
    EXPECT_EQ(game->violatedId, 1);
    EXPECT_EQ(game->retryCount, 1);
    game->SecondChance();
    // The count goes back to 0, so the throw already paid for does not break the condition again.
    EXPECT_EQ(game->throwCount, 0);
    PlayToTheEnd();
    EXPECT_TRUE(Passed());
    EXPECT_EQ(record().lostCount, 0);
}

}  // namespace
}  // namespace corvessa
