#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/stack.h"
#include "flow/game_controller.h"
#include "flow/level/boost_controls.h"
#include "flow/level/level_views.h"
#include "flow/level/second_chance_state.h"
#include "flow/level_screens.h"
#include "simulation/characters/assistant_character.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

void BuildResult(Object& states, bool won) {
    Object& root = kit::Screen(states, won ? "WinState" : "LoseState", theme::PANEL);
    auto& result = root.Add<ResultState>();
    result.won = won;
    Stack& body = kit::Dialog(root, Tr(won ? "level_won" : "level_lost"), 560, won ? kit::Primary : kit::Danger);
    Stack& well = kit::Well(body);
    kit::Icon(well, "Icon", won ? "SpriteItems/coin" : "level/anger", 84);
    result.summary = kit::Paragraph(well, "");
    kit::Button(body, "Continue", kit::Primary, Tr("continue"), result, &ResultState::OnClickContinue);
}

void BuildOverlay(Object& states) {
    kit::Group(states, "Idle");
    Object& violate = kit::Screen(states, "ViolateState", theme::PANEL);
    auto& reason = violate.Add<ViolateState>();
    Stack& banner = kit::Dialog(violate, Tr("level_stopped"), 560);
    reason.reason = kit::Paragraph(banner, "");
    BuildSecondChance(states);
}

}  // namespace

void BuildLevelScreens(Object& scene, AssistantCharacter& clerk) {
    auto& game = *scene.Need("GameController").Get<GameController>();
    Object& main = scene.AddChild("MainStates");
    BuildTargetState(main);
    BuildPlayState(main, clerk);
    BuildPauseState(main);
    BuildQuitState(main);
    BuildResult(main, true);
    BuildResult(main, false);
    game.mainStateMachine = main.Add<StateMachine>();

    Object& overlay = scene.AddChild("OverlayStates");
    BuildOverlay(overlay);
    game.subStateMachine = overlay.Add<StateMachine>();

    StateMachine& shop = BuildShopOverlay(scene);
    for (SecondChanceState* offer : overlay.GetAllInChildren<SecondChanceState>()) offer->sub2StateMachine = shop;
}

}  // namespace corvessa
