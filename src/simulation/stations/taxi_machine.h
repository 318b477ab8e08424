#pragma once

#include "engine/motion/animator.h"
#include "simulation/stations/line_station.h"

namespace corvessa {

class TaxiMachine;

/// One taxi, sent for one served guest: it drives to the stop, lets the guest board, and drives off 1 s later.
class Taxi : public Component {
public:
    /// The stop.
    Ref<Object> target;
    /// Where it drives off to.
    Ref<Object> disposePoint;
    Ref<CustomerController> currentCustomer;
    /// Units a second.
    float speed = 4;
    /// "Work" while driving, "Completed" while standing.
    Ref<Animator> animator;
    Ref<TaxiMachine> taxiMachine;

    void OnEnable() override;
    /// Drives there, at most 1 unit a frame, and ends there.
    Routine SetDestination(Vec2 destination);

private:
    Routine ProcessWork();
    void Play(std::string_view state) const;
};

/// The second after-check-out station, the float storage's twin: the served guest pays, walks to the taxi stop and
/// leaves in a taxi that the station sends for it.
class TaxiMachine : public TwoSidedLineStation {
public:
    /// The tap: a guarded walk there and a work step that serves the head of the line.
    void OnSelectPostMachine() { LineStation::OnSelected(); }
    /// Builds a taxi; its top carries a `Taxi`.
    Template taxiTemplate;
    /// The stop, where each taxi is created and where it drives off to.
    Ref<Object> taxiWaitPos, spawnPoint, finalPoint;

    TaxiMachine() {
        itemId = 2600;
        offSet = {0.25f, 0};
    }

protected:
    void OnSelected() override { OnSelectPostMachine(); }
    void Serve() override;
};

}  // namespace corvessa
