#include "flow/level_screens.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/scenes/scene_controller.h"
#include "core/scenes/scene_loader.h"
#include "flow/game_controller.h"
#include "online/nuvex_controller.h"
#include "simulation/customers/customer_factory.h"

namespace corvessa {

void ResultState::OnEnable() {
    NuvexController::TrackLevel(won ? LevelTrackingStatus::win : LevelTrackingStatus::lose);
    const auto game = GameController::Find();
    if (!game || !summary) return;
    summary->SetText(Tr(won ? "level_result_won" : "level_result_lost").With(game->coinGain));
}

void ResultState::OnClickContinue() {
    if (const auto scenes = SceneController::Find()) scenes->LoadScene(std::string(SceneName::MENU), true);
}

void ViolateState::OnEnable() {
    const auto game = GameController::Find();
    if (!game || !reason) return;
    const bool broken = game->IsConditionViolate();
    reason->SetText(broken ? Tr(fmt::format("level_condition_{}", game->violatedId)) : Tr("level_limit_reached"));
}

void SecondChanceState::OnClickClose() {
    if (const auto game = GameController::Find()) game->OnPlayerCloseSecondChancePanel();
    machine().ChangeState(0);
}

}  // namespace corvessa
