#pragma once

#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/runtime/component.h"
#include "engine/ui/image.h"

namespace corvessa {

/// Shows a PNG or JPEG file in `image`, decoded now; the picture lasts as long as the image's object, or until the
/// next file. False, with the reason logged, when the file cannot be read or is no picture: the image is then empty.
bool ShowPictureFile(Image& image, const Path& file);

/// Keeps a picture that was decoded at run time for the image on its object.
class PictureFileHolder final : public Component {
public:
    void Hold(Bitmap bitmap);
    const Sprite& sprite() const { return sprite_; }

private:
    std::unique_ptr<Texture> texture_;
    Sprite sprite_;
};

}  // namespace corvessa
