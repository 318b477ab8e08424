/*
 * Plays the courtyard through the driver, with taps and waits, and checks the clerk's path, the
 * coin text and the letters, starting each test from a freshly loaded scene.
 */
#include "engine/graphics/camera.h"
#include "scenes/courtyard/courtyard_scene.h"
#include "support/game_test.h"

namespace corvessa {
namespace {

class CourtyardTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Scenes::Instance().Define("Courtyard", BuildCourtyardScene);
        Scenes::Instance().LoadNow("Courtyard");
        driver.Wait(1.5);
    }
};

TEST_F(CourtyardTest, TheClerkWalksRoundTheFountain) {
    constexpr Vec2 BEYOND{2.4f, 0};
    const Object &clerk = scene().Need("Clerk"), &fountain = scene().Need("Fountain");
    driver.Tap(View::Current().WorldToScreen()(BEYOND));
    for (int frame = 0; frame < 180; ++frame) {
        driver.Step();
        // Dividing by the half axes 1.6 and 0.7 turns the ellipse round the fountain into a unit
        // circle: a clerk 1.6 to the side gives exactly 1, which already fails.
        ASSERT_GT(glm::length((clerk.position - fountain.position) / Vec2{1.6f, 0.7f}), 1) << "in the basin";
    }
    EXPECT_LT(glm::distance(clerk.position, BEYOND), 0.1f);
}

TEST_F(CourtyardTest, AWishLeavesTheSaveAndTheBarAsTheyWere) {
    const int coins = data().Coin();
    driver.Tap("Fountain");
    driver.Wait(2.5);
    // The bar shows 50 coins more while the record stays as it was; a second later the text agrees
    // with the record again.
    EXPECT_EQ(driver.TextOf("CoinText"), std::to_string(coins + 50));
    EXPECT_EQ(data().Coin(), coins);
    driver.Wait(1);
    EXPECT_EQ(driver.TextOf("CoinText"), std::to_string(coins));
}

TEST_F(CourtyardTest, ThePostComesLetterByLetter) {
    driver.Tap("Post");
    for (const char* letter : {"Letter 1", "Letter 2"}) {
        driver.Wait(2);
        EXPECT_THAT(driver.TextOf("Description"), testing::StartsWith(letter));
        driver.Tap("Ok");
    }
    driver.Wait(1);
    EXPECT_FALSE(driver.IsShown("Description"));
    EXPECT_TRUE(driver.IsShown("CoinText"));
}

}  // namespace
}  // namespace corvessa
