#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "lab/bot.h"
#include "lab/gallery.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

using Stage = std::function<void(Driver&)>;

/// The courtyard stands in for the lobby.
void EnterCourtyard(Driver& driver) {
    driver.Until("Splash");
    SceneController::Instance()->LoadScene(SceneName::MENU, false);
    driver.Until(SceneName::MENU);
    driver.Wait(1.5);
}

/// A level of the first hotel, after the bot has played it for some seconds.
Stage Level(int id, double seconds, bool start = true) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        const auto levels = LevelDataController::Instance();
        levels->currentLevel = levels->GetLevelData(1, id);
        SceneController::Instance()->LoadScene(id == 1 ? SceneName::FIRST_LEVEL : "Hotel_1", false);
        driver.Until("TargetState");
        driver.Wait(0.6);
        if (!start) return;
        driver.Tap("Start");
        Bot bot;
        for (double left = seconds; left > 0; left -= Driver::FRAME_SECONDS) {
            driver.Step();
            bot.Act(driver);
        }
    };
}

/// A level played to its end.
void LevelWon(Driver& driver) {
    Level(1, 0)(driver);
    PlayLevel(driver);
    driver.Wait(0.6);
}

/// The courtyard, some seconds after the last of a number of taps on one thing.
Stage AfterTapping(const std::string& name, double seconds, int taps = 1) {
    return [=](Driver& driver) {
        EnterCourtyard(driver);
        for (int tap = 1; tap <= taps; ++tap) {
            driver.Tap(name);
            driver.Wait(tap < taps ? 2.5 : seconds);
        }
    };
}

/// The currency bar of a player who is well into the game and has a free spin.
Stage BarWith(int coins, int unlimitedSeconds) {
    return [=](Driver& driver) {
        EnterCourtyard(driver);
        DataController& data = *DataController::Instance();
        data.SetCoin(coins);
        data.SetGem(65);
        data.SetUnlimitedHeartDuration(unlimitedSeconds);
        data.SetHeart(4);
        LevelDataController::Instance()->currentLevel = LevelDataController::Instance()->GetMaxLevelData();
        LobbyLink::Instance().countSpinInDay = [] { return 0; };
        CurrencyState::Instance()->SetNotiShop();
        driver.Wait(2);
    };
}

}  // namespace

std::vector<Exhibit> Exhibits() {
    return {
        {"boot", [](Driver& driver) { driver.Step(); }},
        {"loading", [](Driver& driver) { driver.Until("Mask"); }},
        {"splash", [](Driver& driver) { driver.Until("Splash"); }},
        {"courtyard", EnterCourtyard},
        {"information", AfterTapping("Info", 1)},
        {"toast", AfterTapping("Greet", 0.5)},
        {"confirm", AfterTapping("Ring", 1)},
        {"queued-popup", AfterTapping("Post", 1.5)},
        {"rate", AfterTapping("Review", 1)},
        {"controls", AfterTapping("Desk", 1)},
        {"flight-coins", AfterTapping("Fountain", 1.1)},
        {"flight-gems", AfterTapping("Fountain", 0.6, 2)},
        {"flight-heart", AfterTapping("Fountain", 0.75, 3)},
        {"flight-curve", AfterTapping("Fountain", 1.1, 4)},
        {"flight-unlimited", AfterTapping("Fountain", 0.6, 5)},
        {"bar-refilling", BarWith(2480, 0)},
        {"bar-unlimited", BarWith(2147483647, 7200)},
        {"hotel-1-goal", Level(1, 0, false)},
        {"hotel-1-start", Level(6, 12)},
        {"hotel-1-busy", Level(17, 40)},
        {"hotel-1-won", LevelWon},
        {"hotel-1-pause",
         [](Driver& driver) {
             Level(6, 8)(driver);
             driver.Tap("Pause");
             driver.Wait(0.6);
         }},
        {"hotel-1-quit",
         [](Driver& driver) {
             Level(6, 8)(driver);
             driver.Tap("Pause");
             driver.Wait(0.6);
             driver.Tap("Quit");
             driver.Wait(0.6);
         }},
        {"hotel-1-quit-info",
         [](Driver& driver) {
             Level(6, 8)(driver);
             driver.Tap("Pause");
             driver.Wait(0.6);
             driver.Tap("Quit");
             driver.Wait(0.6);
             driver.Tap("Well/Info");
             driver.Wait(0.3);
         }},
    };
}

}  // namespace corvessa
