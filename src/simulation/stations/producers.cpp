/*
 * Runs the stations where the clerk waits out a countdown and leaves with an item. A tap queues a
 * walk guarded by `CanCharacterHoldItem`; on arrival `Work` starts `ProcessWork`, which asks the
 * same question again, counts `timeRemain` down frame by frame and ends in the derived class's
 * `HandOver`. `state` ties the countdown to `CompleteWork`, and `isWorkDone` is false from the
 * routine's start to its end, on the failing path too.
 */
#include "simulation/stations/producers.h"

#include <string>

#include "core/messages/message_manager.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/hotel_rules.h"
#include "simulation/items/hotel_items.h"
#include "simulation/level_host.h"

namespace corvessa {

void ProducerMachine::OnEnable() {
    if (StartsWhenEnabled()) SetUp();
}

void ProducerMachine::OnFirstFrame() {
    if (!StartsWhenEnabled()) SetUp();
}

void ProducerMachine::SetUp() {
    // Set-up happens once per object, whichever callback starts it. Enabling the station again
    // neither resubscribes it nor resets its state, and the subscription lasts until `OnDestroy`.
    if (setUp) return;
    setUp = true;
    StartListening(TIMED_STATION_MESSAGES);
    InitMachine();
}

void ProducerMachine::OnDestroy() {
    StopListening();
}

void ProducerMachine::InitMachine() {
    state = MachineStates::Standby;
    const MachineData* data = rules::Machine(id);
    if (!data) return;
    InitLock(*data);
    if (isMachineUnlocked) workDurationBase = EffectAt(data->workTimes, rules::ItemLevel(id));
}

void ProducerMachine::Handle(const Message& message) {
    // A locked station ignores the whole bus, so its `isPlaying` stays false and `TapAllowed`
    // refuses its taps as well.
    if (!isMachineUnlocked) return;
    switch (message.type) {
        case YarroMessageType::OnGameStart:
            if (animationController) animationController->SetMachineSkin(std::to_string(rules::ItemLevel(id)));
            PlayBurstIfNoted();
            timeRemain = 0;
            break;
        case YarroMessageType::OnGamePlay:
            isPlaying = true;
            if (animationController) animationController->Resume();
            RecomputeWorkDuration();
            break;
        case YarroMessageType::OnGamePause:
            isPlaying = false;
            if (animationController) animationController->Pause();
            break;
        case YarroMessageType::OnActivateEnergyBuff: OnEnergyBuff(); break;
        default: break;
    }
}

void ProducerMachine::OnSelectKebab() {
    if (!TapAllowed()) return;
    const Ref<ProducerMachine> self = this;
    QueueGuardedWork([self](int item) { return self && self->CanCharacterHoldItem(item); });
}

void ProducerMachine::Work() {
    if (SmokesEarly() && smoke) smoke->SetActive(true);
    Start(ProcessWork());
}

Routine ProducerMachine::ProcessWork() {
    isWorkDone = false;
    // The walk's precheck ran earlier, and the clerk's hands may have changed since, so the
    // condition is tested again before any time is spent.
    if (!CanCharacterHoldItem(0)) {
        co_await FailFeedback(BubbleType::FULLHAND, 0, 1);
    } else {
        state = MachineStates::Working;
        timeRemain = workDuration;
        if (!SmokesEarly() && smoke) smoke->SetActive(true);
        if (animationController) animationController->PlayAnimation("Work");
        if (character) character->HideItems();
        while (true) {
            co_await NextFrame{};
            if (state != MachineStates::Working) break;
            if (character) character->PlayAnimation(AssistantCharacter::WORK, false);
            timeRemain -= Time::Delta();
            // The fill grows from 0 to 1: with a `workDuration` of 2 and 0.5 s left it is 1 - 0.5
            // / 2 = 0.75. A duration of 0 would divide by zero, so it shows a full clock instead.
            if (workClock) workClock->SetFillAmount(workDuration > 0 ? 1 - timeRemain / workDuration : 1, true);
            if (timeRemain <= 0) {
                state = MachineStates::Completed;
                break;
            }
        }
        if (workClock) workClock->HideClock();
        if (animationController) animationController->PlayAnimation("Completed");
        if (character) character->ShowItems();
        HandOver();
    }
    isWorkDone = true;
    if (smoke) smoke->SetActive(false);
}

void ProducerMachine::CompleteWork() {
    if (timeRemain > 0 && character) character->PlayAnimation(CharacterBase::IDLE, false);
    // The item isn't handed over here. The running loop takes the next frame's time off the new
    // value and finishes by its normal path, so clock, animation and `HandOver` still happen once
    // and in order.
    if (state == MachineStates::Working) timeRemain = FinishTime();
}

bool KebabMachine::CanCharacterHoldItem(int /*id*/) {
    return character && character->CanHoldItem();
}

void KebabMachine::HandOver() {
    const auto foods = FoodFactory::Find();
    if (!foods || !character) return;
    if (Food* item = foods->SpawnFoodById(itemId, object())) character->TakeItem(*item);
}

// More than a test: it also leaves in `currentIndex` the recipe that `HandOver` will use. The
// `break` leaves only the inner loop, so the last matching item in the hand decides. With
// `conditionItemId` {5, 7} and a hand holding 7 and then 5, the index ends as 0.
bool CheeseMachine::CanCharacterHoldItem(int /*id*/) {
    if (!character) return false;
    bool found = false;
    for (const auto& held : character->handItems) {
        if (!held) continue;
        for (std::size_t i = 0; i < conditionItemId.size(); ++i) {
            if (held->FoodId() == conditionItemId[i]) {
                currentIndex = int(i);
                found = true;
                break;
            }
        }
    }
    return found;
}

void CheeseMachine::HandOver() {
    const auto foods = FoodFactory::Find();
    // An input without an output at the same index ends here, before anything is taken from the
    // clerk.
    if (!foods || !character || currentIndex >= int(itemId.size())) return;
    character->RemoveItem(conditionItemId.at(std::size_t(currentIndex)));
    if (Food* item = foods->SpawnFoodById(itemId[std::size_t(currentIndex)], object())) character->TakeItem(*item);
}

bool ToppingMachine::CanCharacterHoldItem(int /*id*/) {
    return character && character->HaveItem(conditionItemId);
}

void ToppingMachine::HandOver() {
    const auto foods = FoodFactory::Find();
    if (!foods || !character) return;
    // The input goes first, so its place in the hand is free when the new item is taken.
    character->RemoveItem(conditionItemId);
    if (Food* item = foods->SpawnFoodById(itemId, object())) character->TakeItem(*item);
}

}  // namespace corvessa
