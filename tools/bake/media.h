#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "bake/image.h"

namespace corvessa::bake {

/// Throws, blaming that file, unless every pixel is opaque. `where` begins the complaint.
void RequireOpaque(const Image& image, const std::filesystem::path& blamed, std::string_view where = "");

/// Writes an opaque picture as a JPEG, without chroma subsampling, so that lettering stays crisp.
void WriteJpeg(const Image& image, const std::filesystem::path& file);

/// Writes frames of one size into an MP4 file: MPEG-4 video in YUV 4:2:0, nothing else.
class VideoWriter {
public:
    static constexpr int FRAMES_A_SECOND = 24;

    VideoWriter(const std::filesystem::path& file, int width, int height);
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    /// An opaque picture of the writer's size.
    void Add(const Image& frame);
    /// Writes what the encoder still holds, and the index. Without this the file is not playable.
    void Finish();

private:
    struct Encoder;
    std::unique_ptr<Encoder> encoder;
};

}  // namespace corvessa::bake
