#pragma once

#include "simulation/stations/line_station.h"

namespace corvessa {

class SouvenirRefillMachine;

/// The stall that a guest visits after its room stay and before the check-out line. It sells from a stock that is
/// empty at the start of each level; each sale takes one piece, and the clerk restocks it by carrying the souvenir to
/// its refill point. Guests leave for the check-out line one a frame, in the order they were released.
class SouvenirStall : public LineStation, public IAfterOrderMachine, public IRefillMachine {
public:
    /// Its children are the pieces shown on the stall.
    Ref<Object> items;
    Ref<SouvenirRefillMachine> refiller;
    /// Released guests waiting to be handed to the check-out line, oldest first.
    std::vector<Ref<CustomerController>> pendingCheckOutCustomers;
    /// The full stock.
    int itemMax = 6;
    /// The stock left; a finish-now may take it below 0.
    int itemLeft = 0;

    SouvenirStall() { offSet = {-0.5f, 0}; }

    void TakeCustomer(Object& customer) override;
    /// `id` is ignored.
    bool CanProcessWork(int id) const;
    void RemoveCustomerFromQueue(CustomerController& guest) override;
    /// Sells one piece to the guest.
    void CompleteTakingCustomer(CustomerController& customer);
    void Refill() override;
    int ItemId() const override { return itemId; }

protected:
    Vec2 FaceTarget() const override { return TargetPoint(); }
    /// The reception's phases.
    std::array<float, 3> WaitPhases() const override;
    bool KeepsOtherCallbacks() const override { return true; }
    void AfterJoin(CustomerController& guest) override;
    void AfterLineRun() override;
    bool CanWork() const override { return CanProcessWork(0); }
    bool WorkPoseOnce() const override { return true; }
    bool NeedsHeadToServe() const override { return false; }
    /// Sells to the earliest assigned guest, stock or not.
    void Serve() override;
    void SetUpStation(const MachineData& data) override;
    void OnSelected() override { OnSelectAfterOrderMachine(); }

public:
    /// Serves the line when somebody stands in it, and sends the clerk on the refill trip.
    void OnSelectAfterOrderMachine();
};

/// The stall's refill point: the clerk brings the souvenir here and the stall is full again, at once.
class SouvenirRefillMachine : public MachineBase {
public:
    /// Carries the stock to restock.
    Ref<Object> refillMachine;
    /// What the clerk must carry.
    int itemId = 0;

    /// A walk there and a work step, unguarded; a step that does not fit in the clerk's ring is dropped.
    void OnSelectRefiller();
    /// `id` is ignored.
    bool CharacterHaveItem(int id) const;
    void Work() override;
    /// Restocks and takes the item from the clerk.
    void CompleteWork() override;

    void OnEnable() override;

private:
    Routine ProcessWork();
};

}  // namespace corvessa
