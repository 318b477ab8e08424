#pragma once

#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/state_machine.h"
#include "scenes/game.h"
#include "sdk/nuvex_core.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {

/// The game in the scene "Menu", where the lobby's panels are, with no advert ready.
class MenuTest : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        EnterMenu();
    }

    /// Quits, starts again on the same data folder and goes to the menu.
    void Restart() { EnterMenu(); }

    void EnterMenu() {
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1);
    }

    /// The lobby's panel machine.
    static StateMachine& Panels() { return FindObject("SubCanvas")->Need<StateMachine>(); }
    static std::string OpenPanel() {
        const Object* state = Panels().currentState();
        return state ? state->name : "";
    }
    static DataController& data() { return *DataController::Instance(); }
    bool LoggedIn() {
        return driver.RunUntil([] { return NuvexCore::Instance()->IsLoggedIn(); }, 5);
    }
};

}  // namespace corvessa
