// The video plug-in: decodes a file's first video stream with libavformat and libavcodec, and turns each frame into
// RGBA with libswscale. Sound is never read. It is a module of its own so that the game does not link these libraries.

#include "platform/video_plugin/video_plugin.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#define EXPORTED extern "C" __attribute__((visibility("default")))

namespace {

/// Larger sides are refused rather than allocated.
constexpr int LARGEST_SIDE = 8192;
/// Of a row of converted pixels, in bytes: enough for the widest vector instructions.
constexpr int ROW_ALIGNMENT = 64;

thread_local std::string openError;

std::string Reason(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

/// Lets go of the decoder's objects.
struct Deleter {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

}  // namespace

/// An open video: its file, its decoder, and the frame being decoded.
struct CorvessaVideo {
    Owned<AVFormatContext> format;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet{av_packet_alloc()};
    Owned<AVFrame> frame{av_frame_alloc()};
    Owned<SwsContext> scaler;
    std::vector<unsigned char> converted;
    AVStream* stream = nullptr;
    int width = 0, height = 0;
    /// The end of the file has been read, and the decoder is giving up what it still holds.
    bool draining = false;
    /// Frames given since the start, for a file whose frames carry no time.
    long long framesGiven = 0;
    std::string error;

    int Fail(const std::string& what, int code) {
        error = what + ": " + Reason(code);
        return -1;
    }

    /// 1 when `frame` holds the next frame, 0 at the end, -1 on a fault.
    int Decode() {
        for (;;) {
            const int received = avcodec_receive_frame(codec.get(), frame.get());
            if (received == 0) return 1;
            if (received == AVERROR_EOF) return 0;
            if (received != AVERROR(EAGAIN)) return Fail("cannot decode a frame", received);
            if (draining) return 0;

            const int read = av_read_frame(format.get(), packet.get());
            if (read == AVERROR_EOF) {
                draining = true;
                const int flushed = avcodec_send_packet(codec.get(), nullptr);
                if (flushed < 0) return Fail("cannot finish decoding", flushed);
                continue;
            }
            if (read < 0) return Fail("cannot read the file", read);
            const bool ours = packet->stream_index == stream->index;
            const int sent = ours ? avcodec_send_packet(codec.get(), packet.get()) : 0;
            av_packet_unref(packet.get());
            if (sent < 0) return Fail("cannot decode a packet", sent);
        }
    }

    double PresentationSeconds() const {
        const long long at = frame->best_effort_timestamp;
        if (at == AV_NOPTS_VALUE) {
            const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : AVRational{24, 1};
            return double(framesGiven) * av_q2d(av_inv_q(rate));
        }
        const long long start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        return double(at - start) * av_q2d(stream->time_base);
    }

    int Convert(unsigned char* rgba) {
        scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height, AVPixelFormat(frame->format),
                                          width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) {
            error = "cannot convert frames of this pixel format";
            return -1;
        }
        // libswscale writes whole blocks of pixels, past the end of a row that is not a multiple of them: so into a
        // padded picture of its own first.
        const int stride = FFALIGN(width * 4, ROW_ALIGNMENT);
        converted.resize(std::size_t(stride) * (height + 1));
        unsigned char* const planes[4] = {converted.data(), nullptr, nullptr, nullptr};
        const int strides[4] = {stride, 0, 0, 0};
        sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
        for (int row = 0; row < height; ++row) {
            std::memcpy(rgba + std::size_t(row) * width * 4, converted.data() + std::size_t(row) * stride, width * 4);
        }
        return 1;
    }
};

EXPORTED int corvessa_video_version(void) {
    return CORVESSA_VIDEO_VERSION;
}

EXPORTED CorvessaVideo* corvessa_video_open(const char* file) {
    av_log_set_level(AV_LOG_QUIET);
    openError.clear();
    auto video = std::make_unique<CorvessaVideo>();
    const auto fail = [](std::string reason) -> CorvessaVideo* {
        openError = std::move(reason);
        return nullptr;
    };
    if (!video->packet || !video->frame) return fail("out of memory");

    AVFormatContext* format = nullptr;
    if (const int opened = avformat_open_input(&format, file, nullptr, nullptr); opened < 0) {
        return fail("cannot open it: " + Reason(opened));
    }
    video->format.reset(format);
    if (const int probed = avformat_find_stream_info(format, nullptr); probed < 0) {
        return fail("cannot read its streams: " + Reason(probed));
    }
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0) return fail(index == AVERROR_DECODER_NOT_FOUND ? "no decoder for its video" : "it holds no video");
    video->stream = format->streams[index];
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (int(i) != index) format->streams[i]->discard = AVDISCARD_ALL;
    }

    video->codec.reset(avcodec_alloc_context3(decoder));
    if (!video->codec) return fail("out of memory");
    if (const int copied = avcodec_parameters_to_context(video->codec.get(), video->stream->codecpar); copied < 0) {
        return fail("cannot read its video's parameters: " + Reason(copied));
    }
    video->codec->pkt_timebase = video->stream->time_base;
    // One thread: frames then come out as soon as they are decoded, and the game decodes only a few a second.
    video->codec->thread_count = 1;
    if (const int ready = avcodec_open2(video->codec.get(), decoder, nullptr); ready < 0) {
        return fail("cannot start its decoder: " + Reason(ready));
    }
    video->width = video->codec->width;
    video->height = video->codec->height;
    if (video->width <= 0 || video->height <= 0 || video->width > LARGEST_SIDE || video->height > LARGEST_SIDE) {
        return fail("its frames are " + std::to_string(video->width) + "x" + std::to_string(video->height));
    }
    return video.release();
}

EXPORTED void corvessa_video_close(CorvessaVideo* video) {
    delete video;
}

EXPORTED int corvessa_video_width(const CorvessaVideo* video) {
    return video->width;
}

EXPORTED int corvessa_video_height(const CorvessaVideo* video) {
    return video->height;
}

EXPORTED int corvessa_video_next_frame(CorvessaVideo* video, unsigned char* rgba, double* seconds) {
    const int decoded = video->Decode();
    if (decoded != 1) return decoded;
    *seconds = video->PresentationSeconds();
    const int converted = video->Convert(rgba);
    av_frame_unref(video->frame.get());
    ++video->framesGiven;
    return converted;
}

EXPORTED int corvessa_video_rewind(CorvessaVideo* video) {
    const long long start = video->stream->start_time == AV_NOPTS_VALUE ? 0 : video->stream->start_time;
    const int sought = av_seek_frame(video->format.get(), video->stream->index, start, AVSEEK_FLAG_BACKWARD);
    if (sought < 0) return video->Fail("cannot go back to the start", sought);
    avcodec_flush_buffers(video->codec.get());
    video->draining = false;
    video->framesGiven = 0;
    video->error.clear();
    return 0;
}

EXPORTED const char* corvessa_video_error(const CorvessaVideo* video) {
    return video ? video->error.c_str() : openError.c_str();
}
