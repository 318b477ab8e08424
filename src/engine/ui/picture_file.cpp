/*
 * Decodes a picture file at run time and keeps its texture and sprite in a component beside the
 * image, which only points at that sprite.
 */
#include "engine/ui/picture_file.h"

#include "engine/base/log.h"
#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"

namespace corvessa {

// The size is read first, because the bitmap is moved into the texture; the sprite is then
// rebuilt, as the old texture is gone.
void PictureFileHolder::Hold(Bitmap bitmap) {
    const Vec2 size{float(bitmap.width), float(bitmap.height)};
    texture_ = std::make_unique<Texture>(std::move(bitmap));
    sprite_ = Sprite::Whole(*texture_, size);
}

bool ShowPictureFile(Image& image, const Path& file) {
    // Emptied first, so that each failure below leaves no picture.
    image.sprite = nullptr;
    std::optional<Bitmap> bitmap;
    try {
        if (const auto bytes = ReadFile(file)) bitmap = Service<ImageCodec>().Decode(*bytes);
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
    if (!bitmap) {
        Log::Warning("{} is missing or is no picture", file.string());
        return false;
    }
    PictureFileHolder* holder = image.object().Get<PictureFileHolder>();
    if (!holder) holder = &image.object().Add<PictureFileHolder>();
    holder->Hold(std::move(*bitmap));
    image.sprite = &holder->sprite();
    return true;
}

}  // namespace corvessa
