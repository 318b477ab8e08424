#include "core/config/gift_box_data.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "journeys/level_journey.h"
#include "support/play_out.h"

namespace corvessa {
namespace {

/// A player of the first hotel who has passed five levels and opened their gift box, in the lobby.
class LobbyJourney : public LevelJourney {
protected:
    void SetUp() override {
        LevelJourney::SetUp();
        DataController& data = *DataController::Instance();
        for (int id = 1; id <= 5; ++id) data.GetLevelById(1, id)->level = 1;
        for (const GiftBoxModel& box : GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0).arrGiftBoxModel) {
            if (box.levelBonus <= 6) GiftBoxData::Instance()->SetHaveClaim(1, box.levelBonus);
        }
        data.SaveData();
        EnterLobby();
    }

    void EnterLobby() {
        LevelDataController::Instance()->InitCurrentLevel();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        // Past the guard that lifts the cover after the lobby has opened.
        driver.Wait(3.5);
    }

    /// From the lobby's Play, past the upgrade that it may advise first, through the play panel's Play, to the level's
    /// first moment.
    void PlayNextLevel() {
        driver.Tap("Play");
        driver.Wait(0.6);
        if (driver.IsShown("UpgradePanelState")) {
            driver.Wait(1);
            driver.Tap("UpgradePanelState/Window/Close");
            driver.Wait(0.6);
        }
        ASSERT_TRUE(driver.IsShown("PlayPanelState"));
        driver.Tap("Buttons/Play");
        driver.Until("TargetState");
        driver.Tap("Start");
        driver.Wait(0.5);
    }

    /// Taps Continue on whatever the won level unlocked.
    void TakeAnnouncements() {
        for (int shown = 0; shown < 3 && driver.IsShown("UnlockFeaturePanel"); ++shown) {
            driver.Tap("UnlockFeaturePanel/Window/Body/Continue");
            driver.Wait(2.5);
        }
    }

    static int Hearts() { return DataController::Instance()->Heart(); }
    static int Next() { return LevelDataController::Instance()->currentLevel->id; }
};

TEST_F(LobbyJourney, PlayingOnSpendsAHeartThatAWinGivesBackAndTimeRefills) {
    EXPECT_EQ(Next(), 6);
    PlayNextLevel();
    EXPECT_EQ(Hearts(), 4) << "the play panel's Play takes a heart";
    ASSERT_EQ(PlayOut(driver), "won");
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Until(SceneName::MENU);
    driver.Wait(3.5);
    EXPECT_EQ(Hearts(), 5) << "the win gives it back in the lobby";
    TakeAnnouncements();
    EXPECT_EQ(Next(), 7);

    // Two levels given up cost two hearts, which come back while the player is away.
    for (int attempt = 0; attempt < 2; ++attempt) {
        driver.Wait(2);
        PlayNextLevel();
        Quit();
    }
    EXPECT_EQ(Hearts(), 3);
    driver.Quit();
    driver.ShiftClock(2 * DataController::HEART_REPLENISH_TIME + 60);
    driver.Launch();
    driver.Until("Splash");
    EnterLobby();
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(Next(), 7);
}

}  // namespace
}  // namespace corvessa
