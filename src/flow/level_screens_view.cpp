/*
 * Assembles the level's screens under two state machines, one for the main screens and one for the
 * overlays, and hands both to the GameController. The shop's machine and the reputation hooks are
 * wired in last, once the states that use them exist.
 */
#include "flow/game_controller.h"
#include "flow/level/level_views.h"
#include "flow/level/quit_state.h"
#include "flow/level/second_chance_state.h"
#include "flow/level_screens.h"
#include "liveops/events/reputation_panels.h"
#include "widgets/currency/currency_state.h"
#include "widgets/kit.h"

namespace corvessa {

void BuildLevelScreens(Object& scene, AssistantCharacter& clerk) {
    // The scene must already hold a GameController, as the result is used without a check.
    auto& game = *scene.Need("GameController").Get<GameController>();
    Object& main = scene.AddChild("MainStates");
    BuildTargetState(main);
    BuildPlayState(main, clerk);
    BuildPauseState(main);
    BuildQuitState(main);
    BuildWinState(main);
    BuildLoseState(main);
    game.mainStateMachine = main.Add<StateMachine>();
    // The result screens and the second chance show the coins and gems there, and fly the reward to it.
    BuildCurrencyBar(scene);

    Object& overlay = scene.AddChild("OverlayStates");
    // Added first, as the state with nothing to show; SecondChanceState closes by changing to
    // state 0.
    kit::Group(overlay, "Idle");
    BuildViolateState(overlay);
    BuildSecondChance(overlay);
    game.subStateMachine = overlay.Add<StateMachine>();
    StateMachine& shop = BuildShopOverlay(scene);
    // This search finds only what is already built, so it has to follow BuildSecondChance, and
    // BuildShopOverlay for the machine it hands out.
    for (SecondChanceState* offer : overlay.GetAllInChildren<SecondChanceState>()) {
        offer->sub2StateMachine = shop;
        offer->reputationConfirmEvent = OpenReputationConfirm;
        offer->hasReputationProgress = HasReputationProgress;
    }
    for (QuitState* quit : main.GetAllInChildren<QuitState>()) {
        quit->reputationConfirmEvent = OpenReputationConfirm;
        quit->hasReputationProgress = HasReputationProgress;
    }
}

}  // namespace corvessa
