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
namespace {

constexpr std::array<std::string_view, 4> OBJECTIVE_NAMES = {"level_goal_coins", "level_goal_likes", "level_goal_happy",
                                                             "level_goal_rooms"};

std::string Clock(float seconds) {
    const int whole = std::max(0, int(std::ceil(seconds)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

Phrase GoalText(const LevelData& level) {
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

void PlayState::OnFirstFrame() {
    CreateEnergyBuffMeter(object());
}

void PlayState::OnClickCandyBtn(int requireAmount) {
    if (DataController::Instance()->GetBoostQuantity(int(BoostType::Candy)) <= requireAmount) return;
    const auto please = [this](CustomerController& guest) {
        guest.isLike = true;
        guest.PlayAnimation(CharacterBase::IDLE, false);
        SpawnItemProp(candyProp, guest.object().WorldPosition() + Vec2{0, 1.25f});
    };
    Object& scene = Scenes::Instance().Active();
    for (CustomerController* guest : scene.GetAllInChildren<CustomerController>()) {
        if (guest->timeEslapse <= 0.1f) continue;
        guest->timeEslapse = 0;
        please(*guest);
    }
    for (RestRoom* room : scene.GetAllInChildren<RestRoom>()) {
        room->timeEslapse = 0;
        if (room->currentCustomer) please(*room->currentCustomer);
    }
    if (const auto audio = AudioController::Find(); audio && useItemClip) audio->PlaySfx(useItemClip);
}

void PlayState::OnClickMagicBtn(int requireAmount) {
    if (DataController::Instance()->GetBoostQuantity(int(BoostType::Magic)) <= requireAmount) return;
    Object& scene = Scenes::Instance().Active();
    std::vector<int> roomIds;
    for (RestRoom* room : scene.GetAllInChildren<RestRoom>()) {
        roomIds.push_back(room->id);
        if (room->state != RoomState::Dirt) continue;
        room->CompleteWork();
        SpawnItemProp(hatProp, room->object().WorldPosition() + Vec2{0, 1});
    }
    for (MachineBase* station : scene.GetAllInChildren<MachineBase>()) {
        if (Holds(roomIds, station->id) || !station->isMachineUnlocked) continue;
        station->CompleteWork();
        SpawnItemProp(hatProp, station->object().WorldPosition() + Vec2{0, 1});
    }
    if (const auto audio = AudioController::Find(); audio && useItemClip) audio->PlaySfx(useItemClip);
}

void PlayState::SpawnItemProp(const Template& prop, Vec2 at) const {
    if (!prop) return;
    Object& shown = InstantiateAt(at, prop);
    DestroyAfter(shown, 0.55f);
    shown.scale = Vec2{0};
    const Timing rise{.seconds = 0.75f, .ease = Ease::Out};
    tween::Scale(shown, Vec2{1}, rise);
    tween::Move(shown, at + Vec2{0, 1}, rise);
    std::vector<Ref<Visual>> pictures;
    for (Visual* picture : shown.GetAllInChildren<Visual>()) pictures.emplace_back(picture);
    tween::Value(shown, 1, 0.75, rise, [pictures](double alpha) {
        for (const Ref<Visual>& picture : pictures) {
            if (picture) picture->color = WHITE.WithAlpha(float(alpha));
        }
    });
}

void PlayState::OnEnable() {
    const auto game = GameController::Find();
    if (!game) return;
    game->targetIcon = targetIcon;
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
    const int toCome = game->TotalCustomers() - (factory ? factory->totalSpawnedCustomer : 0);
    if (guestLabel) guestLabel->SetText(fmt::format("{}", std::max(toCome, 0)));
    const int gain = game->GetObjectiveGain(), goal = game->currentLevel->objective;
    if (objectiveLabel) objectiveLabel->SetText(fmt::format("{} / {}", gain, goal));
    if (objectiveFill) objectiveFill->fillAmount = goal > 0 ? std::min(1.f, float(gain) / float(goal)) : 1;
}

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
