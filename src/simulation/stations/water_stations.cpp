/*
 * Runs two producers that share one stock setup and one way of laying out items. The first works
 * by itself: a countdown in `OnUpdate` ends in a full batch, and each item the clerk takes starts
 * the countdown again. The second works only while the clerk stands at it and adds one item per
 * work step, up to `maxFood`. `activeFoods` is the stock in both, in the order the items were laid
 * out, and its size decides what can be made or taken.
 */
#include "simulation/stations/water_stations.h"

#include <string>

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/hotel_rules.h"
#include "simulation/items/hotel_items.h"
#include "simulation/level_host.h"

namespace corvessa {

// Returns false for a station without data or still locked, and callers then skip the rest of
// their setup. `InitLock` has to run before `isMachineUnlocked` is read.
bool StockMachine::SetUpStock() {
    const MachineData* data = rules::Machine(id);
    if (!data) return false;
    InitLock(*data);
    if (!isMachineUnlocked) return false;
    const int level = rules::ItemLevel(id);
    activeFoods.clear();
    workDurationBase = EffectAt(data->workTimes, level);
    maxFood = EffectAt(data->count, level);
    // Picks the layout for the level and stays on the last one when levels outnumber layouts: with
    // three, level 1 gives index 0 and level 5 gives index 2. The inner `max` keeps the upper
    // bound at 0 for an empty list, since `clamp` needs ordered bounds.
    const std::size_t chosen = std::size_t(std::clamp(level - 1, 0, std::max(int(spawnsPos.size()) - 1, 0)));
    for (std::size_t i = 0; i < spawnsPos.size(); ++i) {
        if (spawnsPos[i]) spawnsPos[i]->SetActive(i == chosen);
    }
    currentSpawnPos = chosen < spawnsPos.size() ? spawnsPos[chosen] : Ref<Object>{};
    return true;
}

// A slot beyond the layout's children falls back to the layout itself: with three children, slot 2
// is the third child and slot 3 the layout. Null means nothing was laid out and the stock is
// unchanged.
Food* StockMachine::LayOut(int slot) {
    const auto foods = FoodFactory::Find();
    if (!foods || !currentSpawnPos) return nullptr;
    Object& layout = *currentSpawnPos;
    Object& under = slot < layout.ChildCount() ? layout.Child(slot) : layout;
    Food* item = foods->SpawnFoodById(itemId, under);
    if (item) activeFoods.emplace_back(item);
    return item;
}

void WaterMachine::OnEnable() {
    StartListening(TIMED_STATION_MESSAGES);
    InitMachine();
}

void WaterMachine::OnDestroy() {
    StopListening();
}

Async WaterMachine::InitMachine() {
    if (!SetUpStock()) co_return;
    co_await Milliseconds{100};
    if (animationController) animationController->SetMachineSkin(std::to_string(rules::ItemLevel(id)));
}

void WaterMachine::Handle(const Message& message) {
    if (!isMachineUnlocked) return;
    switch (message.type) {
        case YarroMessageType::OnGameStart:
            state = MachineStates::Working;
            if (animationController) animationController->PlayAnimation("Work");
            RecomputeWorkDuration();
            // Copied after the recompute, so the first run uses the current duration. The
            // countdown itself waits for `OnGamePlay`, which sets `isPlaying`.
            timeRemain = workDuration;
            if (smoke) smoke->SetActive(true);
            PlayBurstIfNoted();
            break;
        case YarroMessageType::OnGamePlay:
            isPlaying = true;
            if (animationController) animationController->Resume();
            RecomputeWorkDuration();
            break;
        case YarroMessageType::OnGamePause:
            if (animationController) animationController->Pause();
            isPlaying = false;
            break;
        case YarroMessageType::OnActivateEnergyBuff: OnEnergyBuff(); break;
        default: break;
    }
}

void WaterMachine::OnUpdate() {
    if (!isPlaying || state != MachineStates::Working) return;
    timeRemain -= Time::Delta();
    // With a duration of 8 and 2 s left the clock shows 0.75. A zero duration shows full instead
    // of dividing by zero.
    if (workClock) workClock->SetFillAmount(workDuration > 0 ? 1 - timeRemain / workDuration : 1, true);
    if (timeRemain <= 0) CompleteWork();
}

void WaterMachine::CompleteWork() {
    if (workClock) {
        workClock->SetFillAmount(1.f, true);
        workClock->HideClock();
    }
    // Leaving `Working` stops `OnUpdate` from counting on and completing again in the next frame.
    state = MachineStates::Completed;
    if (animationController) animationController->PlayAnimation("Completed");
    Start(DisplayTick());
    if (smoke) smoke->SetActive(false);
    // Items may be left over, because taking a single one already restarts the work. They are
    // disposed of first, so a batch replaces the stock: with `maxFood` 3 and one item left, the
    // result is 3, not 4.
    for (auto item = activeFoods.rbegin(); item != activeFoods.rend(); ++item) {
        if (*item) (*item)->DisposeFood();
    }
    activeFoods.clear();
    for (int slot = 0; slot < maxFood; ++slot) LayOut(slot);
    Announce(YarroMessageType::OnDataChange);
}

Routine WaterMachine::DisplayTick() {
    if (!tick) co_return;
    tick->object().SetActive(true);
    tick->Burst(12);
    while (tick && tick->Count() > 0) co_await NextFrame{};
    // Tested again because the effect may have gone during the wait.
    if (tick) tick->object().SetActive(false);
}

bool WaterMachine::CanCharacterHoldItem(int /*id*/) const {
    return character && character->CanHoldItem();
}

void WaterMachine::OnMachineSelect() {
    if (!TapAllowed()) return;
    const Ref<WaterMachine> self = this;
    // The guard looks at the hands only, so the clerk may walk to an empty station and get the
    // working bubble there.
    QueueGuardedWork([self](int item) { return self && self->CanCharacterHoldItem(item); });
}

void WaterMachine::Work() {
    if (smoke) smoke->SetActive(true);
    Start(ProcessWork());
}

Routine WaterMachine::ProcessWork() {
    isWorkDone = false;
    // Dropping dead handles first means that an empty list really is no stock, and that the front
    // item can be dereferenced below.
    std::erase_if(activeFoods, [](const Ref<Food>& item) { return !item; });
    if (activeFoods.empty()) {
        co_await FailFeedback(BubbleType::WORKING, 0, 1);
    } else if (CanCharacterHoldItem(0)) {
        Food& first = *activeFoods.front();
        activeFoods.erase(activeFoods.begin());
        character->TakeItem(first);
        state = MachineStates::Working;
        if (animationController) animationController->PlayAnimation("Work");
        // The full time is loaded on each take, even in the middle of a run: with a duration of 8
        // and 3 s left, it goes back to 8.
        timeRemain = workDuration;
    } else {
        co_await FailFeedback(BubbleType::FULLHAND, 0, 1);
    }
    isWorkDone = true;
}

void WaterManualMachine::OnEnable() {
    StartListening(LEVEL_MESSAGES);
    InitMachine();
}

void WaterManualMachine::OnDisable() {
    StopListening();
}

void WaterManualMachine::InitMachine() {
    if (SetUpStock() && smoke) smoke->SetActive(false);
}

void WaterManualMachine::Handle(const Message& message) {
    HandleCommon(message);
}

bool WaterManualMachine::CanProcessWork(int /*id*/) const {
    // With `maxFood` 3, stocks of 0 to 2 accept another item and 3 refuses.
    return int(activeFoods.size()) < maxFood;
}

void WaterManualMachine::OnSelectMachine() {
    if (!TapAllowed()) return;
    const Ref<WaterManualMachine> self = this;
    QueueGuardedWork([self](int item) { return self && self->CanProcessWork(item); });
}

void WaterManualMachine::Work() {
    Start(ProcessWork());
}

Routine WaterManualMachine::ProcessWork() {
    isWorkDone = false;
    if (!CanProcessWork(0)) {
        co_await FailFeedback(BubbleType::WORKING, itemId, 0.5f);
        // The early return needs its own reset, or the step would never be reported as done.
        isWorkDone = true;
        co_return;
    }
    if (smoke) smoke->SetActive(true);
    timeRemain = workDuration;
    // A duration of 0 skips the loop, and the item is laid out at once.
    while (timeRemain > 0) {
        co_await NextFrame{};
        if (character) character->PlayAnimation(AssistantCharacter::WORK, false);
        timeRemain -= Time::Delta();
        if (workClock) workClock->SetFillAmount(workDuration > 0 ? 1 - timeRemain / workDuration : 1, true);
    }
    if (workClock) workClock->HideClock();
    CompleteWork();
    isWorkDone = true;
}

void WaterManualMachine::CompleteWork() {
    if (!CanProcessWork(0)) return;
    if (timeRemain > 0 && character) character->PlayAnimation(CharacterBase::IDLE, false);
    if (smoke) smoke->SetActive(false);
    timeRemain = 0;
    // The stock size is the next free slot: with two items in slots 0 and 1, the new one goes to
    // slot 2.
    LayOut(int(activeFoods.size()));
}

void WaterManualMachine::OnTakingItem(AssistantCharacter& clerk) {
    if (activeFoods.empty()) return;
    // Taking the newest item keeps the filled slots contiguous from 0, which `CompleteWork` relies
    // on when it uses the stock size as a slot. Taking the oldest would free slot 0 while the next
    // item went to an occupied one.
    const Ref<Food> last = activeFoods.back();
    activeFoods.pop_back();
    if (last) clerk.TakeItem(*last);
}

}  // namespace corvessa
