#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/config/level_data.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/label.h"
#include "engine/world/nav_agent.h"
#include "simulation/characters/character_base.h"
#include "simulation/characters/markers.h"

namespace corvessa {

class Collider;
class HotelProduct;

enum class CustomerState { Start, PreCheckIn, PreOrder, Ordering, AfterOrder, PreCheckOut, AfterCheckOut, Done };

class CustomerController;

/// Callbacks that run once, the next time it fires, and are then forgotten.
class OneShot {
public:
    using Callback = std::function<void(CustomerController&)>;

    void Add(Callback callback) { callbacks_.push_back(std::move(callback)); }
    /// In place of whatever was there.
    void Set(Callback callback) { callbacks_ = {std::move(callback)}; }
    void Fire(CustomerController& guest);
    bool Empty() const { return callbacks_.empty(); }

private:
    std::vector<Callback> callbacks_;
};

/// One hotel guest for one visit. It runs the steps that the factory, the stations and its room queue on it, keeps its
/// own patience clock while it stands in a line, and when it is served pays out, shows the effects and announces it.
class CustomerController : public CharacterBase {
public:
    static constexpr std::string_view TALK = "Talk", CALL = "Call", LEAVE = "Leave", BORED = "Bored", MAD = "Mad",
                                      LIKE = "Like", REST = "Rest";
    static constexpr std::string_view CHECKIN_TAG = "WaitPointIn", CHECKOUT_TAG = "WaitPointOut";

    CustomerData customerData;
    float timeEslapse = 0;
    /// Once the current wait has wholly ended: after the "Mad" pause of a timeout, or the delay of a service.
    OneShot onCompletedAnimTimeOut;
    /// The moment the current wait ends, either way.
    OneShot onWaitTimeOut;
    CustomerState state = CustomerState::Start;
    /// What it faces while it waits.
    Vec2 target{0};
    Ref<NavAgent> navAgent;
    int roomCheckoutReward = 0;
    int preCheckInCompleted = 0;
    bool isHappy = true, isLike = true;
    bool conditionWait = false;
    Ref<Animator> characterAnimator;
    Ref<RoundClockController> clockFront, clockBack;
    Ref<Object> happyStatus;
    Ref<Label> coinTextObj;
    Ref<Object> coinBoost;
    Template likeEffectTemplate, happyEffectTemplate, coinEffectTemplate, thankEffectTemplate, clickEffectTemplate;
    const AudioClip *bubbleUpClip = nullptr, *bubbleDownClip = nullptr, *successOrderClip = nullptr,
                    *coinGainClip = nullptr, *customerHappy = nullptr, *customerAngry = nullptr;
    TextStyle coinTextMatNormal, coinTextMatBoost;
    /// By objective id: coins, likes, happy guests, the right room.
    std::array<Template, 4> targetProps;
    std::array<float, 3> waitTimes{};
    Ref<RoundClockController> clock;
    RoutineHandle waitRoutine;
    Ref<HotelProduct> activeProp;

    /// Its skeleton, which is mirrored to face right.
    Object* SkeletonTransform() const;
    bool IsWaiting() const { return isWaiting; }

    void PlayAnimation(std::string_view animName, bool isFlip) override;

    void DoWait(std::array<float, 3> phases);
    bool IsWaitDone() const;
    Async StopWaiting(int delay);
    void ChangeClockType(bool isFront);
    void SpawnProductById(int id);

    void SpawnCoinEffect(int amount);
    void SpawnHappyEffect();
    void SpawnLikeEffect();
    void SpawnThankEffect();
    /// A flight of objective prop `index` to the objective icon, for whoever runs it.
    Routine SpawnTargetProp(int index);
    void UpdateHappyStatus(bool status);
    Async GoInside(bool isInside, bool hasRestAnim);
    void SetCustomerActive(bool active);

    /// A three-phase wait queued for this guest by a station.
    static std::array<float, 3> Phases(float green, float yellow, float red) { return {green, yellow, red}; }

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void Handle(const Message& message) override;

private:
    Routine WaitRoutine();
    Routine SpawnCoinNumber(int amount);
    void SpawnEffect(const Template& effect, Vec2 at, float seconds = 2);
    void ApplyCoinBoostLook();
    void FaceRight(bool right);
    void OnTriggerEnter(Collider& area);

    bool isWaiting = false;
    TweenHandle happyTween;
};

}  // namespace corvessa
