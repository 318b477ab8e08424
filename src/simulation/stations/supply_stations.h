#pragma once

#include "engine/base/event.h"
#include "simulation/stations/machine_base.h"

namespace corvessa {

/// The cleaning supply: the clerk fetches the cleaning item here, at once. Its configured work time is the time a
/// room takes to clean.
class CleanRoom : public MachineBase, public IMessageHandle {
public:
    int itemId = 0;

    void InitMachine();
    void Handle(const Message& message) override;
    void OnSelectRoom();
    bool CanCharacterHoldItem(int id) const;
    void Work() override;
    void CompleteWork() override {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnSelected() override { OnSelectRoom(); }

private:
    Routine ProcessWork();
};

/// A pickup point that hands out one item of a stock producer's stock.
class TakeAwayMachine : public MachineBase, public IMessageHandle {
public:
    Ref<Object> productionMachineGO;
    Ref<ITakeAway> productionMachine;

    void Handle(const Message& message) override;
    void OnMachineSelect();
    bool CanCharacterHoldItem(int id) const;
    void Work() override;
    void CompleteWork() override {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnSelected() override { OnMachineSelect(); }

private:
    Routine ProcessWork();
};

/// An event station: the clerk walks there, and the event bound to it fires.
class VirtualMachine : public MachineBase, public IMessageHandle {
public:
    Event<> workEvent;

    void Handle(const Message& message) override;
    void OnSelect();
    void Work() override;
    void CompleteWork() override {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnSelected() override { OnSelect(); }
};

}  // namespace corvessa
