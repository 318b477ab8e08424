/*
 * Checks when the hotel gift, the starter pack and the flash offer appear in the lobby, what
 * buying them credits and when they stay away. Each test passes a number of levels, enters the
 * lobby and then wins or gives up real levels by taps, so the offers are triggered by play and not
 * by set values. OpenOffers reports the popups on screen, while the slots in the lobby and the
 * player's record show what remains of an offer.
 */
#include "core/config/gift_box_data.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/runtime.h"
#include "journeys/level_journey.h"
#include "liveops/offers/pack_controller.h"
#include "liveops/rewards/reward_panel.h"
#include "screens/lobby/lobby_state.h"
#include "support/daily_reward_taken.h"
#include "support/lobby_play.h"
#include "support/play_out.h"

namespace corvessa {
namespace {

/// A player of the first hotel with its gift boxes opened and today's daily reward taken, who plays from the lobby by
/// taps.
class OffersJourney : public LevelJourney {
protected:
    // Prepares the player without loading the lobby, so a test can still change the record before
    // EnterLobby, as the flash offer's test does with its boosts.
    void Pass(int count) {
        PassLevels(count);
        for (const GiftBoxModel& box : GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0).arrGiftBoxModel) {
            GiftBoxData::Instance()->SetHaveClaim(1, box.levelBonus);
        }
        TakeTodaysDailyReward();
        DataController::Instance()->SaveData();
    }

    void EnterLobby() {
        LevelDataController::Instance()->InitCurrentLevel();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(3.5);
    }

    void PlayNextLevel() { PlayNextLevelFromLobby(driver); }
    void WinNextLevel() { WinNextLevelFromLobby(driver); }

    /// Gives up the next level.
    void LoseNextLevel() {
        // The loss comes from quitting the level. The wait at the end lets the lobby settle, so
        // the caller can look for offers at once.
        PlayNextLevel();
        Quit();
        driver.Wait(3.5);
    }

    /// Continue on whatever the lobby announces before the offers.
    void TakeAnnouncements() {
        for (int shown = 0; shown < 4 && driver.IsShown("UnlockFeaturePanel"); ++shown) {
            driver.Tap("UnlockFeaturePanel/Window/Body/Continue");
            driver.Wait(2.5);
        }
    }

    static std::vector<PackController*> OpenOffers() {
        std::vector<PackController*> open;
        for (PackController* popup : Scenes::Instance().Active().GetAllInChildren<PackController>()) {
            // A popup with hasClose set can still be in the scene, so it is left out and the size
            // counts only those still open. The pointers are not owned and hold only while the
            // popups live, which is why the tests call this anew for each check.
            if (!popup->hasClose) open.push_back(popup);
        }
        return open;
    }
    static LobbyState& Lobby() { return FindObject("LobbyState")->Need<LobbyState>(); }
};

TEST_F(OffersJourney, WinningTheEleventhLevelBringsTheHotelsGiftWhichIsBoughtOnceAndLeaves) {
    // Ten passed levels make the eleventh the next one, so the single win below is what crosses
    // the threshold.
    Pass(10);
    EnterLobby();
    EXPECT_FALSE(driver.IsShown("ProgressPackSlot"));
    WinNextLevel();
    ASSERT_TRUE(driver.RunUntil([] { return !OpenOffers().empty(); }, 6)) << "the gift opens by itself";
    ASSERT_EQ(OpenOffers().size(), 1u);
    EXPECT_EQ(OpenOffers()[0]->packId, "progress_0");
    EXPECT_EQ(driver.TextOf("Offer_progress_0/Window/Ribbon/Title"), "Paris's Gift");
    ASSERT_EQ(record().progressSales.size(), 1u);
    EXPECT_EQ(record().progressSales[0].hotel, 1);
    driver.Wait(0.6);
    EXPECT_TRUE(driver.IsShown("ProgressPackSlot"));
    // Just the start of the countdown is compared, since the rest changes while the test waits.
    EXPECT_EQ(driver.TextOf("ProgressPackSlot/Caption").substr(0, 3), "47:");

    const int gems = DataController::Instance()->Gem();
    driver.Tap("Offer_progress_0/Window/Body/Buy");
    // The second tap follows with no wait, before the purchase can have cleared the screen. The
    // gems must rise by 100, not 200.
    driver.Tap("Offer_progress_0/Window/Body/Buy");
    ASSERT_TRUE(driver.RunUntil([] { return Scenes::Instance().Active().GetInChildren<RewardPanel>() != nullptr; }, 3));
    EXPECT_EQ(DataController::Instance()->Gem(), gems + 100) << "credited once, however often tapped";
    // The record, the icon and the lobby's list are all cleared while the reward panel is still
    // up, so none of this depends on tapping its Continue.
    EXPECT_TRUE(record().progressSales.empty());
    EXPECT_FALSE(driver.IsShown("ProgressPackSlot")) << "the icon goes with the grant";
    EXPECT_TRUE(Lobby().progressPackControllers.empty());
    driver.Wait(1.5);
    driver.Tap("Continue");
    driver.Wait(1);

    // A later entry brings neither the popup nor the icon back.
    EnterLobby();
    EXPECT_TRUE(OpenOffers().empty());
    EXPECT_FALSE(driver.IsShown("ProgressPackSlot"));
    EXPECT_EQ(DataController::Instance()->Gem(), gems + 100);
}

TEST_F(OffersJourney, TheStarterIconComesWithTheFifthLevelAndItsPopupSellsTheFirstStep) {
    // Four passed levels leave the fifth to be won, which is the step that brings the icon.
    Pass(4);
    EnterLobby();
    EXPECT_FALSE(driver.IsShown("StarterPackSlot"));
    WinNextLevel();
    driver.Wait(3.5);
    TakeAnnouncements();
    ASSERT_TRUE(driver.IsShown("StarterPackSlot"));
    EXPECT_EQ(driver.TextOf("StarterPackSlot/Caption").substr(0, 3), "47:") << "step 1, stamped at the first entry";
    driver.Tap("StarterPack");
    driver.Wait(0.6);
    ASSERT_EQ(OpenOffers().size(), 1u);
    EXPECT_EQ(OpenOffers()[0]->packId, "starter_1");
    const int gems = DataController::Instance()->Gem();
    driver.Tap("Offer_starter_1/Window/Body/Buy");
    driver.Wait(0.3);
    // The gems are there a moment after the tap, with no reward claimed in between.
    EXPECT_EQ(DataController::Instance()->Gem(), gems + 200);
    EXPECT_FALSE(driver.IsShown("StarterPackSlot")) << "a buyer is offered it no more";
}

TEST_F(OffersJourney, ThirdLossInARowBringsTheFlashOfferOnceInTwentyMinutes) {
    Pass(6);
    // Set and saved before the lobby loads, so that all the levels below start from this stock.
    record().GetBoost(1000000)->quantity = 1;
    record().GetBoost(2000000)->quantity = 1;
    DataController::Instance()->SaveData();
    EnterLobby();
    // The first two losses must bring nothing, so the popup after the next one is due to the third
    // in a row.
    for (int loss = 1; loss <= 2; ++loss) {
        LoseNextLevel();
        EXPECT_TRUE(OpenOffers().empty()) << loss << " losses";
    }
    LoseNextLevel();
    ASSERT_EQ(OpenOffers().size(), 1u);
    EXPECT_EQ(OpenOffers()[0]->packId, "flash_0");
    EXPECT_EQ(driver.TextOf("Offer_flash_0/Window/Body/Timer/CountDown").substr(0, 2), "13")
        << "its lifetime runs from midnight";

    // Its close asks first.
    driver.Tap("Offer_flash_0/Window/Close");
    driver.Wait(0.5);
    driver.Tap("Confirm");
    driver.Wait(0.6);
    EXPECT_TRUE(OpenOffers().empty());

    // The fourth loss in a row comes too soon after the offer and brings nothing. A shift of 1200
    // seconds, twenty minutes, lets the fifth bring it back, so a streak longer than three still
    // counts.
    LoseNextLevel();
    EXPECT_TRUE(OpenOffers().empty()) << "not again within twenty minutes";
    driver.ShiftClock(1200);
    LoseNextLevel();
    EXPECT_EQ(OpenOffers().size(), 1u);
}

}  // namespace
}  // namespace corvessa
