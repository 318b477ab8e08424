#pragma once

#include "core/animation_controllers.h"
#include "simulation/stations/line_station.h"

namespace corvessa {

/// The gate that arriving guests queue at before they may enter the check-in line. The clerk opens it for the gate's
/// open time; while it stands open each guest who reaches the head slot passes, is paid for at the gate's level, and
/// is handed to the check-in line 1.333 s later. A guest who waits too long at the closed gate leaves the hotel.
class WelcomeGate : public LineStation, public IPreCheckInMachine {
public:
    /// The open-gate clock.
    Ref<RoundClockController> clock;
    /// "Idle" while closed, "Work" while open.
    Ref<SkinnedAnimatorController> gate;
    /// Seconds the gate stays open; -1 before its first set-up.
    float timeLeft = -1;
    /// The open time.
    float timeActiveMax = 0;

    WelcomeGate() { offSet = {-0.5f, 0}; }

    void TakeCustomer(Object& customer) override;
    /// The tap: the clerk walks to the gate and opens it.
    void OnSelectPreMachine() { LineStation::OnSelected(); }
    /// Lets the head through: pays and, after real-time delays, hands it to the check-in line.
    Async CompleteTakingCustomer(Ref<CustomerController> customer);
    bool IsOpen() const { return timeLeft > 0; }

    void OnUpdate() override;

protected:
    void OnSelected() override { OnSelectPreMachine(); }
    bool KeepsOtherCallbacks() const override { return true; }
    void AfterJoin(CustomerController& guest) override;
    bool HeadReady(const CustomerController& head) const override;
    bool PassHead(CustomerController& head) override;
    bool CanWork() const override { return true; }
    bool WalksUnguarded() const override { return true; }
    bool NeedsHeadToServe() const override { return false; }
    /// Opens the gate, or starts its time again.
    void Serve() override;
    void SetUpStation(const MachineData& data) override;

private:
    void PlayGate(std::string_view state) const;
};

}  // namespace corvessa
