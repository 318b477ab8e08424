#pragma once

#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"

namespace corvessa {

/// Has the canvas on its object fit the width of a squarish screen and the height of a wide one, also after a resize.
class CanvasDynamicAdjust : public Component {
public:
    void OnEnable() override { Adjust(); }
    void OnUpdate() override { Adjust(); }

private:
    void Adjust() const {
        constexpr float NARROW = 4.f / 3, WIDE = 16.f / 9;
        // More than the way from one to the other: the blend has reached 0.571 at 16:9, and jumps to 1 beyond.
        constexpr float BLEND_SPAN = 7.f / 9;
        const Vec2 screen = Runtime::Current().screenSize();
        const float aspect = screen.x / screen.y;
        object().Need<Canvas>().match = aspect > WIDE ? 1 : Clamp01((aspect - NARROW) / BLEND_SPAN);
    }
};

}  // namespace corvessa
