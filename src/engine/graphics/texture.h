#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/services/image_codec.h"
#include "engine/storage/files.h"

namespace corvessa {

/// Says where a picture's pixels are to be had. The renderer fetches them when it first draws with them, so a run
/// without a window never decodes one.
class Texture final : public Tracked {
public:
    explicit Texture(Path file) : file_(std::move(file)) {}
    explicit Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    /// Decoded or copied afresh. A file that cannot be read is reported, and gives one clear pixel.
    Bitmap Pixels() const;

    /// For a texture made from a bitmap: its pixels, which the renderer will fetch again.
    Bitmap& Edit();
    /// Goes up whenever the pixels may have changed.
    int version() const { return original_ ? original_->version_ : version_; }

    /// The same picture without colour.
    const Texture& Grey() const;

private:
    Path file_;
    Bitmap bitmap_;
    int version_ = 0;
    const Texture* original_ = nullptr;
    mutable std::unique_ptr<Texture> grey_;
};

}  // namespace corvessa
