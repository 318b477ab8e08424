#pragma once

#include "engine/graphics/visual.h"
#include "engine/ui/box.h"

namespace corvessa {

/// Shows a sprite in its object's box. A sprite with borders keeps them and stretches only in between.
class Image final : public Visual, public BoxContent {
public:
    enum class Fill {
        Whole,
        /// Narrows towards the left, keeping its borders: the filling of a bar.
        Bar,
        /// Cut off from the right, or from the top.
        Horizontal,
        Vertical,
        /// Clockwise from twelve o'clock.
        Radial,
    };

    explicit Image(const Sprite* shown = nullptr) : sprite(shown) {}

    const Sprite* sprite;
    /// As large as fits in the box, undistorted.
    bool keepsAspect = false;
    Fill fill = Fill::Whole;
    /// From 0 to 1; anything beyond counts as the nearer of those.
    float fillAmount = 1;

    Vec2 Measure(float /*maxWidth*/) override { return sprite ? sprite->size : Vec2{0}; }
    void Draw(const Pen& pen) override;
    Rect Bounds() const override;

protected:
    void OnAttach() override;

private:
    void DrawSliced(const Pen& pen, const Rect& area) const;
    void DrawRadial(const Pen& pen, const Rect& area, float amount) const;
};

}  // namespace corvessa
