/*
 * Wraps SDL's error reporting, surfaces and start-up so that failures can throw and resources free
 * themselves.
 */
#include "platform/sdl_support.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/services/image_codec.h"

namespace corvessa {

void RequireSdl(bool succeeded, std::string_view action) {
    if (!succeeded) throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

SdlOwned<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    // Nothing is copied, so the bitmap's pixels must outlive the surface. A row 100 pixels wide
    // takes 400 bytes.
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            &SDL_FreeSurface};
}

SdlSubsystem::SdlSubsystem(std::uint32_t flags, std::string_view action) : flags_(flags) {
    RequireSdl(SDL_InitSubSystem(flags) == 0, action);
}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts initialisations, so this undoes just one.
    SDL_QuitSubSystem(flags_);
}

}  // namespace corvessa
