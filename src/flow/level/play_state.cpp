/*
 * Drives the play screen: it starts the level on the first entry and, about once a second, redraws
 * the clock, guest count and objective from GameController and CustomerFactory. OnEnable looks
 * those up and subscribes to messages, and OnDisable undoes the subscription. The two boost
 * handlers work on the whole active scene, changing guests, rooms and stations directly and
 * marking each change with a short-lived prop.
 */
#include "flow/level/play_state.h"

#include <cmath>

#include <fmt/core.h>

#include "core/audio/audio_controller.h"
#include "core/config/boost_type.h"
#include "core/config/level_data_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/motion/tween.h"
#include "engine/runtime/object.h"
#include "engine/runtime/time.h"
#include "engine/ui/box.h"
#include "flow/game_controller.h"
#include "flow/level/energy_buff_controller.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/rest_room.h"

namespace corvessa {
namespace {

// The life is shorter than the tweens, so a prop disappears while it is still rising and growing.
constexpr float PROP_SECONDS = 0.75f, PROP_LIFE = 0.55f;

// Strictly more than the amount: with 0 one boost is enough, with 1 it takes two.
bool InStock(BoostType boost, int requireAmount) {
    return DataController::Instance()->GetBoostQuantity(int(boost)) > requireAmount;
}

}  // namespace

// From here on the field means the parent of the slots, so showing and hiding acts on everything
// beneath that parent.
void PlayState::OnCreate() {
    if (handSlots && handSlots->parent()) handSlots = handSlots->parent();
}

void PlayState::OnFirstFrame() {
    if (objectiveProgressMask) {
        // Measured before Refresh first resizes the mask, because this size stands for a progress
        // of 100 percent.
        const Vec2 size = objectiveProgressMask->box ? objectiveProgressMask->box->rect().Size() : Vec2{0};
        originMaskWidth = size.x;
        originMaskHeight = size.y;
    }
    // Set a second back, so that the first refresh comes almost at once rather than after a full
    // second.
    timeStamp = float(Time::Now()) - 1;
    CreateEnergyBuffMeter(object());
}

void PlayState::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnCompleteTutorial, YarroMessageType::OnCompleteOrder});
    gameController = GameController::Find();
    customerFactory = CustomerFactory::Find();
    const auto levels = LevelDataController::Find();
    currentLevel = levels ? levels->currentLevel : nullptr;
    if (currentLevel) {
        // A negative id becomes a huge unsigned value, fails the size check and leaves the icon
        // alone.
        const auto id = std::size_t(currentLevel->objectiveId);
        if (objectiveIcon && id < objectiveSprites.size()) objectiveIcon->sprite = objectiveSprites[id];
        if (objective) objective->SetText(fmt::format("{}", currentLevel->objective));
        for (std::size_t condition = 0; condition < conditions.size(); ++condition) {
            if (conditions[condition]) conditions[condition]->SetActive(currentLevel->HasCondition(int(condition)));
        }
    }
    if (progressFull) progressFull->SetActive(false);
    if (gameController) {
        gameController->targetIcon = targetIcon();
        // The state is entered again after each pause; the flag keeps that from starting the game
        // loop a second time.
        if (!isPlaying) {
            gameController->StartGameLoop();
            isPlaying = true;
        }
    }
    if (handSlots) handSlots->SetActive(true);
}

void PlayState::OnDisable() {
    Unsubscribe(*this);
    if (handSlots && handSlots->activeSelf()) handSlots->SetActive(false);
}

void PlayState::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnCompleteTutorial && pauseBtn) pauseBtn->SetActive(true);
}

void PlayState::OnUpdate() {
    if (!(Time::Now() - timeStamp > 1)) return;
    timeStamp = float(Time::Now());
    Refresh();
}

// Does nothing until both the controller and the level are known. The later parts rely on that and
// check only their own widgets.
void PlayState::Refresh() {
    if (!gameController || !currentLevel) return;
    const float remain = gameController->RemainTime(), total = gameController->TotalTime();
    // Fractions are cut off, so 59.9 seconds left shows as 59.
    if (timeCountDown) timeCountDown->SetText(Utils::FormatTimeSecond(int(std::trunc(remain))));
    const int spawned = customerFactory ? customerFactory->totalSpawnedCustomer : 0;
    // Counts guests who have not yet appeared, not those unserved: 20 in total with 7 spawned
    // shows 13.
    if (customerCountDown) customerCountDown->SetText(fmt::format("{}", gameController->TotalCustomers() - spawned));
    const int gain = gameController->GetObjectiveGain(), goal = currentLevel->objective;
    if (objectiveProgress) objectiveProgress->SetText(fmt::format("{}", gain));
    // A goal of 0 would divide by zero. With a full width of 200 and a goal of 30, a gain of 15
    // gives 100 and a gain of 45 gives 300.
    if (objectiveProgressMask && goal != 0) {
        Box::Of(*objectiveProgressMask).size = {originMaskWidth * float(gain) / float(goal), originMaskHeight};
    }
    // The share of time spent: 90 of 120 seconds left gives 0.25, a quarter of the clock filled
    // and the hand at -90. Without a total the clock counts as run out.
    const float used = total > 0 ? 1 - remain / total : 1;
    if (clockForeground) clockForeground->fillAmount = used;
    if (clockHand) clockHand->object().rotation = used * -360;
    // The check of activeSelf makes the sound play when the mark appears, not at each refresh
    // after it.
    if (gain >= goal && progressFull && !progressFull->activeSelf()) {
        Play(objtiveCompletedClip);
        progressFull->SetActive(true);
    }
}

void PlayState::OnClickPause() {
    machine().ChangeState("PauseState");
}

// Pleases the guests whose timer is running and sets that timer back, then does the same for rest
// rooms and their occupants.
void PlayState::OnClickCandyBtn(int requireAmount) {
    if (!InStock(BoostType::Candy, requireAmount)) return;
    Object& scene = Scenes::Instance().Active();
    const auto please = [this](CustomerController& guest) {
        guest.PlayAnimation("Idle", false);
        SpawnItemProp(candyProp, guest.object().WorldPosition() + Vec2{0, 1.25f});
        guest.isLike = true;
    };
    for (CustomerController* guest : scene.GetAllInChildren<CustomerController>()) {
        // Guests with a timer at 0.1 or below are passed over and get neither the like nor a prop.
        if (guest->timeEslapse > 0.1f) {
            please(*guest);
            guest->timeEslapse = 0;
        }
    }
    for (RestRoom* room : scene.GetAllInChildren<RestRoom>()) {
        // The room's timer is reset even when nobody is inside.
        room->timeEslapse = 0;
        if (room->currentCustomer) please(*room->currentCustomer);
    }
    Play(useItemClip);
}

// Finishes the work of dirty rest rooms and of unlocked stations.
void PlayState::OnClickMagicBtn(int requireAmount) {
    if (!InStock(BoostType::Magic, requireAmount)) return;
    Object& scene = Scenes::Instance().Active();
    // Collected from clean rooms too, so that the loop over stations skips anything sharing a rest
    // room's id and leaves clean rooms untouched.
    std::vector<int> roomIds;
    for (RestRoom* room : scene.GetAllInChildren<RestRoom>()) {
        roomIds.push_back(room->id);
        if (room->state == RoomState::Dirt) {
            room->CompleteWork();
            SpawnItemProp(hatProp, room->object().WorldPosition() + Vec2{0, 1});
        }
    }
    for (MachineBase* station : scene.GetAllInChildren<MachineBase>()) {
        if (std::ranges::find(roomIds, station->id) != roomIds.end() || !station->isMachineUnlocked) continue;
        station->CompleteWork();
        SpawnItemProp(hatProp, station->object().WorldPosition() + Vec2{0, 1});
    }
    Play(useItemClip);
}

// Grows the prop from nothing while it rises by one unit; an empty template means no prop.
void PlayState::SpawnItemProp(const Template& propTemplate, Vec2 position) const {
    if (!propTemplate) return;
    Object& prop = InstantiateAt(position, propTemplate);
    prop.scale = Vec2{0};
    const Timing timing{.seconds = PROP_SECONDS, .ease = Ease::Out};
    tween::Scale(prop, Vec2{1}, timing);
    tween::Move(prop, position + Vec2{0, 1}, timing);
    for (Visual* visual : prop.GetAllInChildren<Visual>()) {
        // Starts opaque and untinted, whatever the template holds, to match the fade that begins
        // at 1.
        visual->color = Color{1, 1, 1, 1};
        tween::Value(*visual, 1, 0.75, timing, [visual](double alpha) { visual->color.a = float(alpha); });
    }
    DestroyAfter(prop, PROP_LIFE);
}

void PlayState::Play(const AudioClip* clip) const {
    if (const auto audio = AudioController::Find(); audio && clip) audio->PlaySfx(clip);
}

}  // namespace corvessa
