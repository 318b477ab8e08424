#pragma once

#include <vector>

#include "core/animation_controllers.h"
#include "simulation/stations/machine_base.h"

namespace corvessa {

/// What the three producers share: the clerk waits at the station for its work time and receives an item. They differ
/// in what the clerk must bring, what it gets, and in their looks.
class ProducerMachine : public MachineBase, public IMessageHandle {
public:
    MachineStates state = MachineStates::Standby;
    /// The station's animated look, where it has one.
    Ref<SkinnedAnimatorController> animationController;
    Ref<Object> smoke;

    void InitMachine();
    void Handle(const Message& message) override;
    void Work() override;
    void CompleteWork() override;
    /// The precheck of the clerk's walk and of the work; `id` is ignored.
    virtual bool CanCharacterHoldItem(int id) = 0;
    /// The tap: a guarded walk there and a work step.
    void OnSelectKebab();

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

protected:
    /// Subscribes when enabled rather than at its first frame.
    virtual bool StartsWhenEnabled() const { return false; }
    /// Shows its smoke before the precheck rather than once the work starts.
    virtual bool SmokesEarly() const { return false; }
    /// How long a finish-now takes.
    virtual float FinishTime() const { return 0; }
    /// Takes what the clerk brought, and hands over what it made.
    virtual void HandOver() = 0;
    void OnSelected() override { OnSelectKebab(); }

private:
    void SetUp();
    Routine ProcessWork();
    bool setUp = false;
};

/// Makes its item from nothing: the croissant oven.
class KebabMachine : public ProducerMachine {
public:
    int itemId = 0;

    bool CanCharacterHoldItem(int id) override;

protected:
    bool StartsWhenEnabled() const override { return true; }
    bool SmokesEarly() const override { return true; }
    void HandOver() override;
};

/// Converts one of several inputs into the output of the same index.
class CheeseMachine : public ProducerMachine {
public:
    std::vector<int> itemId;
    std::vector<int> conditionItemId;
    int currentIndex = 0;

    bool CanCharacterHoldItem(int id) override;

protected:
    void HandOver() override;
};

/// Turns one given input into one output: the cream counter. It has no look of its own that moves.
class ToppingMachine : public ProducerMachine {
public:
    int itemId = 0;
    int conditionItemId = 0;

    bool CanCharacterHoldItem(int id) override;
    void OnSelectTopping() { OnSelectKebab(); }

protected:
    void OnSelected() override { OnSelectTopping(); }
    float FinishTime() const override { return 0.1f; }
    void HandOver() override;
};

}  // namespace corvessa
