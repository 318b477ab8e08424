#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/services.h"

namespace corvessa {

/// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows * 4) {}

    std::uint8_t* At(int x, int y) { return &pixels[(std::size_t(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * 4]; }
};

/// Turns picture files into pixels and back.
class ImageCodec : public ServiceBase {
public:
    /// Nothing for bytes that are not a PNG or JPEG picture.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) const = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

}  // namespace corvessa
