#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"
#include "platform/sdl_support.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace corvessa {

/// How a window is opened.
struct WindowOptions {
    Vec2 size{1280, 720};
    bool fullscreen = false;
    bool vsync = true;
    /// For pictures alone: it needs no display.
    bool offscreen = false;
};

/// The window, and the renderer that turns a draw list into its pixels.
class Window {
public:
    /// Throws when there is no display, or no OpenGL.
    explicit Window(const WindowOptions& options);

    Vec2 PixelSize() const;
    /// From the units of SDL's mouse events, which differ from pixels on a dense display.
    Vec2 ToPixels(Vec2 point) const;

    void Draw(const DrawList& list);
    /// What has been drawn and not yet presented.
    Bitmap Capture() const;
    void Present();

private:
    struct Uploaded {
        Ref<const Texture> source;
        SdlOwned<SDL_Texture> texture;
        int version;
        std::uint64_t lastDrawn;
    };

    SDL_Texture* Resident(const Texture& source);
    SdlOwned<SDL_Texture> Upload(const Texture& source) const;

    std::optional<SdlSubsystem> video_;
    SdlOwned<SDL_Window> window_;
    SdlOwned<SDL_Renderer> renderer_;
    std::vector<Uploaded> uploaded_;
    std::uint64_t frame_ = 0;
};

}  // namespace corvessa
