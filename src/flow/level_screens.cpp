/*
 * Connects the level's screens to the GameController: the goal screen shows the objective, the
 * play screen starts the loop and refreshes its labels at every update, and closing the second
 * chance reports back to the game. Missing labels are skipped.
 */
#include "flow/level_screens.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "flow/game_controller.h"
#include "simulation/customers/customer_factory.h"

namespace corvessa {
namespace {

constexpr std::array<std::string_view, 4> OBJECTIVE_NAMES = {"level_goal_coins", "level_goal_likes", "level_goal_happy",
                                                             "level_goal_rooms"};

// Rounds up, so 0:00 appears only when no time is left: 0.4 gives "0:01", 59.2 gives "1:00", and a
// negative time gives "0:00".
std::string Clock(float seconds) {
    const int whole = std::max(0, int(std::ceil(seconds)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

Phrase GoalText(const LevelData& level) {
    // The clamp keeps the index inside the table of names: an id of 7 reads as 3, and -1 as 0.
    const std::size_t kind = std::size_t(std::clamp(level.objectiveId, 0, 3));
    return Tr(std::string(OBJECTIVE_NAMES[kind])).With(level.objective);
}

}  // namespace

void TargetState::OnEnable() {
    const auto game = GameController::Find();
    if (game && game->currentLevel && goal) goal->SetText(GoalText(*game->currentLevel));
}

void TargetState::OnClickStart() {
    machine().ChangeState("PlayState");
}

void PlayState::OnEnable() {
    const auto game = GameController::Find();
    if (!game) return;
    game->targetIcon = targetIcon;
    // Enabling the screen again must not start the loop a second time.
    if (!started) {
        started = true;
        game->StartGameLoop();
    }
}

void PlayState::OnUpdate() {
    const auto game = GameController::Find();
    if (!game || !game->currentLevel) return;
    if (timeLabel) timeLabel->SetText(Clock(started ? game->RemainTime() : game->TotalTime()));
    const auto factory = CustomerFactory::Find();
    // Guests still to spawn; without a factory, that is the level's whole number.
    const int toCome = game->TotalCustomers() - (factory ? factory->totalSpawnedCustomer : 0);
    if (guestLabel) guestLabel->SetText(fmt::format("{}", std::max(toCome, 0)));
    const int gain = game->GetObjectiveGain(), goal = game->currentLevel->objective;
    if (objectiveLabel) objectiveLabel->SetText(fmt::format("{} / {}", gain, goal));
    // A goal of zero or less shows a full bar and avoids the division; otherwise 30 of 40 fills
    // 0.75, and 50 of 40 stops at 1.
    if (objectiveFill) objectiveFill->fillAmount = goal > 0 ? std::min(1.f, float(gain) / float(goal)) : 1;
}

void SecondChanceState::OnClickClose() {
    if (const auto game = GameController::Find()) game->OnPlayerCloseSecondChancePanel();
    machine().ChangeState(0);
}

}  // namespace corvessa
