#pragma once

#include "simulation/stations/line_station.h"

namespace corvessa {

/// An after-check-out station: the guest waits in a two-sided line, is handed a float by the clerk, pays for it and
/// walks with it to the station's own exit point.
class FloatStorage : public TwoSidedLineStation {
public:
    /// The tap: a guarded walk there and a work step that serves the head of the line.
    void OnSelectPostMachine() { LineStation::OnSelected(); }
    /// Where a served guest walks before it leaves the scene.
    Ref<Object> disposePos;

    FloatStorage() {
        itemId = 4700;
        offSet = {0.25f, 0};
    }

protected:
    void OnSelected() override { OnSelectPostMachine(); }
    void Serve() override;
};

}  // namespace corvessa
