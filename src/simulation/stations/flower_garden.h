#pragma once

#include "simulation/stations/line_station.h"

namespace corvessa {

/// The garden that a guest visits after check-in and before its room orders. The clerk serves the head of its line;
/// the guest pays the garden's product and goes on to its room, served or not.
class FlowerGarden : public LineStation, public IPreOrderMachine {
public:
    /// The tap: a guarded walk there and a work step that serves the head of the line.
    void OnSelectPreMachine() { LineStation::OnSelected(); }
    FlowerGarden() {
        itemId = 3600;
        offSet = {0.5f, 0};
    }

    void TakeCustomer(Object& customer) override;
    /// Off the lists at once; the guest turns to its orders 100 ms later.
    void RemoveCustomerFromQueue(CustomerController& guest) override;

protected:
    void OnSelected() override { OnSelectPreMachine(); }
    Vec2 FirstWalkTarget(int n) override;
    bool HeadReady(const CustomerController& head) const override;
    void TurnHead(CustomerController& head) override { TurnSkeleton(head, false); }
    void Serve() override;

private:
    Async SendToOrders(Ref<CustomerController> guest);
};

}  // namespace corvessa
