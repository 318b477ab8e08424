/*
 * Runs a guest room through its cycle of `Idle`, `Occupied` and `Dirt`, the state deciding what a
 * tap and the clerk's work mean. A tap on an idle room checks the active guest in; `DoOrders` then
 * has `IterateOrders` await one `Order` after another, and once the guest has left the room dirty,
 * the clerk's cleaning makes it idle again. `Order` and `ProcessOrderWork` are separate routines
 * that meet in `currentActiveOrder`, `timeEslapse`, `ordersRecord` and the guest's `isLike` and
 * `isHappy`. A guest can disappear during a wait, so the routines test their reference again
 * afterwards.
 */
#include "simulation/stations/rest_room.h"

#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/config/hotel_data_controller.h"
#include "core/messages/message_manager.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/hotel_rules.h"
#include "simulation/items/hotel_items.h"
#include "simulation/level_host.h"

namespace corvessa {
namespace {

void Play(const AudioClip* clip, bool loop = false, float seconds = 0) {
    if (const auto audio = AudioController::Find(); audio && clip) audio->PlaySfx(clip, loop, seconds);
}

// Null without a hotel controller; the callers here then count the reward or waiting time from the
// table as 0.
const RoomData* RoomOf(int id) {
    const auto hotels = HotelDataController::Find();
    return hotels ? hotels->GetRoomDataById(id) : nullptr;
}

}  // namespace

void RestRoom::OnEnable() {
    StartListening(LEVEL_MESSAGES);
    InitMachine();
}

void RestRoom::OnDisable() {
    StopListening();
    StopAllRoutines();
}

void RestRoom::InitMachine() {
    state = RoomState::Idle;
    if (fxRoom) fxRoom->object().SetActive(false);
    if (arrowEffect) arrowEffect->SetActive(false);
    CloseDoor(false);
    if (trash) trash->SetActive(false);
}

void RestRoom::Handle(const Message& message) {
    switch (message.type) {
        case YarroMessageType::OnGameStart:
            workDurationBase = rules::WorkTime(cleanRoomId);
            // The note is only read here; `DelayUpgradeEffect` clears it after its first wait.
            if (BurstNoted()) Start(DelayUpgradeEffect());
            break;
        case YarroMessageType::OnGameEnd:
            // Stopped routines never reach their own clean-up, so the clocks, the order's prop and
            // the cleaning effect are removed by hand below.
            StopAllRoutines();
            if (clock) clock->HideClock();
            if (workClock) workClock->HideClock();
            if (activeProp) activeProp->DisposeFood();
            activeProp = nullptr;
            if (activeEffect) Destroy(*activeEffect);
            break;
        case YarroMessageType::OnGamePlay:
            isPlaying = true;
            RecomputeWorkDuration();
            break;
        case YarroMessageType::OnGamePause: isPlaying = false; break;
        // No countdown needs clearing here: the cleaning loop compares against `workDuration` in
        // every pass, so a shorter time takes effect while it runs.
        case YarroMessageType::OnActivateEnergyBuff: RecomputeWorkDuration(); break;
        default: break;
    }
}

void RestRoom::OnSelectRoom() {
    if (!isPlaying) return;
    switch (state) {
        case RoomState::Idle: {
            const auto factory = CustomerFactory::Find();
            if (CustomerController* guest = factory ? factory->ActiveCustomer() : nullptr) {
                Start(CustomerTakeRoom(guest));
            }
            break;
        }
        case RoomState::Occupied: {
            // Between orders `currentActiveOrder` is -1, so a tap then sends nobody.
            if (currentActiveOrder <= 0 || !character || !character->CanAddCommand()) break;
            const float x = object().WorldPosition().x;
            // The clerk stops 0.9 to the side of the target that faces x = 0. For a room at x = 3
            // the target's x is lowered by 0.9, for one at x = -3 it is raised by 0.9, and at
            // exactly 0 it stays.
            const float side = x > 0 ? 1.f : (x < 0 ? -1.f : 0.f);
            const Ref<RestRoom> self = this;
            // The order wanted at the time of the tap is the payload the walk's precheck gets;
            // `ProcessOrderWork` checks again against the order open on arrival.
            QueueGuardedWork([self](int item) { return self && self->AssistantHaveItem(item); }, currentActiveOrder,
                             TargetPoint() - Vec2{0.9f * side, 0});
            break;
        }
        case RoomState::Dirt: {
            if (!character || !character->CanAddCommand()) break;
            const Ref<RestRoom> self = this;
            QueueGuardedWork([self](int item) { return self && self->AssistantHaveItem(item); }, cleanItemId);
            break;
        }
    }
}

Routine RestRoom::CustomerTakeRoom(Ref<CustomerController> customer) {
    Play(takeRoomClip);
    const auto factory = CustomerFactory::Find();
    if (factory) factory->SetRoomFocusEffect(false);
    // Set before the first wait, so another tap on the room can't check in a second guest.
    state = RoomState::Occupied;
    CloseDoor(true);
    const RoomData* room = RoomOf(id);
    const int level = rules::ItemLevel(id);
    const int reward = room ? EffectAt(room->checkInRewards, level) * CoinMultiplier() : 0;
    level::Add(&LevelCounters::coinGain, reward);
    // The room the guest asked for counts as served and reports to the mission; any other free
    // room still takes the guest and pays the same check-in reward.
    if (id == customer->customerData.roomId) {
        level::Add(&LevelCounters::servedGain);
        Start(customer->SpawnTargetProp(3));
        Announce(YarroMessageType::OnProgressingMission, {4, 1});
    }
    Start(customer->SpawnTargetProp(0));
    customer->SpawnCoinEffect(reward);
    customer->StopWaiting(0);
    Announce(YarroMessageType::OnCustomerCheckin, {customer->object().WorldPosition()});
    co_await Milliseconds{150};
    if (!customer) co_return;
    if (customer->customerData.preOrder <= 0 || !factory || !factory->PreOrderMachine) {
        customer->state = CustomerState::Ordering;
    } else {
        // The pre-order station gets the guest first, and this routine then polls each frame until
        // the guest's state is `Ordering`. The walk to the room is queued only after that, so a
        // station that never sets this state would hold the guest back for good.
        customer->state = CustomerState::PreOrder;
        factory->PreOrderMachine->TakeCustomer(*customer);
        while (customer && customer->state != CustomerState::Ordering) co_await NextFrame{};
        if (!customer) co_return;
    }
    customer->Add<MoveCommand>(TargetPoint(), Ref<CommandIndexTag>{});
    customer->Add<OrderCommand>(*this);
}

// `currentCustomer` must already be set; without it no order routine starts.
void RestRoom::DoOrders() {
    if (!currentCustomer) return;
    currentCustomer->SetCustomerActive(false);
    if (Object* skeleton = currentCustomer->SkeletonTransform()) {
        skeleton->scale.x = object().WorldPosition().x < 0 && !hasRestAnim ? -1 : 1;
    }
    Start(IterateOrders());
}

Routine RestRoom::IterateOrders() {
    const Ref<CustomerController> guest = currentCustomer;
    if (!guest) co_return;
    // One flag per order, all false: three orders give {false, false, false}. `ProcessOrderWork`
    // sets the flag of a served order and `Order` reads it at the end. A negative total is treated
    // as 0, since it would otherwise become a huge size.
    ordersRecord.assign(std::size_t(std::max(guest->customerData.totalOrder, 0)), false);
    guest->GoInside(true, hasRestAnim);
    CloseDoor(true);
    if (rules::PassedLevels() >= 1) co_await Seconds{1};
    for (int index = 0; index < guest->customerData.totalOrder; ++index) {
        currentOrderIndex = index;
        co_await Order();
        if (!guest) co_return;
    }
    SpawnEffect(sleepEffectTemplate, object().WorldPosition() + Vec2{0, 0.75f}, 3);
    co_await Seconds{3};
    if (!guest) co_return;
    guest->GoInside(false, hasRestAnim);
    guest->SetCustomerActive(true);
    const RoomData* room = RoomOf(id);
    // Only stored on the guest here; the level's coins don't change at this point.
    guest->roomCheckoutReward = room ? EffectAt(room->checkoutReward, rules::ItemLevel(id)) * CoinMultiplier() : 0;
    CloseDoor(false);
    // Leaving `Occupied` before the guest is passed on means that taps now ask for cleaning, not
    // for an order.
    MakeRoomDirty();
    const auto factory = CustomerFactory::Find();
    if (guest->customerData.preCheckOut <= 0 || !factory || !factory->AfterOrderMachine) {
        guest->state = CustomerState::PreCheckOut;
        if (factory) factory->TakeCustomer(*guest);
    } else {
        guest->state = CustomerState::AfterOrder;
        factory->AfterOrderMachine->TakeCustomer(*guest);
    }
    currentCustomer = nullptr;
}

// The room level's waiting time plus two bonuses, in seconds: 10 from the table, 2 from help and 1
// from the skin give 13.
float RestRoom::Green() const {
    const RoomData* room = RoomOf(id);
    const int wait = room ? EffectAt(room->ordersWaitTime, rules::ItemLevel(id)) : 0;
    return float(wait + rules::Help().greenTimePlus + rules::Skin().greenTimeBonus);
}

Routine RestRoom::Order() {
    const Ref<CustomerController> guest = currentCustomer;
    // The phases run one after another on the single clock `timeEslapse`. With a green time of 10
    // they cover 0 to 10, 10 to 17 and 17 to 21 seconds. `SetWaitingRed` and `ProcessOrderWork`
    // steer the wait from outside by moving `timeEslapse`.
    waitTimes = {Green(), 7, 4};
    timeEslapse = 0;
    currentActiveOrder = -1;
    co_await Seconds{1};
    const auto orders = OrderFactory::Find();
    while (!orders || !orders->CanGetOrder()) co_await NextFrame{};
    if (!guest) co_return;
    currentActiveOrder = orders->GetOrderData();
    if (const auto products = ProductFactory::Find(); products && clock) {
        activeProp = products->SpawnFoodById(currentActiveOrder, clock->object());
        if (activeProp)
            PlaceOn(activeProp->object(), clock->object(), clock->object().WorldPosition() + Vec2{0, -0.25f});
    }
    guest->GoInside(false, hasRestAnim);
    guest->PlayAnimation(CustomerController::CALL, false);
    CloseDoor(false);
    Play(guest->bubbleUpClip);
    guest->isLike = true;
    if (const auto bus = MessageManager::Instance()) {
        bus->SendMessageWithDelay({YarroMessageType::OnCustomerOrder, {std::vector<int>{currentActiveOrder}}}, 0.5f);
    }
    boredShown = false;
    // Starts as the opposite of `isLike`, so the first green frame already refreshes the happy
    // status; later refreshes come only when `isLike` changes.
    bool lastLike = false;
    const float w0 = waitTimes[0];
    while (true) {
        co_await NextFrame{};
        if (!guest) co_return;
        timeEslapse += Time::Delta();
        if (timeEslapse < w0) {
            if (clock) clock->SetFillAmount(timeEslapse / w0, 0);
        } else if (timeEslapse < w0 + 7) {
            guest->isLike = false;
            if (clock) clock->SetFillAmount((timeEslapse - w0) / 7, 1);
        } else if (timeEslapse < w0 + 11) {
            guest->isLike = false;
            // The third phase lasts many frames, and the flag keeps the bored animation and the
            // angry sound to one start per order.
            if (!boredShown) {
                boredShown = true;
                guest->PlayAnimation(CustomerController::BORED, false);
                Play(guest->customerAngry);
            }
            if (clock) clock->SetFillAmount((timeEslapse - w0 - 7) / 4, 2);
        }
        if (guest->isLike != lastLike) {
            lastLike = guest->isLike;
            guest->UpdateHappyStatus(guest->isHappy && guest->isLike);
        }
        // The exit for served and unserved orders alike. Serving sets the time to exactly this
        // limit, so the next frame that adds any time passes it.
        if (timeEslapse > w0 + 11) break;
    }
    // An unserved guest arrives here with `isLike` false and loses `isHappy` for the rest of the
    // stay. After serving, `ProcessOrderWork` has already merged the two and reset `isLike` to
    // true, so this changes nothing.
    guest->isHappy = guest->isHappy && guest->isLike;
    guest->isLike = true;
    guest->UpdateHappyStatus(false);
    Play(guest->bubbleDownClip);
    if (activeProp) activeProp->DisposeFood();
    activeProp = nullptr;
    if (clock) clock->HideClock();
    currentActiveOrder = -1;
    // A served order pauses for 1 s; a missed one is counted, shows the guest mad and takes 0.66 +
    // 1 = 1.66 s before the door closes again.
    if (ordersRecord.at(std::size_t(currentOrderIndex))) {
        co_await Seconds{1};
    } else {
        level::Add(&LevelCounters::noServeCount);
        guest->PlayAnimation(CustomerController::MAD, false);
        co_await Seconds{0.66};
        co_await Seconds{1};
    }
    if (!guest) co_return;
    guest->GoInside(true, hasRestAnim);
    CloseDoor(true);
}

void RestRoom::Work() {
    isWorkDone = false;
    // The state is read on arrival, not at the tap: a clerk sent with an order to a room that has
    // since turned dirty is put to cleaning. An idle room has no work, so the step is released at
    // once.
    switch (state) {
        case RoomState::Occupied: Start(ProcessOrderWork()); break;
        case RoomState::Dirt: Start(ProcessCleanUpWork()); break;
        case RoomState::Idle: isWorkDone = true; break;
    }
}

bool RestRoom::AssistantHaveItem(int itemId) const {
    return character && character->HaveItem(itemId);
}

Routine RestRoom::ProcessOrderWork() {
    isWorkDone = false;
    const Ref<CustomerController> guest = currentCustomer;
    // The order may have run out during the walk, or the clerk may no longer hold the item. The
    // failing path must set `isWorkDone` as well, or the clerk's work step would go on waiting.
    if (currentActiveOrder <= 0 || !guest || !AssistantHaveItem(currentActiveOrder)) {
        co_await FailFeedback(BubbleType::MISSING, currentActiveOrder, 0.5f);
        isWorkDone = true;
        co_return;
    }
    Play(character->workClip);
    const int served = currentActiveOrder;
    const auto products = ProductFactory::Find();
    const int value = products ? products->GetFoodReward(served) : 0;
    level::Add(&LevelCounters::coinGain, value);
    guest->SpawnCoinEffect(value);
    Start(guest->SpawnTargetProp(0));
    Play(guest->customerHappy);
    character->RemoveItem(served);
    if (currentOrderIndex < int(ordersRecord.size())) ordersRecord[std::size_t(currentOrderIndex)] = true;
    if (const auto foods = FoodFactory::Find()) {
        const FoodType kind = foods->GetFoodType(served);
        if (kind == FoodType::Food) Announce(YarroMessageType::OnProgressingMission, {12, 1});
        if (kind == FoodType::Drink) Announce(YarroMessageType::OnProgressingMission, {13, 1});
    }
    const float w0 = waitTimes[0];
    // The food's value is paid whatever the phase; the time decides only the extras. With a green
    // time of 10, serving at 8 s earns a like, at 15 s nothing more, and at 18 s a mission report.
    if (timeEslapse <= w0) {
        level::Add(&LevelCounters::likeGain);
        guest->SpawnLikeEffect();
        guest->PlayAnimation(CustomerController::LIKE, false);
        Start(guest->SpawnTargetProp(1));
    } else if (timeEslapse > w0 + 7) {
        Announce(YarroMessageType::OnProgressingMission, {6, 1});
    }
    Announce(YarroMessageType::OnCompleteOrder, {clock ? clock->object().WorldPosition() : object().WorldPosition()});
    // Merged before `isLike` is reset, so a guest served after the green phase stays unhappy even
    // though the next order starts with a fresh like.
    guest->isHappy = guest->isHappy && guest->isLike;
    guest->isLike = true;
    // Ends the wait in `Order`, which then removes the prop and the clock. It must come after the
    // phase test above, which still needs the real waiting time.
    timeEslapse = w0 + 7 + 4;
    isWorkDone = true;
}

Routine RestRoom::ProcessCleanUpWork() {
    isWorkDone = false;
    if (!AssistantHaveItem(cleanItemId)) {
        co_await FailFeedback(BubbleType::MISSING, cleanItemId, 0.5f);
        isWorkDone = true;
        co_return;
    }
    Play(character->cleanClip, true, workDuration);
    character->RemoveItem(cleanItemId);
    // The held items stay hidden until `ShowItems` at the end of the cleaning.
    character->HideItems();
    if (cleanEffectTemplate)
        activeEffect = &InstantiateAt(object().WorldPosition() + Vec2{0, 0.75f}, cleanEffectTemplate);
    workTimeEslapse = 0;
    while (workTimeEslapse < workDuration) {
        co_await NextFrame{};
        if (character) character->PlayAnimation(AssistantCharacter::WORK, false);
        workTimeEslapse += Time::Delta();
        // The energy buff can bring `workDuration` to 0 while this loop waits for a frame, so the
        // division is guarded and the clock shows full.
        if (workClock) workClock->SetFillAmount(workDuration > 0 ? workTimeEslapse / workDuration : 1, true);
    }
    if (workClock) workClock->HideClock();
    if (activeEffect) Destroy(*activeEffect);
    state = RoomState::Idle;
    if (trash) trash->SetActive(false);
    if (character) character->ShowItems();
    SpawnEffect(tidyEffectTemplate, object().WorldPosition() + Vec2{0, 0.75f}, 2);
    isWorkDone = true;
}

// Acts only on a dirty room; an open order is not cut short. Raising `workTimeEslapse` to the full
// duration lets a running cleaning loop end at its next check.
void RestRoom::CompleteWork() {
    if (state != RoomState::Dirt) return;
    state = RoomState::Idle;
    workTimeEslapse = workDuration;
    if (trash) trash->SetActive(false);
    SpawnEffect(tidyEffectTemplate, TargetPoint() + Vec2{0, 0.75f}, 2);
}

void RestRoom::MakeRoomDirty() {
    state = RoomState::Dirt;
    if (trash) trash->SetActive(true);
}

void RestRoom::CloseDoor(bool isClosing) {
    if (doorKnob) {
        doorKnob->SetActive(isClosing);
        // The knob is switched on before its animation restarts, and opening the door plays none.
        if (auto* animator = doorKnob->Get<Animator>(); animator && isClosing) animator->Restart("On");
    }
    if (door) door->SetActive(isClosing);
}

void RestRoom::ShowFocusEffect(bool visibility) {
    if (fxRoom) {
        // Colour 0 marks a room that can take a guest, colour 1 one that is occupied or dirty. The
        // arrow below follows the same split and appears only over an idle room.
        if (visibility) fxRoom->color = fxRoomColors[state == RoomState::Idle ? 0 : 1];
        fxRoom->object().SetActive(visibility);
    }
    if (arrowEffect) arrowEffect->SetActive(visibility && state == RoomState::Idle);
}

// Jumps to the start of the last phase: with phases of 10, 7 and 4 seconds the time becomes 17,
// which leaves the guest 4 more seconds.
void RestRoom::SetWaitingRed() {
    timeEslapse = waitTimes[0] + waitTimes[1];
}

void RestRoom::SpawnEffect(const Template& effect, Vec2 at, float seconds) {
    if (effect) DestroyAfter(InstantiateAt(at, effect), seconds);
}

}  // namespace corvessa
