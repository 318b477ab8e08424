#pragma once

#include <vector>

#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

class GameController;

/// Why play stopped, shown over a level that stands still until the offer of a second chance replaces it. It has no
/// button: the level loop moves its machine on after three seconds.
class ViolatePanelState : public State {
public:
    /// What the reason ids mean.
    enum Reason { GUEST_LOST = 0, ITEM_THROWN = 1, GUEST_UNSERVED = 2, TIME_UP = 3, ALL_GUESTS_DONE = 4 };

    Ref<Image> violateIcon;
    /// By reason id.
    std::vector<const Sprite*> violateSprites;
    Ref<Label> description;

    /// Every guest done comes first, even when the time is also up; then the time; then a broken condition.
    static int ReasonOf(GameController& game);

    void OnEnable() override;
};

}  // namespace corvessa
