#pragma once

#include <memory>

#include "engine/services/image_codec.h"
#include "engine/storage/files.h"

namespace corvessa {

/// One open video file, decoded frame by frame.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// Decodes the next frame, in the order in which they are shown, into `into`: RGBA, straight alpha, rows from the
    /// top, the stream's size. Seconds from the start of the file to the frame's presentation; false at the end or on
    /// a broken file.
    virtual bool NextFrame(Bitmap& into, double& presentationSeconds) = 0;
    /// Goes back to before the first frame. False when that cannot be done.
    virtual bool Rewind() = 0;
};

/// Opens video files. Sound is never decoded.
class VideoDecoder : public ServiceBase {
public:
    /// Null, with the reason logged, for a file that cannot be played or when video is unavailable.
    virtual std::unique_ptr<VideoStream> Open(const Path& file) = 0;
};

}  // namespace corvessa
