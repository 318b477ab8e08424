#pragma once

#include "engine/services/image_codec.h"

namespace corvessa {

/// PNG and JPEG through SDL_image. Its other formats are never tried, since pictures also come from the network.
class SdlImageCodec final : public ImageCodec {
public:
    std::optional<Bitmap> Decode(std::string_view bytes) const override;
    std::string EncodePng(const Bitmap& bitmap) const override;
};

}  // namespace corvessa
