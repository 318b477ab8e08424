#pragma once

#include <cstdint>
#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/runtime/component.h"
#include "engine/services/video.h"

namespace corvessa {

class Image;

/// Plays a video file into the `Image` on its object, without sound. It follows real time, so it goes on while the
/// game stands still behind an advert; a long gap, such as the app's time in the background, pauses it instead. A
/// frame is decoded once it is due, and one that is overtaken by the next within a frame is never shown.
class VideoPlayer final : public Component {
public:
    /// Starts again from the first frame at the end; otherwise the last frame stays.
    bool loop = true;

    /// Shows the file's first frame at once, and goes on from there. A file that cannot be opened is logged, and
    /// the image then shows nothing. Throws when the object has no `Image`.
    void Play(const Path& file);
    /// Keeps the frame that is shown.
    void Stop();
    bool IsPlaying() const { return stream_ != nullptr; }
    /// Frames decoded and put on screen so far.
    int FramesShown() const { return framesShown_; }

    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// Into `next_`; at the end of the file it starts again or stops. False when there is no next frame.
    bool DecodeNext();
    void ShowReady();

    Ref<Image> image_;
    std::unique_ptr<VideoStream> stream_;
    std::unique_ptr<Texture> texture_;
    Sprite sprite_;
    /// The frame decoded ahead, and the latest that is due but not yet shown.
    Bitmap next_, ready_;
    bool hasNext_ = false, hasReady_ = false;
    /// Seconds of playing, over all passes through the file, and when `next_` is due on that clock.
    double clock_ = 0, nextDue_ = 0;
    /// Where the current pass began on that clock, and the last two frame times within it.
    double passStart_ = 0, lastFrame_ = 0, frameBefore_ = 0;
    std::uint64_t startFrame_ = 0;
    int framesShown_ = 0;
};

}  // namespace corvessa
