#pragma once

#include "engine/base/color.h"
#include "engine/runtime/object.h"

namespace corvessa {

/// The part of the world that is on the screen.
struct View {
    /// The main camera's, or that of a default camera at the origin while there is none.
    static View Current();

    Vec2 center, screenSize;
    float screenPixelsPerUnit;
    Color background;

    /// To screen pixels, counted from the top left.
    Transform WorldToScreen() const;
    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse()(pixel); }
    Rect WorldRect() const { return Rect::Around(center, screenSize / screenPixelsPerUnit); }
};

/// Looks at the world from its object's position. The one enabled last is the main camera.
class Camera : public Component {
public:
    static constexpr float DEFAULT_SIZE = 5;
    static constexpr Color DEFAULT_BACKGROUND = Color::Hex(0x43284a);

    /// Null while none is enabled.
    static Camera* Main();

    /// Half the height that it shows at 16:9. A wider screen shows more at the sides, a narrower one more above and
    /// below, so the reference picture is always whole.
    float orthographicSize = DEFAULT_SIZE;
    Color background = DEFAULT_BACKGROUND;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvessa
