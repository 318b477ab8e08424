#pragma once

#include "core/animation_controllers.h"
#include "core/messages/message.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/image.h"

namespace corvessa {

/// The energy meter of a level. Every served order sends a spark to it; once it is full, for 10 s of game time every
/// station works at once and the clerk runs at double speed, which the hotel reads from `EnergyBuffValues()` and hears
/// of through `OnActivateEnergyBuff`. The start is shown by a zoom, a shake, a glow and a caption. Only players with
/// four or more passed levels have one (`CreateEnergyBuffMeter`).
class EnergyBuffController : public Component, public IMessageHandle {
public:
    static constexpr float BUFF_SECONDS = 10;
    static constexpr int LEVELS_BEFORE_METER = 4;

    /// The meter's filling; its width, `MaskWidth()`, shows how full it is.
    Ref<Image> energyBuffProgressMask;
    /// Shown while the buff runs; where the sparks fly to.
    Ref<Object> energyBuffBarHighlight;
    /// The spark, made in the world where an order was served.
    Template energyBuffProp;
    /// The whole meter, shown only while the play screen is.
    Ref<Object> energyBuffBar;
    /// How long the camera shakes, and how far.
    float duration = 0.4f;
    float magnitude = 1.5f;
    const AudioClip* energyBuffClip = nullptr;
    /// The full-screen glow.
    Ref<Image> fxEnergy;
    /// The caption, whose animation "idle" announces the buff.
    Ref<UiSkeletonAnimationController> textEnergyAnimation;
    float originMaskWidth = 0, originMaskHeight = 0;
    int maxEnergyBuff = 0;
    int currentEnergyBuff = 0;
    Ref<Camera> mainCamera;
    /// Set while the buff runs.
    RoutineHandle energyBuffRoutine;
    /// The play screen's object, whose being switched on shows the meter.
    Ref<Object> PlayState;

    /// Steps to fill the meter for a level: three tenths of every guest's orders and visits, two more a guest, rounded
    /// half to even.
    static int MeterSteps(const LevelData& level);

    float MaskWidth() const { return maskWidth; }
    void SetMaskWidth(float width);

    /// One served order at that place in the world.
    void OnCompleteOrder(Vec2 position);
    void InitEnergyBuffBar();
    Routine ActivateEnergyBuff();
    Routine ActivateEffect();

    void Handle(const Message& message) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    /// A buff cut short ends here, so that the next level's stations work at their normal times.
    void OnDisable() override;

private:
    void Arrive(Object& prop);
    void ZoomTo(float from, float to, float delay, float startingSize);

    float maskWidth = 0;
};

/// The meter, the glow and the caption on a canvas of their own.
EnergyBuffController& BuildEnergyBuffCanvas(Object& parent);
/// What the play screen does at its first frame: for a player with four or more passed levels, makes the meter at the
/// world's origin and hands it the play screen. Null for the others.
EnergyBuffController* CreateEnergyBuffMeter(Object& playState);

}  // namespace corvessa
