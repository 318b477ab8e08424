/*
 * Converts between encoded pictures in memory and RGBA bitmaps, in both directions through SDL
 * surfaces laid over the bitmap's own pixels. Decoding reports failure as an empty result,
 * encoding by throwing.
 */
#include "platform/sdl_image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl_support.h"

namespace corvessa {
namespace {

void CloseStream(SDL_RWops* stream) {
    SDL_RWclose(stream);
}

// Stands in for a file's write function: `data1` holds the string, and returning the full count
// tells SDL that all was written.
std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

}  // namespace

std::optional<Bitmap> SdlImageCodec::Decode(std::string_view bytes) const {
    const SdlOwned<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), &CloseStream);
    if (!stream) return std::nullopt;
    // The format tests put the stream back where it was, so the loader reads from the start.
    const SdlOwned<SDL_Surface> decoded(IMG_isPNG(stream.get())   ? IMG_LoadPNG_RW(stream.get())
                                        : IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get())
                                                                  : nullptr,
                                        &SDL_FreeSurface);
    if (!decoded) return std::nullopt;

    Bitmap bitmap(decoded->w, decoded->h);
    // Without this, a picture with alpha would be blended with the bitmap instead of copied into
    // it.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

std::string SdlImageCodec::EncodePng(const Bitmap& bitmap) const {
    std::string bytes;
    SDL_RWops stream{};
    stream.write = &AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // `SurfaceOver` needs pixels it may write to.
    Bitmap copy = bitmap;
    // The 0 keeps SDL from closing the stream, which lives on the stack and has no close function.
    RequireSdl(IMG_SavePNG_RW(SurfaceOver(copy).get(), &stream, 0) == 0, "encode a picture");
    return bytes;
}

}  // namespace corvessa
