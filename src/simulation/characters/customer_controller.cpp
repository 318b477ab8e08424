/*
 * Runs one guest's visit: queued steps move it, while a separate routine counts its patience over
 * three phases. A wait ends either when WaitRoutine runs out or when StopWaiting halts it and pays
 * out; both fire onWaitTimeOut at once and onCompletedAnimTimeOut after a pause. The two paths
 * share waitTimes and timeEslapse, which IsWaitDone also reads, so zeroed phases mean that no wait
 * is on. The end of the level uses this to cut a wait short before it sends the guest out.
 */
#include "simulation/characters/customer_controller.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "engine/motion/tween.h"
#include "engine/world/triggers.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/hotel_rules.h"
#include "simulation/items/hotel_items.h"
#include "simulation/level_host.h"
#include "simulation/stations/machine_base.h"

namespace corvessa {
namespace {

void Play(const AudioClip* clip) {
    if (const auto audio = AudioController::Find(); audio && clip) audio->PlaySfx(clip);
}

float Total(const std::array<float, 3>& phases) {
    return phases[0] + phases[1] + phases[2];
}

}  // namespace

void OneShot::Fire(CustomerController& guest) {
    // The list is emptied before the calls, so a callback may add another for the next firing
    // without disturbing this loop.
    for (auto& callback : std::exchange(callbacks_, {})) callback(guest);
}

Object* CustomerController::SkeletonTransform() const {
    return characterAnimator ? &characterAnimator->object() : nullptr;
}

void CustomerController::FaceRight(bool right) {
    if (Object* skeleton = SkeletonTransform()) skeleton->scale.x = right ? -1 : 1;
}

void CustomerController::PlayAnimation(std::string_view animName, bool /*isFlip*/) {
    if (!characterAnimator) return;
    if (animName == MAD || animName == LIKE || animName == LEAVE) {
        characterAnimator->Restart(animName);
    } else {
        characterAnimator->Play(animName);
    }
}

void CustomerController::OnEnable() {
    // Visit state is reset here because the same object can be enabled again after OnDisable has
    // handed it to the factory.
    state = CustomerState::Start;
    conditionWait = false;
    isHappy = isLike = true;
    roomCheckoutReward = preCheckInCompleted = 0;
    AllocateRing(commandLength);
    navAgent = object().Get<NavAgent>();
    clock = clockBack;
    if (coinTextObj && coinTextObj->object().parent()) coinTextObj->object().parent()->SetActive(false);
    ApplyCoinBoostLook();
    Start(PlayerLoop());
    Subscribe(*this, {YarroMessageType::OnGameEnd, YarroMessageType::OnGamePlay});
    if (auto* body = object().Get<Collider>()) {
        // Removing first keeps one handler per guest when the object is enabled repeatedly;
        // otherwise one entry would be announced several times.
        body->onTriggerEnter.Remove(*this);
        body->onTriggerEnter.Add(*this, [this](Collider& area) { OnTriggerEnter(area); });
    }
}

void CustomerController::OnFirstFrame() {
    if (happyStatus) happyStatus->SetActive(false);
}

void CustomerController::OnDisable() {
    if (const auto factory = CustomerFactory::Find()) factory->DisposeCustomer(*this);
    Unsubscribe(*this);
}

void CustomerController::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnGamePlay) {
        // Applied again when play begins, so a guest enabled earlier picks up the current coin
        // multiplier.
        ApplyCoinBoostLook();
    } else if (message.type == YarroMessageType::OnGameEnd) {
        // The ring is emptied first to make room for the two leaving steps. Dropping the running
        // step as well lets the executor start the walk out without waiting for that step to
        // complete.
        ClearCommands();
        activeCommand = nullptr;
        waitTimes = {0, 0, 0};
        SetCustomerActive(true);
        if (const auto factory = CustomerFactory::Find()) AddCommand(factory->GetMoveOutCommand());
        Add<DisposeCommand>();
    }
}

void CustomerController::ApplyCoinBoostLook() {
    const bool boosted = MachineBase::CoinMultiplier() > 1;
    if (coinBoost) coinBoost->SetActive(boosted);
    if (coinTextObj) coinTextObj->SetStyle(boosted ? coinTextMatBoost : coinTextMatNormal);
}

void CustomerController::OnUpdate() {
    // While a wait is on, the facing chosen by DoWait towards its target must stand, so velocity
    // turns the guest only outside a wait.
    if (!IsWaitDone() || !navAgent || !navAgent->HasPath()) return;
    // Close to the steering target the last facing is kept, as it is when the horizontal speed is
    // exactly 0.
    if (glm::distance(object().WorldPosition(), navAgent->SteeringTarget()) < 0.2f) return;
    const float vx = navAgent->velocity().x;
    if (vx > 0) FaceRight(true);
    if (vx < 0) FaceRight(false);
}

void CustomerController::OnTriggerEnter(Collider& area) {
    const std::string& tag = area.object().tag;
    const bool atDesk = (tag == CHECKIN_TAG && state == CustomerState::PreCheckIn) ||
                        (tag == CHECKOUT_TAG && state == CustomerState::PreCheckOut);
    if (!atDesk) return;
    const auto factory = CustomerFactory::Find();
    // Entering the area counts when patience is already running, or when the guest is at index 0
    // of its queue.
    if (!IsWaitDone() || (factory && factory->GetQueueIndex(object()) == 0)) {
        Announce(YarroMessageType::OnCustomerBecameFirst, {object().WorldPosition()});
    }
}

void CustomerController::DoWait(std::array<float, 3> phases) {
    waitTimes = phases;
    // Only the first phase grows: phases of 10, 5 and 5 with bonuses of 2 and 1 become 13, 5 and
    // 5, so the whole wait lasts 23 seconds.
    waitTimes[0] += float(rules::Help().greenTimePlus) + float(rules::Skin().greenTimeBonus);
    FaceRight(object().WorldPosition().x < target.x);
    UpdateHappyStatus(isHappy);
    waitRoutine = Start(WaitRoutine());
}

bool CustomerController::IsWaitDone() const {
    // With phases of 0, 0, 0 the total is 0 and the answer is true, which is how a guest without a
    // wait reads as done.
    return timeEslapse >= Total(waitTimes);
}

Routine CustomerController::WaitRoutine() {
    if (const auto factory = CustomerFactory::Find()) factory->AddCustomerToWaiting(*this);
    timeEslapse = 0;
    isWaiting = true;
    Play(bubbleUpClip);
    // lastLike starts opposite to isLike, so the first frame spent in the first phase refreshes
    // the happy icon.
    bool boredShown = false, lastLike = false;
    isLike = true;
    const LevelData* current = level::Current();
    // In the first two levels of the first hotel nobody runs out of patience.
    const bool endless = current && current->chapter == 1 && current->id <= 2;
    // The phases are read afresh every frame: the level's end sets them to zero, and the wait then runs out at once.
    const auto& [w0, w1, w2] = waitTimes;
    while (timeEslapse <= w0 + w1 + w2) {
        timeEslapse += Time::Delta();
        if (timeEslapse < w0) {
            // The fill restarts in each phase: with 10, 5 and 5, second 12 shows (12 - 10) / 5 =
            // 0.4 of phase 1. A phase of length 0 never passes its comparison, so its division is
            // not reached.
            if (clock) clock->SetFillAmount(timeEslapse / w0, 0);
        } else if (timeEslapse < w0 + w1) {
            isLike = false;
            if (clock) clock->SetFillAmount((timeEslapse - w0) / w1, 1);
        } else if (timeEslapse < w0 + w1 + w2) {
            isLike = false;
            if (!boredShown) {
                boredShown = true;
                PlayAnimation(BORED, false);
                Play(customerAngry);
            }
            // Holds the time one second before the end: with 10, 5 and 5 it stops at 19 and the
            // clock stays at 0.8. Zeroed phases still end the wait, because the loop condition
            // then fails.
            if (endless) timeEslapse = std::min(timeEslapse, w0 + w1 + w2 - 1);
            if (clock) clock->SetFillAmount((timeEslapse - w0 - w1) / w2, 2);
        }
        if (isLike != lastLike) {
            lastLike = isLike;
            UpdateHappyStatus(isHappy && isLike);
        }
        if (timeEslapse > w0 + w1 + w2) break;
        co_await NextFrame{};
    }
    Play(bubbleDownClip);
    // Each timeout raises one counter: guestOut in these three states, noServeCount in the others.
    const bool lostFromLine =
        state == CustomerState::Start || state == CustomerState::PreCheckIn || state == CustomerState::PreCheckOut;
    level::Add(lostFromLine ? &LevelCounters::guestOut : &LevelCounters::noServeCount);
    // isHappy carries over from wait to wait, so one that left the first phase costs it for the
    // rest of the visit, while isLike is restored after each wait.
    isHappy = isHappy && isLike;
    if (happyStatus) happyStatus->SetActive(false);
    if (clock) clock->HideClock();
    if (activeProp) activeProp->DisposeFood();
    activeProp = nullptr;
    onWaitTimeOut.Fire(*this);
    PlayAnimation(MAD, false);
    // The phases are still set during the pause, so with a total of 20 IsWaitDone compares 0 with
    // 20 and stays false until they are zeroed below.
    timeEslapse = 0;
    isWaiting = false;
    co_await Seconds{1.5};
    waitTimes = {0, 0, 0};
    onCompletedAnimTimeOut.Fire(*this);
    ChangeClockType(false);
    isLike = true;
}

Async CustomerController::StopWaiting(int delay) {
    // Stopped before anything else, so the timeout path cannot run during the delay and count a
    // served guest as lost.
    waitRoutine.Stop();
    isWaiting = false;
    Play(customerHappy);
    isHappy = isHappy && isLike;
    if (happyStatus) happyStatus->SetActive(false);
    if (isLike) {
        SpawnThankEffect();
        level::Add(&LevelCounters::likeGain);
        Start(SpawnTargetProp(1));
    }
    // Coins and the happy guest are settled at check-out, whereas a like can be earned at any
    // served wait.
    if (state == CustomerState::PreCheckOut) {
        if (isHappy) {
            level::Add(&LevelCounters::happyGain);
            SpawnHappyEffect();
            // A level whose goal is two happy guests shows the second prop too.
            const LevelData* current = level::Current();
            if (current && current->objective == 2) Start(SpawnTargetProp(2));
        }
        level::Add(&LevelCounters::coinGain, roomCheckoutReward);
        SpawnCoinEffect(roomCheckoutReward);
    }
    // Sent when service came in the last phase: with 10, 5 and 5, at second 16 but not at 14. It
    // has to precede the reset of timeEslapse.
    if (timeEslapse > waitTimes[0] + waitTimes[1]) Announce(YarroMessageType::OnProgressingMission, {6, 1});
    Announce(YarroMessageType::OnCompleteOrder, {clock ? clock->object().WorldPosition() : object().WorldPosition()});
    // Cleared before the callbacks fire, so steps they queue survive. The running step is kept
    // until the delay is over.
    ClearCommands();
    Play(successOrderClip);
    if (clock) clock->HideClock();
    if (activeProp) activeProp->DisposeFood();
    activeProp = nullptr;
    onWaitTimeOut.Fire(*this);
    timeEslapse = 0;
    co_await Milliseconds{double(delay)};
    activeCommand = nullptr;
    waitTimes = {0, 0, 0};
    onCompletedAnimTimeOut.Fire(*this);
    ChangeClockType(false);
    isLike = true;
}

void CustomerController::ChangeClockType(bool isFront) {
    // Only the back clock is hidden by the switch; both endings of a wait hide the current clock
    // themselves before they switch back.
    if (clock && clock == clockBack) clock->HideClock();
    clock = isFront ? clockFront : clockBack;
}

void CustomerController::SpawnProductById(int id) {
    // One prop at a time: further requests are ignored until the end of the wait disposes of it
    // and clears the reference.
    if (activeProp) return;
    const auto products = ProductFactory::Find();
    if (!products) return;
    Object& holder = clock ? clock->object() : object();
    activeProp = products->SpawnFoodById(id, holder);
    if (activeProp) PlaceOn(activeProp->object(), holder, holder.WorldPosition() + Vec2{0, -0.25f});
}

void CustomerController::SpawnEffect(const Template& effect, Vec2 at, float seconds) {
    if (!effect) return;
    DestroyAfter(InstantiateAt(at, effect), seconds);
}

void CustomerController::SpawnCoinEffect(int amount) {
    SpawnEffect(coinEffectTemplate, object().WorldPosition());
    Start(SpawnCoinNumber(amount));
    Start(SpawnTargetProp(0));
}

Routine CustomerController::SpawnCoinNumber(int amount) {
    // Announced before the label is checked, so the mission counts the coins even for a guest that
    // has no label.
    Announce(YarroMessageType::OnProgressingMission, {1, amount});
    Play(coinGainClip);
    if (!coinTextObj || !coinTextObj->object().parent()) co_return;
    Object& holder = *coinTextObj->object().parent();
    coinTextObj->SetText(fmt::format("+{}", amount));
    holder.SetWorldPosition(object().WorldPosition() + Vec2{0.5f, 1});
    holder.SetActive(true);
    tween::Move(holder, holder.WorldPosition() + Vec2{0, 1}, {.seconds = 1});
    co_await Seconds{0.5};
    holder.SetActive(false);
}

void CustomerController::SpawnHappyEffect() {
    Announce(YarroMessageType::OnProgressingMission, {3, 1});
    SpawnEffect(happyEffectTemplate, object().WorldPosition());
    Start(SpawnTargetProp(2));
}

void CustomerController::SpawnLikeEffect() {
    Announce(YarroMessageType::OnProgressingMission, {5, 1});
    SpawnEffect(likeEffectTemplate, object().WorldPosition());
    Start(SpawnTargetProp(1));
}

void CustomerController::SpawnThankEffect() {
    SpawnEffect(thankEffectTemplate, object().WorldPosition());
}

Routine CustomerController::SpawnTargetProp(int index) {
    // Everything it needs is taken now: the guest may be gone before the prop lands.
    if (index != level::ObjectiveId() || index < 0 || index > 3) co_return;
    LevelHost* host = level::Host();
    Object* icon = host ? host->ObjectiveIcon() : nullptr;
    const Template prop = targetProps[std::size_t(index)];
    if (!icon || !prop) co_return;
    const Ref<Object> iconRef = icon;
    const Template landing = clickEffectTemplate;
    const Vec2 origin = object().WorldPosition() + Vec2{0.5f, 2.25f};
    const Ref<Object> flying = &InstantiateAt(origin, prop);
    const double start = Time::Now();
    constexpr double FLIGHT = 0.5;
    while (Time::Now() - start < FLIGHT) {
        // Either object may be destroyed between frames, so both are checked before each move.
        if (!iconRef || !flying) co_return;
        const float t = float((Time::Now() - start) / FLIGHT);
        const Vec2 to = iconRef->WorldPosition();
        // Horizontal progress is squared and vertical progress is linear, which bends the path: at
        // t = 0.5 the prop has covered a quarter of the way across and half of the way up. The
        // icon's position is read each frame, so the prop follows an icon that moves.
        flying->SetWorldPosition({origin.x + (to.x - origin.x) * t * t, origin.y + (to.y - origin.y) * t});
        co_await NextFrame{};
    }
    if (flying) Destroy(*flying);
    if (!iconRef) co_return;
    if (landing) DestroyAfter(InstantiateAt(iconRef->WorldPosition(), landing), 1);
    if (auto* animator = iconRef->Get<Animator>()) {
        animator->Restart("Shake");
    } else {
        iconRef->scale = Vec2{1.25f};
        tween::Scale(*iconRef, Vec2{1}, {.seconds = 0.25f, .ease = Ease::OutBack});
    }
}

void CustomerController::UpdateHappyStatus(bool status) {
    if (!happyStatus) return;
    Object& icon = *happyStatus;
    if (status && level::ObjectiveId() == 2) {
        // An icon already showing is left alone, so repeated calls do not replay the pop.
        if (icon.activeSelf()) return;
        icon.SetActive(true);
        icon.scale = Vec2{0};
        tween::Scale(icon, Vec2{1.25f}, {.seconds = 0.15f, .ease = Ease::Out});
        tween::Scale(icon, Vec2{0.93f}, {.seconds = 0.2f, .delay = 0.15f, .ease = Ease::InOut});
        tween::Scale(icon, Vec2{1}, {.seconds = 0.15f, .delay = 0.3f, .ease = Ease::In});
    } else if (icon.activeSelf()) {
        tween::Scale(icon, Vec2{1.15f}, {.seconds = 0.1f, .ease = Ease::Out});
        // The icon is switched off only once it has shrunk to nothing, and the reference is
        // checked because it may be destroyed before then.
        tween::Scale(icon, Vec2{0}, {.seconds = 0.15f, .delay = 0.1f, .ease = Ease::In}).Then([ref = Ref(icon)] {
            if (ref) ref->SetActive(false);
        });
    }
}

Async CustomerController::GoInside(bool isInside, bool hasRestAnim) {
    // Without a rest animation the guest vanishes by hiding its skeleton; with one it stays
    // visible and changes animation instead.
    if (!hasRestAnim) {
        if (Object* skeleton = SkeletonTransform()) skeleton->SetActive(!isInside);
        co_return;
    }
    if (!isInside) {
        PlayAnimation(IDLE, false);
        co_return;
    }
    co_await Milliseconds{100};
    PlayAnimation(REST, false);
}

void CustomerController::SetCustomerActive(bool active) {
    if (navAgent) navAgent->SetEnabled(active);
    if (auto* body = object().Get<Collider>()) body->SetEnabled(active);
}

}  // namespace corvessa
