#pragma once

#include <string>

#include "engine/graphics/visual.h"

namespace corvessa {

/// Shows a sprite at its own size, with its pivot on the object.
class SpriteRenderer : public Visual {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr, float pixelsPerUnit = PIXELS_PER_UNIT)
        : sprite_(sprite), shown_(sprite), unitsPerPixel_(1 / pixelsPerUnit) {}

    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite);

    void Draw(const Pen& pen) override;
    Rect Bounds() const override;
    /// Shows the sprite "<its sprite's name>_<frame>" in its place, or its own again for an empty name.
    void ShowFrame(std::string_view frame) override;

private:
    const Sprite *sprite_, *shown_;
    float unitsPerPixel_;
    std::string frame_;
};

}  // namespace corvessa
