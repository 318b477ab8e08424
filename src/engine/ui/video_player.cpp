#include "engine/ui/video_player.h"

#include <algorithm>

#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

namespace corvessa {
namespace {

/// Real time beyond this, in one frame, does not count: the video waits rather than racing to catch up.
constexpr double LONGEST_GAP = 0.25;
/// However far behind it is, no more are decoded in one frame.
constexpr int MOST_FRAMES_A_FRAME = 16;
/// The length of the last frame of a file, when it cannot be told from the frames before it.
constexpr double USUAL_FRAME = 1.0 / 24;

}  // namespace

void VideoPlayer::Play(const Path& file) {
    Stop();
    image_ = object().Need<Image>();
    image_->sprite = nullptr;
    stream_ = Service<VideoDecoder>().Open(file);
    if (!stream_) return;

    const int width = stream_->Width(), height = stream_->Height();
    texture_ = std::make_unique<Texture>(Bitmap(width, height));
    sprite_ = Sprite::Whole(*texture_, Vec2{float(width), float(height)});
    hasNext_ = hasReady_ = false;
    passStart_ = lastFrame_ = frameBefore_ = 0;
    startFrame_ = Time::FrameCount();
    if (!DecodeNext()) return;
    clock_ = nextDue_;
    std::swap(next_, ready_);
    hasNext_ = false;
    hasReady_ = true;
    ShowReady();
    image_->sprite = &sprite_;
}

void VideoPlayer::Stop() {
    stream_.reset();
}

void VideoPlayer::OnUpdate() {
    // The frame in which it started has already been counted.
    if (!stream_ || Time::FrameCount() == startFrame_) return;
    clock_ += std::min(double(Time::RealDelta()), LONGEST_GAP);
    for (int decoded = 0; decoded < MOST_FRAMES_A_FRAME; ++decoded) {
        if (!hasNext_ && !DecodeNext()) break;
        if (nextDue_ > clock_ + Time::TOLERANCE) break;
        std::swap(next_, ready_);
        hasNext_ = false;
        hasReady_ = true;
    }
    // Too far behind to catch up: go on from here.
    if (hasNext_) clock_ = std::min(clock_, nextDue_);
    ShowReady();
}

void VideoPlayer::OnDestroy() {
    if (image_ && image_->sprite == &sprite_) image_->sprite = nullptr;
}

bool VideoPlayer::DecodeNext() {
    double seconds = 0;
    bool decoded = stream_->NextFrame(next_, seconds);
    if (!decoded && loop && stream_->Rewind()) {
        const double interval = lastFrame_ > frameBefore_ ? lastFrame_ - frameBefore_ : USUAL_FRAME;
        passStart_ += lastFrame_ + interval;
        lastFrame_ = frameBefore_ = 0;
        decoded = stream_->NextFrame(next_, seconds);
    }
    if (!decoded) {
        stream_.reset();
        return false;
    }
    frameBefore_ = lastFrame_;
    lastFrame_ = std::max(seconds, 0.0);
    nextDue_ = passStart_ + lastFrame_;
    hasNext_ = true;
    return true;
}

void VideoPlayer::ShowReady() {
    if (!hasReady_) return;
    std::swap(texture_->Edit(), ready_);
    hasReady_ = false;
    ++framesShown_;
}

}  // namespace corvessa
