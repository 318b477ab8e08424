/*
 * Keeps the sprite it was given apart from the one it shows, so that a frame can replace the
 * picture and later give way to it again.
 */
#include "engine/graphics/sprite_renderer.h"

namespace corvessa {

void SpriteRenderer::SetSprite(const Sprite* sprite) {
    sprite_ = sprite;
    // The frame's name outlives a change of sprite, so the new sprite is looked up in that frame
    // too.
    shown_ = sprite_ && !frame_.empty() ? FindSprite(sprite_->name + '_' + frame_) : sprite_;
}

void SpriteRenderer::ShowFrame(std::string_view frame) {
    frame_ = frame;
    SetSprite(sprite_);
}

void SpriteRenderer::Draw(const Pen& pen) {
    if (shown_) pen.Draw(*shown_, SpriteRenderer::Bounds(), color, material);
}

Rect SpriteRenderer::Bounds() const {
    if (!shown_) return {};
    const Rect frame = shown_->Frame();
    return {frame.min * unitsPerPixel_, frame.max * unitsPerPixel_};
}

}  // namespace corvessa
