#pragma once

#include "engine/input/input.h"

namespace corvessa {

/// Destroys its object at a press anywhere, once it has been there long enough to be seen.
class TapToDestroy : public Component {
public:
    /// In game time, so nothing is tapped away that came while the game stood still.
    explicit TapToDestroy(double safeSeconds = 0.5) : grace(safeSeconds) {}

    void OnFirstFrame() override { timeStamp = Time::Now(); }
    void OnUpdate() override {
        if (Input::Instance().PointerWentDown() && Time::Now() - timeStamp > grace) Destroy(object());
    }

private:
    double grace;
    double timeStamp = 0;
};

}  // namespace corvessa
