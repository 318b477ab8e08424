#pragma once

#include <vector>

#include "core/animation_controllers.h"
#include "engine/graphics/particles.h"
#include "simulation/stations/machine_base.h"

namespace corvessa {

class Food;

/// What the two stock stations share: a layout of item slots per station level, and the stock laid out in it.
class StockMachine : public MachineBase, public IMessageHandle {
public:
    int itemId = 0;
    Ref<Object> smoke;
    /// One layout per station level; the children of a layout are its slots.
    std::vector<Ref<Object>> spawnsPos;
    Ref<Object> currentSpawnPos;
    int maxFood = 1;
    std::vector<Ref<Food>> activeFoods;

protected:
    /// False for a station that is locked in this level.
    bool SetUpStock();
    /// Lays out one item in slot `slot` of the current layout.
    Food* LayOut(int slot);
};

/// Refills itself: a timed cycle that, when it ends, replaces its ready items by a fresh batch. The clerk takes the
/// first ready item, which restarts the cycle.
class WaterMachine : public StockMachine {
public:
    MachineStates state = MachineStates::Working;
    Ref<SkinnedAnimatorController> animationController;
    Ref<ParticleEmitter> tick;

    Async InitMachine();
    void Handle(const Message& message) override;
    void Work() override;
    void CompleteWork() override;
    bool CanCharacterHoldItem(int id) const;
    void OnMachineSelect();

    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdate() override;

protected:
    void OnSelected() override { OnMachineSelect(); }

private:
    Routine ProcessWork();
    Routine DisplayTick();
};

/// Makes one item each time the clerk works it, up to its stock; a pickup point hands the stock out.
class WaterManualMachine : public StockMachine, public ITakeAway {
public:
    void InitMachine();
    void Handle(const Message& message) override;
    void Work() override;
    void CompleteWork() override;
    bool CanProcessWork(int id) const;
    void OnSelectMachine();

    bool HasFood() const override { return !activeFoods.empty(); }
    int GetItemId() const override { return itemId; }
    void OnTakingItem(AssistantCharacter& character) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnSelected() override { OnSelectMachine(); }

private:
    Routine ProcessWork();
};

}  // namespace corvessa
