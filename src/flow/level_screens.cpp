#include "flow/level_screens.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/audio/audio_controller.h"
#include "core/config/boost_type.h"
#include "core/lookup.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/scenes/scene_loader.h"
#include "engine/graphics/visual.h"
#include "engine/motion/tween.h"
#include "flow/game_controller.h"
#include "flow/level/energy_buff_controller.h"
#include "online/nuvex_controller.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/rest_room.h"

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

}  // namespace corvessa
