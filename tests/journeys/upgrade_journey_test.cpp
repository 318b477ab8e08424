#include <fmt/format.h>

#include "core/config/boost_type.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/state_machine.h"
#include "online/ads/ads_controller.h"
#include "scenes/game.h"
#include "screens/upgrades/upgrade_element.h"
#include "screens/upgrades/upgrade_list.h"
#include "screens/upgrades/upgrade_panel_state.h"
#include "simulation/stations/producers.h"
#include "support/daily_reward_taken.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

constexpr int OVEN = 1100, COFFEE_MACHINE = 1200, ROSE_ROOM = 1010;

/// A player of the first hotel who has passed eleven levels, in the lobby.
class UpgradeJourney : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
        DataController& data = *DataController::Instance();
        for (int id = 1; id <= 11; ++id) data.GetLevelById(1, id)->level = 1;
        // The boost that opened at level 10 has been shown on the play panel then.
        data.gameData.tutorialsData.push_back(int(BoostType::MoveSpeed));
        data.SetCoin(700);
        data.SetGem(6);
        TakeTodaysDailyReward();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        LevelDataController::Instance()->InitCurrentLevel();
        driver.Wait(1);
    }

    /// By the lobby's upgrade button.
    void OpenScreen() {
        driver.Tap("Upgrade");
        driver.Wait(0.5);
    }
    void Buy(int id) {
        Show(id);
        driver.Tap(fmt::format("Item{}", id));
        driver.Wait(0.3);
        driver.Tap("Upgrade");
        driver.Wait(0.4);
    }
    /// As the player scrolls the list to it.
    void Show(int id) {
        const UpgradePanelState& screen = FindObject("UpgradePanelState")->Need<UpgradePanelState>();
        ScrollToElement(*screen.activeUpgradePanel,
                        FindObject(fmt::format("Item{}", id))->Need<UpgradeElement>().elementID);
        driver.Step();
    }
    void CloseScreen() {
        driver.Tap("UpgradePanelState/Window/Close");
        driver.Wait(0.6);
    }
    static int Level(int id) { return DataController::Instance()->GetItemLevel(id); }
};

TEST_F(UpgradeJourney, UpgradesAreBoughtDeliveredAndWorkInTheNextLevel) {
    OpenScreen();
    // The oven from level 1: 90 coins, a minute on its way.
    Buy(OVEN);
    EXPECT_EQ(DataController::Instance()->Coin(), 610);
    EXPECT_TRUE(driver.IsShown("FinishGroup"));
    CloseScreen();
    driver.ShiftClock(70);
    OpenScreen();
    EXPECT_EQ(Level(OVEN), 2) << "delivered by time";

    // The coffee machine costs 240: the shortfall panel sells the rest.
    DataController::Instance()->SetCoin(200);
    Buy(COFFEE_MACHINE);
    ASSERT_TRUE(driver.IsShown("NoCoinPanel"));
    driver.Tap("NoCoinPanel/Window/Body/Pay/Buy");
    driver.Wait(0.5);
    EXPECT_EQ(DataController::Instance()->Coin(), 0);
    EXPECT_EQ(DataController::Instance()->Gem(), 5);
    // Three minutes, finished for a gem.
    driver.Tap("Finish");
    driver.Wait(0.3);
    EXPECT_EQ(Level(COFFEE_MACHINE), 2) << "delivered for gems";
    EXPECT_EQ(DataController::Instance()->Gem(), 4);

    // The rose room from level 1 takes three minutes; a video takes half an hour off.
    ASSERT_TRUE(GiveReadyVideos(driver));
    DataController::Instance()->SetCoin(180);
    Buy(ROSE_ROOM);
    Show(ROSE_ROOM);
    driver.Tap("Item" + std::to_string(ROSE_ROOM));
    driver.Wait(0.3);
    driver.Tap("WatchAd");
    driver.Wait(0.5);
    EXPECT_EQ(Level(ROSE_ROOM), 2) << "delivered by a video";
    CloseScreen();

    // The next level, through the upgrade that the lobby advises for it, if it does, and the play panel: its oven
    // works at its new speed.
    driver.Tap("Play");
    driver.Wait(0.6);
    if (driver.IsShown("UpgradePanelState")) CloseScreen();
    ASSERT_TRUE(driver.IsShown("PlayPanelState"));
    driver.Tap("Play");
    driver.Until("TargetState");
    const MachineData& configured = *HotelDataController::Instance()->GetMachineDataById(OVEN);
    const ProducerMachine* oven = nullptr;
    for (const ProducerMachine* station : FindAllOfType<ProducerMachine>()) {
        if (station->id == OVEN) oven = station;
    }
    ASSERT_TRUE(oven);
    EXPECT_EQ(oven->workDurationBase, configured.workTimes[1]);
}

}  // namespace
}  // namespace corvessa
