/*
 * Keeps a cairo surface for as long as the picture lives, tells whether it was drawn on, and turns
 * a failed save into an exception.
 */
#include "bake/image.h"

#include <algorithm>
#include <span>

#include "bake/bake_error.h"

namespace corvessa::bake {

Image::Image(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

bool Image::IsBlank() const {
    // Cairo may still hold back drawing, so it must finish before the bytes are read directly.
    cairo_surface_flush(Surface());
    const std::span bytes(cairo_image_surface_get_data(Surface()),
                          cairo_image_surface_get_stride(Surface()) * Height());
    // Premultiplied transparent pixels are zero in all four bytes.
    return std::ranges::all_of(bytes, [](unsigned char byte) { return byte == 0; });
}

void Image::Save(const std::filesystem::path& file) const {
    const cairo_status_t status = cairo_surface_write_to_png(Surface(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) throw BakeError(file, cairo_status_to_string(status));
}

}  // namespace corvessa::bake
