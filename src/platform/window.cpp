/*
 * Opens an SDL window with an accelerated renderer and draws the game's batches into it. Draw
 * clears the frame and sends each batch to SDL with the texture that Resident finds or uploads;
 * Upload premultiplies the pixels and sets a blend mode to match. Textures stay in uploaded_
 * between frames, and frame_, counted up once per Draw, tells how long each has lain idle. A frame
 * goes through Draw, then Capture if its picture is wanted, then Present. Members are destroyed in
 * reverse order: textures, renderer, window, and SDL's video last.
 */
#include "platform/window.h"

#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/services/device.h"

namespace corvessa {
namespace {

/// A texture that has not been drawn with for so many frames gives its memory back.
constexpr std::uint64_t IDLE_FRAMES = 1800;
constexpr Vec2 SMALLEST_WINDOW{480, 270};

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would settle for a driver that shows nothing when there is no display.
void ChooseVideoDriver(bool offscreen) {
    if (offscreen) {
        // Override priority lets this win even over an SDL_VIDEODRIVER in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!IsSet("SDL_VIDEODRIVER")) {
        const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland) throw std::runtime_error("cannot open a window: there is no display");
        // SDL tries a comma-separated list in order, so X11 is preferred where both are there.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
}

void Premultiply(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.pixels[i];
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255, which is 101,
        // where plain division would give 100.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::uint8_t((pixel[channel] * alpha + 127) / 255);
    }
}

Uint8 ToByte(float channel) {
    return Uint8(std::lround(Clamp01(channel) * 255));
}

}  // namespace

Window::Window(const WindowOptions& options)
    : window_(nullptr, &SDL_DestroyWindow), renderer_(nullptr, &SDL_DestroyRenderer) {
    ChooseVideoDriver(options.offscreen);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Only the game's own window turns a signal into a request to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    // SDL picks its video driver while starting up, so the driver hint must be set before this.
    video_.emplace(SDL_INIT_VIDEO, "open the display");

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow(std::string(AppInfo::NAME).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   int(options.size.x), int(options.size.y), flags));
    RequireSdl(window_ != nullptr, "open a window");
    // A window asked for below the usual minimum takes its own size as the limit: 320x200 stays
    // 320x200.
    const Vec2 smallest = glm::min(SMALLEST_WINDOW, options.size);
    SDL_SetWindowMinimumSize(window_.get(), int(smallest.x), int(smallest.y));

    // SDL's software renderer is jagged and cannot blend premultiplied colours, so it is not accepted.
    const bool vsync = options.vsync && !options.offscreen;
    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
    RequireSdl(renderer_ != nullptr, "draw with OpenGL");
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

Vec2 Window::ToPixels(Vec2 point) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // With a 1280x720 window over 2560x1440 pixels, (100, 50) becomes (200, 100). The lower bound
    // of 1 avoids dividing by a zero size.
    return point * PixelSize() / glm::max(Vec2{width, height}, Vec2{1});
}

void Window::Draw(const DrawList& list) {
    // The vertices go to SDL by a cast, without conversion, so the two structs must agree in size
    // and offsets.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
    ++frame_;
    const Color background = list.background;
    SDL_SetRenderDrawColor(renderer_.get(), ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(renderer_.get());
    for (const DrawList::Batch& batch : list.batches()) {
        SDL_RenderGeometry(renderer_.get(), Resident(*batch.texture),
                           reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()), int(batch.vertices.size()),
                           batch.indices.data(), int(batch.indices.size()));
    }
    // A texture last drawn at frame 100 is still kept at 1900 and goes at 1901; one whose source
    // has gone does not wait.
    std::erase_if(uploaded_,
                  [this](const Uploaded& entry) { return !entry.source || frame_ - entry.lastDrawn > IDLE_FRAMES; });
}

SDL_Texture* Window::Resident(const Texture& source) {
    auto entry = std::ranges::find(uploaded_, &source, [](const Uploaded& known) { return known.source.get(); });
    if (entry == uploaded_.end()) {
        entry = uploaded_.insert(entry, {source, Upload(source), source.version(), frame_});
    } else if (std::exchange(entry->version, source.version()) != source.version()) {
        // The condition above has already stored the new version, so a changed texture is uploaded
        // once and not again every frame.
        entry->texture = Upload(source);
    }
    entry->lastDrawn = frame_;
    return entry->texture.get();
}

SdlOwned<SDL_Texture> Window::Upload(const Texture& source) const {
    Bitmap bitmap = source.Pixels();
    Premultiply(bitmap);
    SdlOwned<SDL_Texture> texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                    bitmap.width, bitmap.height),
                                  &SDL_DestroyTexture);
    RequireSdl(texture && SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4) == 0,
               "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The colour already carries its alpha, so it is added whole and only what lies beneath is
    // dimmed: 100 at alpha 128 over 200 gives 100 + 200 * 127 / 255, about 200.
    SDL_SetTextureBlendMode(
        texture.get(),
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    return texture;
}

Bitmap Window::Capture() const {
    const Vec2 size = PixelSize();
    Bitmap picture(int(size.x), int(size.y));
    RequireSdl(SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                                    picture.width * 4) == 0,
               "read the picture back");
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

// The back buffer's content cannot be relied on after this, so Capture has to come before it.
void Window::Present() {
    SDL_RenderPresent(renderer_.get());
}

}  // namespace corvessa
