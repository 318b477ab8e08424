/*
 * Gives stations and rooms their shared behaviour: work time, the locked look, the burst of an
 * upgraded item, and the path from a tap to the clerk's work. A tap reaches `OnSelected` through
 * the listener set here, and a derived class then checks `TapAllowed` or its own guard before it
 * queues a walk followed by a work step. Messages switch `isPlaying` and refresh `workDuration`,
 * which the work routines of the derived classes read. `StartListening` and `StopListening` belong
 * together as a pair.
 */
#include "simulation/stations/machine_base.h"

#include <cmath>
#include <string>

#include "core/audio/audio_controller.h"
#include "core/config/boost_type.h"
#include "core/messages/message_manager.h"
#include "core/user_data.h"
#include "engine/motion/tween.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/hotel_rules.h"
#include "simulation/level_host.h"

namespace corvessa {

float MachineBase::TimeMultiplier() {
    return rules::HasBoost(BoostType::WorkSpeed) ? 0.5f : 1;
}

int MachineBase::CoinMultiplier() {
    return rules::HasBoost(BoostType::DoubleCoin) ? 2 : 1;
}

Vec2 MachineBase::TargetPoint() const {
    return target ? target->WorldPosition() : object().WorldPosition();
}

// The boost and the buff don't multiply: the smaller factor wins, while help and skin are
// percentages taken off together. With a base of 2, a boost factor of 0.5, a buff of 0.8, 10 %
// help and a 5 % skin bonus, the result is 2 * 0.5 * (1 - 0.1 - 0.05) = 0.85.
void MachineBase::RecomputeWorkDuration() {
    const float m = std::min(TimeMultiplier(), EnergyBuffValues().EnergyBuff);
    const float help = float(rules::Help().workTimeMult) / 100;
    const float skin = float(rules::Skin().workTimeBonus) / 100;
    workDuration = (workDurationBase * m) * ((1 - help) - skin);
}

void MachineBase::OnEnergyBuff() {
    RecomputeWorkDuration();
    // A buff of 0 also makes `workDuration` 0, but a countdown already running holds its own
    // `timeRemain`, so that has to be cleared separately.
    if (EnergyBuffValues().EnergyBuff == 0) timeRemain = 0;
}

void MachineBase::HandleCommon(const Message& message) {
    switch (message.type) {
        case YarroMessageType::OnGameStart:
            timeRemain = 0;
            PlayBurstIfNoted();
            break;
        case YarroMessageType::OnGameEnd:
            StopAllRoutines();
            if (workClock) workClock->HideClock();
            break;
        case YarroMessageType::OnGamePlay:
            isPlaying = true;
            RecomputeWorkDuration();
            break;
        case YarroMessageType::OnGamePause: isPlaying = false; break;
        case YarroMessageType::OnActivateEnergyBuff: OnEnergyBuff(); break;
        default: break;
    }
}

bool MachineBase::BurstNoted() const {
    return Prefs().GetInt(std::to_string(id)) == 1;
}

void MachineBase::ClearBurstNote() const {
    Prefs().SetInt(std::to_string(id), 0);
}

void MachineBase::PlayBurstIfNoted() {
    if (!BurstNoted()) return;
    // Cleared before the routine starts, so a second call within the 0.25 s finds no note and
    // starts no second burst.
    ClearBurstNote();
    Start(DelayUpgradeEffect());
}

Routine MachineBase::DelayUpgradeEffect() {
    co_await Seconds{0.25};
    // Those that do not forget the news before the burst forget it now.
    ClearBurstNote();
    if (upgradeEffectTemplate) {
        Object& burst = InstantiateAt(object().WorldPosition(), upgradeEffectTemplate);
        DestroyAfter(burst, 1);
    }
    Object& self = object();
    const Vec2 s = self.scale;
    tween::Scale(self, s * 1.15f, {.seconds = 0.15f, .ease = Ease::Out});
    co_await Seconds{0.15};
    tween::Scale(self, s * 0.93f, {.seconds = 0.2f, .ease = Ease::InOut});
    co_await Seconds{0.15};
    tween::Scale(self, s, {.seconds = 0.15f, .ease = Ease::In});
}

void MachineBase::InitLock(const ItemData& item) {
    isMachineUnlocked = rules::Unlocked(item);
    rules::NoteUnlockLevel(item);
    Object& self = object();
    if (self.ChildCount() > 0) self.Child(0).SetActive(!isMachineUnlocked);
    if (self.ChildCount() > 1) self.Child(1).SetActive(isMachineUnlocked);
}

Routine MachineBase::FailFeedback(BubbleType bubble, int itemId, float seconds) {
    if (character) {
        if (const auto audio = AudioController::Find()) audio->PlaySfx(character->errorHandClip);
        character->PlayAnimation(AssistantCharacter::FAIL, false);
        character->ThrowBubble(bubble, itemId);
    }
    co_await Seconds{seconds};
}

bool MachineBase::TapAllowed() const {
    return character && character->CanAddCommand() && isPlaying && isMachineUnlocked;
}

void MachineBase::QueueGuardedWork(PrecheckDelegate precheck, int payload, Vec2 at) {
    // NaN is the default of `at` and means that no point was given; 0 could not serve, being a
    // valid coordinate.
    const Vec2 point = std::isnan(at.x) ? TargetPoint() : at;
    character->Add<ConditionMoveCommand>(point, std::move(precheck), payload, indexTag);
    character->Add<WorkCommand>(*this);
}

void MachineBase::StartListening(std::initializer_list<YarroMessageType> types) {
    if (auto* handle = dynamic_cast<IMessageHandle*>(this)) Subscribe(*handle, types);
    ListenForTaps();
}

void MachineBase::StopListening() {
    if (const auto* handle = dynamic_cast<const IMessageHandle*>(this)) Unsubscribe(*handle);
    if (auto* touch = object().Get<Selectable>()) touch->onSelect.Remove(*this);
}

void MachineBase::ListenForTaps() {
    if (auto* touch = object().Get<Selectable>()) {
        // Removing the old entry first keeps one tap from calling `OnSelected` twice when
        // listening starts again without a stop.
        touch->onSelect.Remove(*this);
        touch->onSelect.Add(*this, [this](const Pointer&) { OnSelected(); });
    }
}

}  // namespace corvessa
