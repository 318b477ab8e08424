/*
 * Runs the player's clerk: a ring of queued commands with numbered tags, two hands of food,
 * movement speed and warning bubbles. Messages drive its life: the game's start launches
 * `PlayerLoop`, and its end empties the queue and stops the loop. Taking, removing or throwing
 * food updates `handItems` and then raises an event, on which the `HandItemSlot` widgets on the
 * screen copy or clear their own picture of that hand. Index 0 is the left hand and 1 the right
 * throughout, so hands, items and slots must keep the same order.
 */
#include "simulation/characters/assistant_character.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/audio/audio_controller.h"
#include "core/config/boost_type.h"
#include "core/config/level_data.h"
#include "core/config/skin_data_controller.h"
#include "core/lookup.h"
#include "core/messages/message_manager.h"
#include "engine/motion/rig.h"
#include "simulation/characters/markers.h"
#include "simulation/hotel_rules.h"
#include "simulation/items/hotel_items.h"
#include "simulation/level_host.h"

namespace corvessa {

bool AssistantCharacter::CanAddCommand() const {
    const int n = RingLength();
    // Asks for two free slots in a row, so callers that check first stop one short of a full ring.
    // With 4 slots and 3 queued, `lastIndex` is 3 and the slot after it, 0, is taken: no more are
    // accepted.
    return n > 0 && !commands[std::size_t(lastIndex)] && !commands[std::size_t((lastIndex + 1) % n)];
}

void AssistantCharacter::AddCommand(std::shared_ptr<Command> command) {
    // A command that finds its slot taken is dropped without notice, so `CanAddCommand` should be
    // asked first.
    if (commands.empty() || commands[std::size_t(lastIndex)]) return;
    commands[std::size_t(lastIndex)] = std::move(command);
    Renumber(false);
    lastIndex = (lastIndex + 1) % RingLength();
}

std::shared_ptr<Command> AssistantCharacter::PopCommand() {
    if (!CanPopCommand()) return nullptr;
    // Has to run while the command is still in the ring: it is then numbered 1, as the step about
    // to begin, and the tag of the step being left is hidden.
    Renumber(true);
    auto command = std::exchange(commands[std::size_t(firstIndex)], nullptr);
    firstIndex = (firstIndex + 1) % RingLength();
    return command;
}

void AssistantCharacter::Renumber(bool popping) {
    const int n = RingLength();
    // Counts from the oldest command and wraps: with 4 slots and `firstIndex` 3, the order is 3,
    // 0, 1, 2.
    const auto queued = [&](int i) -> Command* { return commands[std::size_t((firstIndex + i) % n)].get(); };
    // The resets form a pass of their own, so that resetting a later step cannot wipe a number
    // just given when two steps share a tag.
    for (int i = 0; i < n; ++i) {
        if (Command* step = queued(i); step && step->tag) step->tag->ResetTag();
    }
    int number = 1;
    if (activeCommand && activeCommand->tag) {
        if (popping) {
            activeCommand->tag->HideTag();
        } else {
            // Outside a pop the active step keeps number 1 and the queue goes on from 2. Steps
            // without a tag use up no number.
            activeCommand->tag->ShowTag(number++);
        }
    }
    for (int i = 0; i < n; ++i) {
        if (Command* step = queued(i); step && step->tag) step->tag->ShowTag(number++);
    }
}

void AssistantCharacter::PlayAnimation(std::string_view animName, bool isFlip) {
    if (object().tag == "Clerk") {
        // For `greetAnimation` seconds after a greeting the clerk ignores other animations, a
        // second greeting and the flip included. Running gets through, so that walking off is not
        // held up.
        if (Time::Now() - greetTimeStamp < greetAnimation && animName != RUN) return;
        if (animName == GREET) greetTimeStamp = Time::Now();
    }
    if (skeletonTransform) skeletonTransform->scale.x = isFlip ? -1 : 1;
    if (!characterAnimator) return;
    if (animName == FAIL || animName == GREET) {
        characterAnimator->Restart(animName);
    } else {
        characterAnimator->Play(animName);
    }
}

bool AssistantCharacter::CanHoldItem() const {
    return !handItems[0] || !handItems[1];
}

void AssistantCharacter::TakeItem(Food& item) {
    for (std::size_t hand = 0; hand < hands.size(); ++hand) {
        // A hand counts as free when its object has no child, whereas `CanHoldItem` looks at
        // `handItems`; the two must agree. With no free hand the item is left untouched.
        if (!hands[hand] || hands[hand]->ChildCount() > 0) continue;
        Object& held = item.object();
        held.SetParent(*hands[hand]);
        // Set after the new parent, since the position is relative to it: zero puts the food right
        // on the hand.
        held.position = Vec2{0};
        held.rotation = 0;
        held.SetActive(true);
        // Stored before the event, because the listening slots read `handItems` to learn what was
        // taken.
        handItems[hand] = item;
        OnTakeFood();
        ResetHandsAnimation();
        return;
    }
}

bool AssistantCharacter::HaveItem(int item) const {
    return std::ranges::any_of(handItems, [item](const Ref<Food>& held) { return held && held->FoodId() == item; });
}

void AssistantCharacter::RemoveItem(int item) {
    for (auto& held : handItems) {
        if (!held || held->FoodId() != item) continue;
        held->DisposeFood();
        held = nullptr;
        ResetHandsAnimation();
        OnRemoveFood();
        // Stops at the first match: with the same dish in both hands, one stays.
        return;
    }
}

void AssistantCharacter::ThrowItem(int index) {
    // A reference to the hand's own entry, so that clearing it below empties the hand. An index
    // outside the two hands throws.
    Ref<Food>& held = handItems.at(std::size_t(index));
    if (!held) return;
    // Counted after the test for an empty hand, so a click on nothing does not add to the level's
    // throws.
    level::Add(&LevelCounters::throwCount);
    held->DisposeFood();
    held = nullptr;
    OnRemoveFood();
    ResetHandsAnimation();
}

void AssistantCharacter::ShowItems() {
    for (const auto& held : handItems) {
        if (held) held->object().SetActive(true);
    }
}

void AssistantCharacter::HideItems() {
    for (const auto& held : handItems) {
        if (held) held->object().SetActive(false);
    }
}

void AssistantCharacter::ResetHandsAnimation() {
    if (!characterAnimator) return;
    // The flags come from what hangs on the hand objects, not from `handItems`, so food must be
    // attached before this is called.
    characterAnimator->SetFlag("RightHand", hands[1] && hands[1]->ChildCount() == 1);
    characterAnimator->SetFlag("LeftHand", hands[0] && hands[0]->ChildCount() == 1);
}

Async AssistantCharacter::ThrowBubble(BubbleType type, int itemId) {
    if (!bubble) co_return;
    bubble->SetActive(true);
    if (const auto audio = AudioController::Find()) audio->Vibrate();
    const Vec2 at = bubble->WorldPosition();
    const auto shown = [&](std::size_t entry) -> Object* {
        // A clerk without this bubble shows nothing for it, but the wait and the clean-up below
        // still run.
        if (entry >= bubbleObject.size() || !bubbleObject[entry]) return nullptr;
        Object& made = InstantiateUnder(object(), bubbleObject[entry]);
        made.SetWorldPosition(at);
        return &made;
    };
    Ref<Object> made;
    Ref<HotelProduct> product;
    switch (type) {
        case BubbleType::FULLHAND: {
            made = shown(0);
            const LevelData* current = level::Current();
            // Also announced when there is no current level to read conditions from.
            if (!current || !Holds(current->conditions, 1)) Announce(YarroMessageType::OnFullHand);
            break;
        }
        case BubbleType::WORKING: made = shown(1); break;
        case BubbleType::NOROOM: made = shown(0); break;
        case BubbleType::MISSING:
            if (itemId > 0) {
                // The item lacking sits in a plain bubble when the clerk has one.
                made = shown(2);
                if (const auto products = ProductFactory::Find()) {
                    // Without a plain bubble the item hangs on the clerk itself, at the same place
                    // just above the bubble's position.
                    Object& holder = made ? *made : object();
                    product = products->SpawnFoodById(itemId, holder);
                    if (product) PlaceOn(product->object(), holder, at + Vec2{0, 0.45f});
                }
            }
            break;
    }
    co_await Milliseconds{800};
    // Tested after the wait, since some cases make no bubble or product and the scene may have
    // changed in those 800 ms.
    if (made) Destroy(*made);
    if (product) product->DisposeFood();
    if (bubble) bubble->SetActive(false);
}

int AssistantCharacter::BoostMultiplier() {
    return rules::HasBoost(BoostType::MoveSpeed) ? 2 : 1;
}

void AssistantCharacter::InitStat() {
    AllocateRing(commandLength * commandRatio);
    navAgent = object().Get<NavAgent>();
    // Read just once, because `SetSpeed` later overwrites the agent's speed; reading it again on
    // the next enable would raise an already raised speed.
    if (navAgent && configuredSpeed == 0) configuredSpeed = navAgent->speed;
    if (characterAnimator) skeletonTransform = characterAnimator->object();
    // The help bonus is a percentage: a configured speed of 3 with `speedMult` 20 gives a base of
    // 3.6.
    moveSpeedBase = configuredSpeed * (1 + float(rules::Help().speedMult) / 100);
    ResetHandsAnimation();
    if (const auto skinData = SkinDataController::Find(); skinData && characterAnimator) {
        const int selected = skinData->SkinSelect();
        // Skins apply to a `Rig` alone; another kind of animator, or a selection outside the list,
        // keeps its present look.
        if (auto* rig = dynamic_cast<Rig*>(characterAnimator.get());
            rig && selected >= 0 && selected < int(skins.size())) {
            rig->SetSkin(skins[std::size_t(selected)]);
        }
    }
    if (fxBoostSpeed) fxBoostSpeed->SetActive(false);
    if (fxEnergySpeed) fxEnergySpeed->SetActive(false);
}

void AssistantCharacter::SetSpeed() {
    if (!navAgent) return;
    // Energy and boost do not add up; the larger counts, and the skin's percentage goes on top. An
    // `EnergyBuff` of 0.5 gives 1.5, and a skin bonus of 10 makes it 1.6. With the boost it would
    // be 2.1, which the clamp cuts to twice the base.
    const float factor = std::max(2 - EnergyBuffValues().EnergyBuff, float(BoostMultiplier())) +
                         float(rules::Skin().movementBonus) / 100;
    navAgent->speed = std::clamp(moveSpeedBase * factor, 0.f, 2 * moveSpeedBase);
}

void AssistantCharacter::OnEnable() {
    Subscribe(*this,
              {YarroMessageType::OnGameStart, YarroMessageType::OnGamePlay, YarroMessageType::OnGameEnd,
               YarroMessageType::OnWinGame, YarroMessageType::OnLoseGame, YarroMessageType::OnActivateEnergyBuff});
    InitStat();
}

void AssistantCharacter::OnDisable() {
    Unsubscribe(*this);
}

void AssistantCharacter::Handle(const Message& message) {
    switch (message.type) {
        case YarroMessageType::OnGameStart: executor = Start(PlayerLoop()); break;
        case YarroMessageType::OnGamePlay:
            SetSpeed();
            if (fxBoostSpeed) fxBoostSpeed->SetActive(BoostMultiplier() >= 2);
            break;
        case YarroMessageType::OnActivateEnergyBuff: {
            const int* payload = message.Find<int>();
            // A missing payload, or one other than 1, counts as the end of the buff.
            const bool starts = payload && *payload == 1;
            SetSpeed();
            if (fxEnergySpeed) fxEnergySpeed->SetActive(starts);
            // The two effects exclude each other: the boost's is hidden while energy runs and
            // comes back afterwards if the boost still holds.
            if (fxBoostSpeed) fxBoostSpeed->SetActive(!starts && BoostMultiplier() == 2);
            break;
        }
        case YarroMessageType::OnGameEnd:
            // The queue, the active step, the loop and the path are four separate things; any one
            // left over could keep the clerk busy after the end.
            ClearCommands();
            activeCommand = nullptr;
            executor.Stop();
            if (navAgent) navAgent->ResetPath();
            break;
        case YarroMessageType::OnWinGame: PlayAnimation(WIN, false); break;
        case YarroMessageType::OnLoseGame: PlayAnimation(LOSE, false); break;
        default: break;
    }
}

void AssistantCharacter::OnUpdate() {
    if (!navAgent || !navAgent->HasPath() || !skeletonTransform) return;
    // Close to a corner the velocity can swing, so the facing is kept there. It is also kept when
    // there is no sideways movement.
    if (glm::distance(object().WorldPosition(), navAgent->SteeringTarget()) < 0.2f) return;
    const float vx = navAgent->velocity().x;
    if (vx > 0) skeletonTransform->scale.x = -1;
    if (vx < 0) skeletonTransform->scale.x = 1;
}

void AssistantCharacter::OnFixedUpdate() {
    if (!navAgent || !navAgent->HasPath()) return;
    const Vec2 steering = navAgent->SteeringTarget();
    if (glm::distance(object().WorldPosition(), steering) >= 0.24f) {
        // Arms one snap for the corner ahead. At 0.30 away the flag is set, at 0.22 the clerk is
        // put on the corner and the flag cleared, so it does not warp again until a target lies at
        // least 0.24 away.
        shouldWarp = true;
    } else if (shouldWarp) {
        // Read before the warp and set again after it, so that the walk goes on to the same goal
        // from the corner.
        const Vec2 destination = navAgent->Destination();
        navAgent->Warp(steering);
        navAgent->SetDestination(destination);
        shouldWarp = false;
    }
}

void HandItemSlot::OnFirstFrame() {
    if (!assistant) return;
    assistant->OnTakeFood.Add(*this, &HandItemSlot::OnTakeItem);
    assistant->OnRemoveFood.Add(*this, &HandItemSlot::OnRemoveItem);
    if (spriteRenderer) spriteRenderer->SetActive(false);
}

void HandItemSlot::OnDestroy() {
    if (!assistant) return;
    // Pairs with `OnFirstFrame`; otherwise the assistant's events would go on calling a slot that
    // is gone.
    assistant->OnTakeFood.Remove(*this);
    assistant->OnRemoveFood.Remove(*this);
}

void HandItemSlot::OnTakeItem() {
    const Ref<Food>& held = assistant->handItems.at(std::size_t(itemIndex));
    // The event does not say which hand was filled, so both slots hear it. The one whose hand is
    // still empty, or which already shows its food, leaves here.
    if (!held || activeFood) return;
    if (spriteRenderer) spriteRenderer->SetActive(true);
    const auto foods = FoodFactory::Find();
    if (!foods) return;
    activeFood = foods->SpawnFoodById(held->FoodId(), object());
    // The slot is part of the screen, whose units are pixels.
    if (activeFood) activeFood->object().scale = Vec2{PIXELS_PER_UNIT * 1.15f};
}

void HandItemSlot::OnRemoveItem() {
    // The same sorting for a removal: a slot whose hand is still full keeps its picture. The
    // assistant is not tested, as this is called from its own event.
    if (assistant->handItems.at(std::size_t(itemIndex)) || !activeFood) return;
    if (spriteRenderer) spriteRenderer->SetActive(false);
    activeFood->DisposeFood();
    activeFood = nullptr;
}

void HandItemSlot::OnClickThrowItem() {
    // The picture is not cleared here: `ThrowItem` raises `OnRemoveFood`, and that brings the slot
    // to `OnRemoveItem`.
    if (assistant && assistant->handItems.at(std::size_t(itemIndex))) assistant->ThrowItem(itemIndex);
}

void RightHandSlotTrack::OnFirstFrame() {
    if (!target) {
        // A target set beforehand wins; otherwise the first slot in the active scene with the
        // wanted name is taken.
        for (HandItemSlot* slot : Scenes::Instance().Active().GetAllInChildren<HandItemSlot>()) {
            if (slot->object().name == targetName) {
                target = slot->object();
                break;
            }
        }
    }
    // Done once, on the first frame, so later moves of the target are not followed. Without a
    // target the object stays where it is.
    if (target) object().SetWorldPosition(target->WorldPosition());
}

}  // namespace corvessa
