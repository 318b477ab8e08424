/*
 * Counts served orders into a meter and runs a timed buff when it is full. A completed order sends
 * a spark from OnCompleteOrder; Arrive counts it on landing and starts ActivateEnergyBuff when the
 * count reaches maxEnergyBuff. That routine drains the bar, while ActivateEffect plays the show
 * beside it in real time. The buff's state lies in the shared EnergyBuffValues(), which is reset
 * on creation and on disabling, and listeners are told of each change by a message sent after the
 * values are set.
 */
#include "flow/level/energy_buff_controller.h"

#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/config/level_data_controller.h"
#include "core/messages/message_manager.h"
#include "engine/motion/tween.h"
#include "engine/runtime/runtime.h"
#include "simulation/level_host.h"

namespace corvessa {
namespace {

// The camera's size is divided by this, so a size of 5 shrinks to about 4.88 and the picture grows
// a little.
constexpr float ZOOM = 1.025f;
constexpr float ZOOM_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float SHAKE_STEP = 0.05f;
// Multiplied by magnitude: with its default of 1.5 the camera strays at most 0.15 from its place
// on each axis.
constexpr float SHAKE_REACH = 0.1f;

}  // namespace

int EnergyBuffController::MeterSteps(const LevelData& level) {
    // One guest with a totalOrder of 3 and nothing else adds 3 + 2 = 5, which makes 1.5 and rounds
    // to 2 steps. A sum of 15 makes 4.5 and rounds to 4, as a half goes to the even side.
    int sum = 0;
    for (const CustomerData& guest : level.customers) {
        sum += guest.preOrder + guest.totalOrder + guest.postOrder + guest.preCheckIn + guest.preCheckOut + 2;
    }
    // In single precision, and to the even neighbour on a half, as the meter has always been sized.
    return int(std::nearbyint(float(sum) * 3.f / 10.f));
}

void EnergyBuffController::SetMaskWidth(float width) {
    maskWidth = width;
    if (energyBuffProgressMask) {
        // The width is turned into a share of the full width. Until OnFirstFrame has measured
        // that, it is 0, and the test avoids dividing by it.
        energyBuffProgressMask->fillAmount = originMaskWidth > 0 ? width / originMaskWidth : 0;
    }
}

void EnergyBuffController::OnCreate() {
    if (textEnergyAnimation) textEnergyAnimation->object().SetActive(false);
    if (fxEnergy) fxEnergy->object().SetActive(false);
    // The values are shared beyond this object, so each new meter starts them afresh.
    EnergyBuffValues() = {};
}

void EnergyBuffController::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnCompleteOrder, YarroMessageType::OnGamePause, YarroMessageType::OnGamePlay,
                      YarroMessageType::OnLoseGame, YarroMessageType::OnWinGame});
}

void EnergyBuffController::OnDisable() {
    Unsubscribe(*this);
    StopAllRoutines();
    // Worked out before the handle and the values are cleared below, as afterwards nothing would
    // tell that a buff was running. The message goes out only in that case.
    const bool cutShort = bool(energyBuffRoutine) || EnergyBuffValues().IsEnergyBuffActive;
    energyBuffRoutine = {};
    EnergyBuffValues() = {};
    if (cutShort) Announce(YarroMessageType::OnActivateEnergyBuff, {0});
}

void EnergyBuffController::OnFirstFrame() {
    if (energyBuffProgressMask) {
        // The size as laid out is the full bar, and later widths are shares of it, so it has to be
        // taken before the first spark lands.
        const Vec2 size = energyBuffProgressMask->object().box->rect().Size();
        originMaskWidth = size.x;
        originMaskHeight = size.y;
    }
    currentEnergyBuff = 0;
    InitEnergyBuffBar();
    mainCamera = Camera::Main();
}

void EnergyBuffController::OnUpdate() {
    // The meter follows the play screen each frame. Only the bar is switched, not this component's
    // own object, so the updates that bring it back keep coming.
    if (energyBuffBar && PlayState) energyBuffBar->SetActive(PlayState->activeSelf());
}

void EnergyBuffController::InitEnergyBuffBar() {
    if (energyBuffBarHighlight) energyBuffBarHighlight->SetActive(false);
    SetMaskWidth(0);
    const auto levels = LevelDataController::Find();
    // With no level the target is 0. Arrive compares after adding one, so the count cannot equal 0
    // and the buff does not start.
    maxEnergyBuff = levels && levels->currentLevel ? MeterSteps(*levels->currentLevel) : 0;
}

void EnergyBuffController::Handle(const Message& message) {
    switch (message.type) {
        case YarroMessageType::OnCompleteOrder:
            // An order message that carries no position is passed over and adds nothing to the
            // meter.
            if (const Vec2* at = message.Find<Vec2>()) OnCompleteOrder(*at);
            break;
        case YarroMessageType::OnWinGame:
        case YarroMessageType::OnLoseGame:
            // Only the glow is put out. A running buff still ends through its own loop or through
            // OnDisable.
            if (fxEnergy) fxEnergy->object().SetActive(false);
            break;
        default: break;
    }
}

void EnergyBuffController::OnCompleteOrder(Vec2 position) {
    // Orders served while the buff runs send no spark and so do not count towards the next one.
    if (energyBuffRoutine || !energyBuffProp || !energyBuffBarHighlight) return;
    Object& prop = InstantiateAt(position, energyBuffProp);
    const Ref<Object> flying = &prop;
    const Ref<EnergyBuffController> self = this;
    tween::Move(prop, energyBuffBarHighlight->WorldPosition(), {.seconds = FLIGHT_SECONDS, .ease = Ease::InStrong})
        .Then([self, flying] {
            // The spark or the meter may be destroyed during the flight, so both are tested on
            // landing.
            if (self && flying) self->Arrive(*flying);
        });
}

void EnergyBuffController::Arrive(Object& prop) {
    ++currentEnergyBuff;
    // With a full width of 200 and 10 steps, the third spark sets 200 * 3 / 10 = 60.
    SetMaskWidth(maxEnergyBuff > 0 ? originMaskWidth * float(currentEnergyBuff) / float(maxEnergyBuff) : 0);
    // Sparks already in flight when the buff starts still land and push the count past the target.
    // The test for equality keeps them from starting a second buff, and the routine sets the count
    // back to 0 at its end.
    if (currentEnergyBuff == maxEnergyBuff && running()) energyBuffRoutine = Start(ActivateEnergyBuff());
    Destroy(prop);
}

Routine EnergyBuffController::ActivateEnergyBuff() {
    // Started beside this routine and not awaited, so the show does not delay or lengthen the
    // buff.
    Start(ActivateEffect());
    EnergyBuff& values = EnergyBuffValues();
    // Both shared values are set before the message, so that listeners who read them on hearing it
    // see the buff as on.
    values.IsEnergyBuffActive = true;
    if (energyBuffBarHighlight) energyBuffBarHighlight->SetActive(true);
    values.EnergyBuff = 0;
    Announce(YarroMessageType::OnActivateEnergyBuff, {1});
    float timeLeft = BUFF_SECONDS;
    while (timeLeft > 0) {
        // The bar now works as a countdown: with 4 of the 10 seconds left it is 40% full. The time
        // left falls by game time, so the buff waits while the time scale is 0.
        SetMaskWidth(timeLeft * originMaskWidth / BUFF_SECONDS);
        timeLeft -= Time::Delta();
        co_await NextFrame{};
    }
    if (fxEnergy) {
        const Ref<Image> glow = fxEnergy;
        // The fade runs on real time by itself; the buff below ends at once without waiting for
        // it.
        tween::Value(*glow, 1, 0, {.seconds = FADE_SECONDS, .clock = TimeBase::Real}, [glow](double alpha) {
            glow->color = WHITE.WithAlpha(float(alpha));
        }).Then([glow] {
            if (glow) glow->object().SetActive(false);
        });
    }
    values.IsEnergyBuffActive = false;
    // An empty handle lets OnCompleteOrder send sparks again, so it is cleared along with the
    // count.
    energyBuffRoutine = {};
    currentEnergyBuff = 0;
    values.EnergyBuff = 1;
    if (energyBuffBarHighlight) energyBuffBarHighlight->SetActive(false);
    SetMaskWidth(0);
    Announce(YarroMessageType::OnActivateEnergyBuff, {0});
}

Routine EnergyBuffController::ActivateEffect() {
    if (const auto audio = AudioController::Find(); audio && energyBuffClip) audio->PlaySfx(energyBuffClip);
    const Ref<Camera> camera = mainCamera ? mainCamera : Ref<Camera>(Camera::Main());
    // The size is read once, before any zoom, and given to both ZoomTo calls. Reading it again for
    // the zoom back would start from the enlarged view and miss the old size.
    const float startingSize = camera ? camera->orthographicSize : Camera::DEFAULT_SIZE;
    if (fxEnergy) {
        fxEnergy->object().SetActive(true);
        const Ref<Image> glow = fxEnergy;
        tween::Value(*glow, 0, 1, {.seconds = ZOOM_SECONDS, .clock = TimeBase::Real},
                     [glow](double alpha) { glow->color = WHITE.WithAlpha(float(alpha)); });
    }
    ZoomTo(1, ZOOM, 0, startingSize);
    co_await RealSeconds{ZOOM_SECONDS};

    if (textEnergyAnimation) {
        textEnergyAnimation->object().SetActive(true);
        textEnergyAnimation->PlayAnimationDuplicatable("idle", false);
    }

    if (!camera) co_return;
    // Each jolt is measured from this place and not from the last jolt, so the camera cannot
    // drift, and it is put back here at the end.
    const Vec2 rest = camera->object().position;
    // With the default duration of 0.4 and steps of 0.05 there are about eight jolts.
    for (float elapsed = 0; elapsed < duration; elapsed += SHAKE_STEP) {
        // The camera can vanish during any of the waits, so it is tested again after each one.
        if (!camera) co_return;
        const float rx = Random().Float(-SHAKE_REACH, SHAKE_REACH), ry = Random().Float(-SHAKE_REACH, SHAKE_REACH);
        camera->object().position = rest + Vec2{rx * magnitude, ry * magnitude};
        co_await RealSeconds{SHAKE_STEP};
    }
    if (!camera) co_return;
    camera->object().position = rest;
    // The zoom back waits for another duration after the shake, then leads from the enlarged view
    // to the starting size.
    ZoomTo(ZOOM, 1, duration, startingSize);
}

void EnergyBuffController::ZoomTo(float from, float to, float delay, float startingSize) {
    const Ref<Camera> camera = mainCamera ? mainCamera : Ref<Camera>(Camera::Main());
    if (!camera) return;
    tween::Value(*this, from, to, {.seconds = ZOOM_SECONDS, .delay = delay, .clock = TimeBase::Real},
                 [camera, startingSize](double value) {
                     if (camera) camera->orthographicSize = startingSize / float(value);
                 });
}

EnergyBuffController* CreateEnergyBuffMeter(Object& playState) {
    const auto levels = LevelDataController::Find();
    // With no level data, or too few passed levels, no canvas is built at all.
    if (!levels || levels->GetCurrentTotalPassedLevel() < EnergyBuffController::LEVELS_BEFORE_METER) return nullptr;
    EnergyBuffController& meter = InstantiateAt(Vec2{0}, BuildEnergyBuffCanvas);
    // Handed over after the meter is made, so OnUpdate has to put up with an empty PlayState until
    // then.
    meter.PlayState = &playState;
    return &meter;
}

}  // namespace corvessa
