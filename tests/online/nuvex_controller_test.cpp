/*
 * Checks the SDK glue against the game's own backend: which environment counts as a tester's
 * device, and how a gift code turns into a bundle or a refusal. NuvexGlue restarts the game with a
 * chosen development switch and waits for login before a test asks for anything. The bundle rules
 * need no running game and are checked as a plain table.
 */
#include "online/nuvex_controller.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "online/hosted/firebase_service_controller.h"
#include "scenes/game.h"
#include "sdk/nuvex_core.h"
#include "support/outside_services.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// The game from its start, with its own backend inside: the SDK's environment, login and gift codes.
class NuvexGlue : public RuntimeTest {
protected:
    void Start(bool development) {
        // Written before Restart, because the restarted game has to find the switch in its data
        // folder.
        WriteDevelopmentSwitch(folder.path(), development);
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        ASSERT_TRUE(driver.RunUntil([] { return NuvexCore::Instance()->IsLoggedIn(); }, 5));
    }
};

TEST_F(NuvexGlue, TheBackendsEnvironmentDecidesWhetherThisIsATestersDevice) {
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development);
        Start(development);
        EXPECT_EQ(NuvexController::isTester(), development);
        EXPECT_EQ(FirebaseServiceController::IsTestDevice(), development);
    }
}

TEST_F(NuvexGlue, AGiftCodeBecomesARewardBundleOnce) {
    Start(false);
    std::vector<Pack> gifts;
    std::vector<std::string> refusals;
    const auto redeem = [&] {
        NuvexController::RedeemGiftCode(
            "WELCOME", [&](Pack pack) { gifts.push_back(std::move(pack)); },
            [&](std::string text) { refusals.push_back(std::move(text)); });
    };
    redeem();
    ASSERT_TRUE(driver.RunUntil([&] { return !gifts.empty(); }, 5));
    EXPECT_EQ(gifts.front().gem, 50);
    EXPECT_EQ(gifts.front().coin, 500);
    redeem();
    ASSERT_TRUE(driver.RunUntil([&] { return !refusals.empty(); }, 5));
    EXPECT_EQ(refusals.front(), "You have already used this giftcode");
    // Only the refused second try logs an error; the first redemption adds none.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Error gift code")));
}

TEST(Bundles, OnlyBoostsWithAmountsAndNothingNegativeCanBeCredited) {
    // Row by row: a matching boost and amount pass; two items with one amount, a negative amount,
    // the item 7 and a negative gem each fail.
    const struct {
        Pack pack;
        bool valid;
    } cases[] = {
        {{.gem = 5, .items = {1000000}, .amounts = {2}}, true},
        {{.items = {1000000, 2000000}, .amounts = {1}}, false},
        {{.items = {1000000}, .amounts = {-1}}, false},
        {{.items = {7}, .amounts = {1}}, false},
        {{.gem = -5}, false},
    };
    for (const auto& [pack, valid] : cases) EXPECT_EQ(IsValidBundle(pack), valid);
}

}  // namespace
}  // namespace corvessa
