#pragma once

#include <filesystem>
#include <memory>

#include <cairo.h>

namespace corvessa::bake {

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A picture in memory, transparent until it is drawn on.
class Image {
public:
    Image(int width, int height);

    int Width() const { return cairo_image_surface_get_width(surface.get()); }
    int Height() const { return cairo_image_surface_get_height(surface.get()); }
    cairo_surface_t* Surface() const { return surface.get(); }
    bool IsBlank() const;

    Canvas Draw() { return {cairo_create(surface.get()), cairo_destroy}; }

    /// Writes a PNG, whose alpha is straight although cairo's is premultiplied.
    void Save(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
};

}  // namespace corvessa::bake
