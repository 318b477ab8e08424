#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct SDL_Surface;

namespace corvessa {

struct Bitmap;

/// Something that SDL made, with the function that frees it.
template <class T>
using SdlOwned = std::unique_ptr<T, void (*)(T*)>;

/// Throws "cannot <action>: <SDL's reason>" unless it succeeded.
void RequireSdl(bool succeeded, std::string_view action);

/// A surface that shares the pixels of a bitmap.
SdlOwned<SDL_Surface> SurfaceOver(Bitmap& bitmap);

/// Keeps a part of SDL initialised for as long as it lives.
class SdlSubsystem {
public:
    /// Throws, with `action` in the message.
    SdlSubsystem(std::uint32_t flags, std::string_view action);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    std::uint32_t flags_;
};

}  // namespace corvessa
