#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "flow/game_controller.h"
#include "flow/level/boost_controls.h"
#include "flow/level/energy_buff_controller.h"
#include "flow/level/second_chance_state.h"
#include "lab/bot.h"
#include "lab/gallery.h"
#include "widgets/currency/currency_state.h"
#include "widgets/kit.h"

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

/// A player who has passed the first levels of the first hotel, with gems and boosts to spend.
void Progress(int passed, int gems, bool hadFreeContinue = true) {
    DataController& data = *DataController::Instance();
    for (int id = 1; id <= passed; ++id) {
        if (LevelState* saved = data.GetLevelById(1, id)) {
            saved->level = 1;
        } else {
            data.gameData.levels.push_back({.chapterId = 1, .id = id, .level = 1});
        }
    }
    if (hadFreeContinue) data.gameData.tutorialsData.push_back(SecondChanceState::FREE_CONTINUE_TUTORIAL);
    data.SetGem(gems);
}

/// A level played for some seconds by an experienced player, before `then`.
Stage Playing(int id, int passed, double seconds, const Stage& then = {}) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        Progress(passed, 65);
        DataController::Instance()->AddBoost(int(BoostType::Magic), 3);
        DataController::Instance()->AddBoost(int(BoostType::Candy), 2);
        Level(id, seconds)(driver);
        if (then) then(driver);
    };
}

/// The offer of a second chance after the time ran out or a condition broke, as the player sees it a moment later.
Stage SecondChance(bool limit, bool hadFreeContinue, bool video = false) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        Progress(9, 65, hadFreeContinue);
        Level(limit ? 6 : 8, 8)(driver);
        GameController& game = *GameController::Instance();
        if (limit) {
            game.startTimeStamp -= game.TotalTime();
        } else {
            game.guestOut = 1;
        }
        driver.Until("ViolateState");
        driver.Until("SecondChanceState", 5);
        if (video) game.subStateMachine->ChangeState("AdsSecondChanceState");
        driver.Wait(0.6);
    };
}

/// The meter full and the buff just begun.
void EnergyRush(Driver& driver) {
    auto& meter = *FindOfType<EnergyBuffController>();
    meter.currentEnergyBuff = meter.maxEnergyBuff - 1;
    meter.OnCompleteOrder(Vec2{0, 0});
    driver.Wait(1.3);
}

/// The boost toggles of the play and pause panels, on a card over the courtyard: picked, not picked, locked.
void Toggles(Driver& driver) {
    driver.Until("Splash");
    Progress(20, 65);
    DataController::Instance()->AddBoost(int(BoostType::MoveSpeed), 3);
    LevelDataController::Instance()->boosts = {BoostType::MoveSpeed};
    EnterCourtyard(driver);
    Instantiate([](Object& parent) -> Object& {
        Object& root = kit::Screen(parent, "BoostCard", theme::PANEL);
        Stack& body = kit::Dialog(root, "Boosts", 560, kit::Secondary);
        BuildBoostToggles(body);
        return root;
    });
    driver.Wait(1);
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
        {"hotel-1-boosts", Playing(12, 11, 20)},
        {"hotel-1-energy-rush", Playing(12, 11, 10, EnergyRush)},
        {"buy-boost", Playing(12, 11, 5,
                              [](Driver& driver) {
                                  DataController::Instance()->gameData.GetBoost(int(BoostType::Magic))->quantity = 0;
                                  Announce(YarroMessageType::OnDataChange);
                                  driver.Tap("Boost4000000");
                                  driver.Wait(1);
                              })},
        {"boost-toggles", Toggles},
        {"second-chance-free", SecondChance(true, false)},
        {"second-chance-limit", SecondChance(true, true)},
        {"second-chance-condition", SecondChance(false, true)},
        {"second-chance-video", SecondChance(false, true, true)},
    };
}

}  // namespace corvessa
