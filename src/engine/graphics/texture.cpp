/*
 * Supplies pixels on request, from a file, a bitmap or another texture stripped of colour.
 */
#include "engine/graphics/texture.h"

#include "engine/runtime/runtime.h"
#include "engine/storage/assets.h"

namespace corvessa {
namespace {

Bitmap Desaturated(Bitmap bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        // The weights add up to 256, so white stays 255 and pure red becomes 76. Alpha is
        // untouched.
        const int luma = (pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8;
        pixel[0] = pixel[1] = pixel[2] = std::uint8_t(luma);
    }
    return bitmap;
}

}  // namespace

Bitmap Texture::Pixels() const {
    if (original_) return Desaturated(original_->Pixels());
    if (file_.empty()) return bitmap_;
    if (auto decoded = Service<ImageCodec>().Decode(ReadFile(file_).value_or(""))) return std::move(*decoded);
    Runtime::Current().assets().ReportMissing("picture", file_.filename().string());
    return {1, 1};
}

Bitmap& Texture::Edit() {
    // Counted before the caller writes, so later changes need another call to Edit.
    ++version_;
    return bitmap_;
}

const Texture& Texture::Grey() const {
    if (!grey_) {
        // Made once, with an empty bitmap, because its pixels come from the original.
        grey_ = std::make_unique<Texture>(Bitmap{});
        grey_->original_ = this;
    }
    return *grey_;
}

}  // namespace corvessa
