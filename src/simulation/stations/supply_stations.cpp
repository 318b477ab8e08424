/*
 * Implements three stations where a tap sends the clerk over for a short work step. Two of them
 * hand over an item: one spawns it on the spot, the other takes it from a separate producer. Their
 * guard and their work step both test the clerk's hands, and the work step shows a bubble when it
 * cannot deliver. The third only fires an event. In each, `isWorkDone` is false during the step
 * and must be true again on every way out.
 */
#include "simulation/stations/supply_stations.h"

#include <glm/geometric.hpp>

#include "core/messages/message_manager.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/hotel_rules.h"
#include "simulation/items/hotel_items.h"

namespace corvessa {

void CleanRoom::OnEnable() {
    StartListening({YarroMessageType::OnGameStart, YarroMessageType::OnGameEnd});
    isWorkDone = true;
    InitMachine();
}

void CleanRoom::OnDisable() {
    StopListening();
}

void CleanRoom::InitMachine() {
    if (const MachineData* data = rules::Machine(id)) InitLock(*data);
}

void CleanRoom::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnGameStart) {
        isPlaying = true;
        PlayBurstIfNoted();
    } else if (message.type == YarroMessageType::OnGameEnd) {
        isPlaying = false;
    }
}

bool CleanRoom::CanCharacterHoldItem(int /*id*/) const {
    return character && character->CanHoldItem();
}

void CleanRoom::OnSelectRoom() {
    if (!TapAllowed()) return;
    const Ref<CleanRoom> self = this;
    // The guard covers the hands only at the moment it is evaluated; `ProcessWork` repeats the
    // test on arrival, so full hands then give a bubble and no item is spawned.
    QueueGuardedWork([self](int item) { return self && self->CanCharacterHoldItem(item); });
}

void CleanRoom::Work() {
    Start(ProcessWork());
}

Routine CleanRoom::ProcessWork() {
    isWorkDone = false;
    if (!CanCharacterHoldItem(0)) {
        co_await FailFeedback(BubbleType::FULLHAND, 0, 1);
    } else if (const auto foods = FoodFactory::Find()) {
        // The spawn may return null; the step then ends with nothing handed over, but still
        // reports itself done.
        if (Food* item = foods->SpawnFoodById(itemId, object())) character->TakeItem(*item);
    }
    isWorkDone = true;
}

void TakeAwayMachine::OnCreate() {
    // Looked up by interface, so any producer type that implements `ITakeAway` can stand behind
    // this point.
    if (productionMachineGO) productionMachine = productionMachineGO->GetInChildren<ITakeAway>();
}

void TakeAwayMachine::OnEnable() {
    StartListening({YarroMessageType::OnGamePlay, YarroMessageType::OnGamePause});
}

void TakeAwayMachine::OnDisable() {
    StopListening();
}

// This point follows play and pause, unlike the other two stations here, which follow game start
// and end. A tap during a pause is therefore ignored.
void TakeAwayMachine::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnGamePlay) isPlaying = true;
    if (message.type == YarroMessageType::OnGamePause) isPlaying = false;
}

bool TakeAwayMachine::CanCharacterHoldItem(int /*id*/) const {
    return character && character->CanHoldItem();
}

void TakeAwayMachine::OnMachineSelect() {
    // The lock that counts is the producer's, not this point's own: a locked producer makes the
    // tap do nothing.
    auto* producer = productionMachineGO ? productionMachineGO->GetInChildren<MachineBase>() : nullptr;
    if (!character || !character->CanAddCommand() || !isPlaying || !producer || !producer->isMachineUnlocked) return;
    const Ref<TakeAwayMachine> self = this;
    QueueGuardedWork([self](int item) { return self && self->CanCharacterHoldItem(item); });
}

void TakeAwayMachine::Work() {
    Start(ProcessWork());
}

Routine TakeAwayMachine::ProcessWork() {
    isWorkDone = false;
    // Stock is tested before hands, so a clerk with full hands at an empty producer sees the
    // missing item, not the full-hand bubble.
    if (!productionMachine || !productionMachine->HasFood()) {
        co_await FailFeedback(BubbleType::MISSING, productionMachine ? productionMachine->GetItemId() : 0, 1);
    } else if (CanCharacterHoldItem(0)) {
        productionMachine->OnTakingItem(*character);
    } else {
        co_await FailFeedback(BubbleType::FULLHAND, 0, 1);
    }
    isWorkDone = true;
}

void VirtualMachine::OnEnable() {
    StartListening({YarroMessageType::OnGameStart, YarroMessageType::OnGameEnd});
    isWorkDone = true;
}

void VirtualMachine::OnDisable() {
    StopListening();
}

void VirtualMachine::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnGameStart) {
        isPlaying = true;
        // The note is cleared when the burst plays.
        if (BurstNoted()) Start(DelayUpgradeEffect());
    } else if (message.type == YarroMessageType::OnGameEnd) {
        isPlaying = false;
    }
}

void VirtualMachine::OnSelect() {
    if (!isPlaying || !character) return;
    // A clerk already in place fires the event directly, without a command. This comes before the
    // `CanAddCommand` test, so it works even when no command can be added. At 0.15 units it fires
    // at once; at 0.2 or more the clerk has to walk.
    if (glm::distance(character->object().WorldPosition(), TargetPoint()) < 0.2f) {
        workEvent();
        return;
    }
    if (!character->CanAddCommand()) return;
    character->Add<MoveCommand>(TargetPoint(), indexTag);
    character->Add<WorkCommand>(*this);
}

void VirtualMachine::Work() {
    isWorkDone = false;
    workEvent();
    isWorkDone = true;
}

}  // namespace corvessa
