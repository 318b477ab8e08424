#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "engine/motion/animator.h"
#include "engine/runtime/scenes.h"
#include "engine/world/nav_agent.h"
#include "simulation/characters/character_base.h"

namespace corvessa {

class Food;
class Rig;

enum class BubbleType { FULLHAND, WORKING, MISSING, NOROOM };

/// The clerk whom the player directs. Each tap on a station or a room queues a walk and a work step; it carries up to
/// two items, shows a bubble when a tap cannot be carried out, and greets guests at the desk. Its speed follows the
/// boosts, the energy buff, the losing-streak help and its skin.
class AssistantCharacter : public CharacterBase {
public:
    static constexpr std::string_view WIN = "Win";
    static constexpr std::string_view LOSE = "Lose";
    static constexpr std::string_view WORK = "Work";
    static constexpr std::string_view FAIL = "Fail";
    static constexpr std::string_view GREET = "Greet";

    const AudioClip *workClip = nullptr, *errorHandClip = nullptr, *cleanClip = nullptr;
    std::array<Ref<Food>, 2> handItems;
    Event<> OnTakeFood, OnRemoveFood;
    /// Left, then right.
    std::array<Ref<Object>, 2> hands;
    Ref<Animator> characterAnimator;
    /// 0 for a full hand and no room, 1 for a busy station.
    std::vector<Template> bubbleObject;
    Ref<Object> bubble;
    Ref<Object> fxBoostSpeed, fxEnergySpeed;
    /// How long a greeting is protected from other animations.
    float greetAnimation = 1.2f;
    /// The skin names of the rig, by skin id.
    std::vector<std::string> skins;
    Ref<Object> skeletonTransform;
    Ref<NavAgent> navAgent;
    float moveSpeedBase = 4;
    double greetTimeStamp = -1000;
    bool shouldWarp = true;

    bool CanAddCommand() const override;
    void AddCommand(std::shared_ptr<Command> command) override;
    std::shared_ptr<Command> PopCommand() override;
    void PlayAnimation(std::string_view animName, bool isFlip) override;

    bool CanHoldItem() const;
    void TakeItem(Food& item);
    bool HaveItem(int item) const;
    void RemoveItem(int item);
    void ThrowItem(int index);
    void ShowItems();
    void HideItems();
    void ResetHandsAnimation();

    Async ThrowBubble(BubbleType type, int itemId);
    static int BoostMultiplier();
    void InitStat();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void Handle(const Message& message) override;

private:
    void Renumber(bool popping);
    void SetSpeed();

    RoutineHandle executor;
    /// The agent's own speed, before any bonus.
    float configuredSpeed = 0;
};

/// One hand of the clerk, as a slot on the play screen: shows what the hand holds, and throws it away when tapped.
class HandItemSlot : public Component {
public:
    int itemIndex = 0;
    Ref<AssistantCharacter> assistant;
    Ref<Food> activeFood;
    /// Shown while the hand holds something.
    Ref<Object> spriteRenderer;

    void OnTakeItem();
    void OnRemoveItem();
    void OnClickThrowItem();

    void OnFirstFrame() override;
    void OnDestroy() override;
};

/// Pins a screen element to one of the hand slots, where it stands when the element starts.
class RightHandSlotTrack : public Component {
public:
    Ref<Object> target;
    /// The name of the hand slot to follow when `target` is unset.
    std::string targetName;

    void OnFirstFrame() override;
};

}  // namespace corvessa
