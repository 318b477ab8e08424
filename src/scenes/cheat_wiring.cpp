/*
 * Adds the cheat panel to a scene and gives it callbacks that look up the tester flag, the running
 * level and the piggy bank when they are called, not when the scene is built.
 */
#include "scenes/cheat_wiring.h"

#include "flow/game_controller.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "online/nuvex_controller.h"
#include "widgets/panels/cheat_panel.h"

namespace corvessa {

void AddCheatPanel(Object& scene, const CheatKeyPlace& key) {
    CheatButton& cheat = BuildCheatPanel(scene, key);
    cheat.isTester = [] { return NuvexController::isTester(); };
    // Gives nothing unless a game controller exists, has a current level and has not ended. The
    // gains and the start time are pointers into that controller, so they must not be kept beyond
    // its life.
    cheat.runningLevel = []() -> std::optional<CheatLevel> {
        const auto game = GameController::Find();
        if (!game || !game->currentLevel || game->HasEnded()) return std::nullopt;
        return CheatLevel{.level = game->currentLevel,
                          .coinGain = &game->coinGain,
                          .likeGain = &game->likeGain,
                          .happyGain = &game->happyGain,
                          .servedGain = &game->servedGain,
                          .startTimeStamp = &game->startTimeStamp,
                          .totalTime = game->TotalTime()};
    };
    cheat.onDataReset = [] {
        if (const auto piggy = PiggyBankController::Find()) piggy->SetUpData();
    };
}

}  // namespace corvessa
