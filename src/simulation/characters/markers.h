#pragma once

#include <array>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/runtime/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

/// A round clock of three faces, green, yellow and red: a guest's patience, or a station's work.
class RoundClockController : public Component {
public:
    /// -1 while none is shown.
    int currentActiveClock = -1;
    std::array<Ref<Object>, 3> clocks;
    std::array<Ref<Image>, 3> clockFillLayers;
    /// Face 0's fill as a work clock: normal, with the work-speed boost, in the energy buff.
    std::array<const Sprite*, 3> clockFillSprites{};

    /// Shows face `clockIndex` (hiding another) and fills it.
    void SetFillAmount(float fillAmount, int clockIndex);
    /// As a work clock: face 0 alone, without its animation.
    void SetFillAmount(float fillAmount, bool isWorkClock);
    void ShowClock(int index);
    /// Lets the face shown go, and after 250 ms hides all three.
    Async HideClock();

    static int GetFillLayerIndex();

    void OnCreate() override;

private:
    /// Counts the faces shown, so that a hide does not take away a face shown after it began.
    int shown = 0;
};

/// The small label over a station that numbers the clerk's walks to it, as in "1+3".
class CommandIndexTag : public Component {
public:
    Ref<Label> indexTag;
    std::vector<int> tagContents;

    void ShowTag(int tagContent);
    /// The text stays until the next `ShowTag`.
    void ResetTag() { tagContents.clear(); }
    void HideTag();

    void OnCreate() override { HideTag(); }
};

}  // namespace corvessa
