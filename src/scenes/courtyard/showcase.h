#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

/// The courtyard's interface, which puts every widget within reach of a tap and leaves the save alone.
class Showcase : public Component {
public:
    /// Where the fountain's gifts come from.
    Ref<Object> spout;

    /// Each wish shows the next of the currency bar's flights.
    void MakeWish();
    void QueueNotices();

    void OnFirstFrame() override;

private:
    Routine TakeWishBack();
    Async ShowNotice(Ref<Object> holder, int number);

    int wishes = 0;
    RoutineHandle takingBack;
};

/// With the currency bar and the row of buttons.
Showcase& BuildShowcase(Object& parent);

}  // namespace corvessa
