/*
 * Encodes pictures with libavcodec, either one as a JPEG or a series as an MP4 video. Both ways
 * convert cairo's pixels to a YUV frame, send it to an encoder with a fixed quantiser, and collect
 * packets. The video writer sets up its muxer and encoder on construction, drains ready packets
 * after each added frame, and needs a last call to flush the rest. Failures of the libraries
 * become exceptions that name the output file.
 */
#include "bake/media.h"

#include <fstream>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "bake/bake_error.h"

namespace corvessa::bake {
namespace {

/// The quantiser's fixed scale, from 1 (best) to 31. Flat cartoon colours stay clean at this, and small.
constexpr int JPEG_QUALITY = 2;
// On the same scale as the JPEG's, one step coarser.
constexpr int VIDEO_QUALITY = 3;
/// A key frame every two seconds, so that a player that starts again finds one soon.
constexpr int KEY_FRAME_SPACING = 2 * VideoWriter::FRAMES_A_SECOND;

/// Lets go of the encoder's objects.
struct Deleter {
    // FFmpeg's free functions take the address of a pointer and null it, which here affects just
    // the local copy.
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(AVFormatContext* format) const {
        // Freeing the context does not close its file, so that comes first. The file is null if
        // construction failed before opening it.
        if (format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

std::string Reason(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg returns a negative code on failure; zero and above pass.
void Check(int code, const std::filesystem::path& file, std::string_view doing) {
    if (code < 0) throw BakeError(file, fmt::format("cannot {}: {}", doing, Reason(code)));
}

/// The libraries' notes on their progress would be noise in the build; their errors are worth a line.
void Quieten() {
    av_log_set_level(AV_LOG_ERROR);
}

/// A frame of that format and size, converted from the picture. Cairo's pixels are premultiplied, which for an
/// opaque picture is the same as straight.
Owned<AVFrame> Convert(const Image& image, AVPixelFormat format, int flags, const std::filesystem::path& file) {
    // Format and size must be set before the buffer is asked for, because they decide how many
    // planes there are and how large.
    Owned<AVFrame> frame(av_frame_alloc());
    frame->format = format;
    frame->width = image.Width();
    frame->height = image.Height();
    Check(av_frame_get_buffer(frame.get(), 0), file, "hold a frame");
    // RGB32 is a native-endian word with alpha on top, the same layout as cairo's ARGB32. Source
    // and target sizes are equal, so just the colours and the chroma resolution change.
    const Owned<SwsContext> scaler(sws_getContext(image.Width(), image.Height(), AV_PIX_FMT_RGB32, image.Width(),
                                                  image.Height(), format, flags, nullptr, nullptr, nullptr));
    if (!scaler) throw BakeError(file, "cannot convert the picture's colours");
    const unsigned char* planes[1] = {cairo_image_surface_get_data(image.Surface())};
    const int strides[1] = {cairo_image_surface_get_stride(image.Surface())};
    sws_scale(scaler.get(), planes, strides, 0, image.Height(), frame->data, frame->linesize);
    return frame;
}

// Opens an encoder that holds the quantiser steady rather than aiming at a bit rate. `adjust` may
// be null; it runs after the common settings, so it can override them, and before the encoder
// opens, when they take effect.
Owned<AVCodecContext> OpenEncoder(AVCodecID id, int width, int height, AVPixelFormat format, int quality,
                                  const std::filesystem::path& file, void (*adjust)(AVCodecContext&)) {
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec) throw BakeError(file, fmt::format("libavcodec has no {} encoder", avcodec_get_name(id)));
    Owned<AVCodecContext> context(avcodec_alloc_context3(codec));
    context->width = width;
    context->height = height;
    context->pix_fmt = format;
    context->time_base = {1, VideoWriter::FRAMES_A_SECOND};
    context->framerate = {VideoWriter::FRAMES_A_SECOND, 1};
    // QSCALE makes the encoder obey the quality set below. BITEXACT and the single thread keep the
    // output the same from bake to bake.
    context->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
    // FFmpeg counts quality in lambda units, 118 to a quantiser step, so a quality of 3 becomes
    // 354.
    context->global_quality = FF_QP2LAMBDA * quality;
    context->thread_count = 1;
    if (adjust) adjust(*context);
    Check(avcodec_open2(context.get(), codec, nullptr), file, "start the encoder");
    return context;
}

}  // namespace

// Scans from the top row down and throws at the first pixel that fails. `where` is put straight
// before the message, so it must bring its own separator.
void RequireOpaque(const Image& image, const std::filesystem::path& blamed, std::string_view where) {
    cairo_surface_flush(image.Surface());
    const unsigned char* data = cairo_image_surface_get_data(image.Surface());
    const int stride = cairo_image_surface_get_stride(image.Surface());
    for (int y = 0; y < image.Height(); ++y) {
        // Rows are found by the stride, which may be wider than the pixels. The cast makes the
        // product wider than an int on 64-bit platforms.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < image.Width(); ++x) {
            // Alpha is the top byte: 0x80402010 gives 0x80 and is refused, 0xff402010 passes.
            if (row[x] >> 24 != 0xff) {
                throw BakeError(blamed, fmt::format("{}the pixel at {}, {} is not opaque, and this format has no alpha",
                                                    where, x, y));
            }
        }
    }
}

void WriteJpeg(const Image& image, const std::filesystem::path& file) {
    Quieten();
    // At 4:4:4 each pixel keeps its own chroma and the size stays the same, so nothing is
    // resampled and point sampling is enough.
    const Owned<AVFrame> frame = Convert(image, AV_PIX_FMT_YUVJ444P, SWS_POINT, file);
    const Owned<AVCodecContext> encoder =
        OpenEncoder(AV_CODEC_ID_MJPEG, image.Width(), image.Height(), AV_PIX_FMT_YUVJ444P, JPEG_QUALITY, file, nullptr);
    // With a fixed quantiser the encoder takes the quality from each frame, so it is copied there.
    frame->quality = encoder->global_quality;
    Check(avcodec_send_frame(encoder.get(), frame.get()), file, "encode the picture");
    // A null frame says that no more will come, so the encoder gives out what it holds.
    Check(avcodec_send_frame(encoder.get(), nullptr), file, "encode the picture");
    const Owned<AVPacket> packet(av_packet_alloc());
    Check(avcodec_receive_packet(encoder.get(), packet.get()), file, "encode the picture");
    // The file is opened after encoding has succeeded, so a failed encode leaves an existing file
    // alone.
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(packet->data), packet->size);
    // Closing before the test also catches an error in writing out the last buffered bytes.
    stream.close();
    if (!stream) throw BakeError(file, "cannot be written");
}

/// The encoder, its stream and the frame being encoded.
struct VideoWriter::Encoder {
    std::filesystem::path file;
    Owned<AVFormatContext> format;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet{av_packet_alloc()};
    // Belongs to `format`, which frees it.
    AVStream* stream = nullptr;
    // The next frame's number, which is also its timestamp in units of 1/24 second.
    std::int64_t frames = 0;

    /// Hands the muxer whatever the encoder has ready.
    void Drain() {
        for (;;) {
            const int received = avcodec_receive_packet(codec.get(), packet.get());
            // EAGAIN means that the encoder wants another frame first, EOF that it has been
            // flushed and is empty. Neither is a failure.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
            Check(received, file, "encode a frame");
            // Writing the header may change the stream's time base. If it became 1/12288, frame
            // 24, at one second, would go from 24 to 12288.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves the packet blank for the next
            // round.
            Check(av_interleaved_write_frame(format.get(), packet.get()), file, "write a frame");
        }
    }
};

// The steps depend on each other: the encoder is opened before its parameters are copied to the
// stream, and the stream is described and the file opened before the header is written.
VideoWriter::VideoWriter(const std::filesystem::path& file, int width, int height)
    : encoder(std::make_unique<Encoder>()) {
    Quieten();
    encoder->file = file;
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str()), file, "make an MP4 file");
    // Owned at once, so that a throw further down still frees it.
    encoder->format.reset(format);
    format->flags |= AVFMT_FLAG_BITEXACT;

    encoder->codec = OpenEncoder(AV_CODEC_ID_MPEG4, width, height, AV_PIX_FMT_YUV420P, VIDEO_QUALITY, file,
                                 [](AVCodecContext& context) {
                                     context.gop_size = KEY_FRAME_SPACING;
                                     // B-frames refer to a later frame, so packets come out late
                                     // and not in display order. Adding a frame may therefore
                                     // yield no packet.
                                     context.max_b_frames = 2;
                                     context.mb_decision = FF_MB_DECISION_RD;
                                     // MP4 keeps the codec's header once for the whole file, so
                                     // the encoder must not put it into the key frames.
                                     context.flags |= AV_CODEC_FLAG_4MV | AV_CODEC_FLAG_GLOBAL_HEADER;
                                     // The range and matrix swscale uses by default for RGB to
                                     // YUV, recorded so that players decode the colours the same
                                     // way.
                                     context.color_range = AVCOL_RANGE_MPEG;
                                     context.colorspace = AVCOL_SPC_SMPTE170M;
                                     av_opt_set_int(context.priv_data, "trellis", 1, 0);
                                 });
    encoder->stream = avformat_new_stream(format, nullptr);
    if (!encoder->stream) throw BakeError(file, "cannot add a stream");
    encoder->stream->time_base = encoder->codec->time_base;
    encoder->stream->avg_frame_rate = encoder->codec->framerate;
    Check(avcodec_parameters_from_context(encoder->stream->codecpar, encoder->codec.get()), file, "describe the video");
    Check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE), file, "open it");
    AVDictionary* options = nullptr;
    // The index goes first, so that a player can start before the whole file has arrived.
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int written = avformat_write_header(format, &options);
    // The dictionary is freed before the result is checked, since a throw would leak it.
    av_dict_free(&options);
    Check(written, file, "write the header");
}

// Defined here because the header only declares Encoder, and deleting it needs the whole type.
VideoWriter::~VideoWriter() = default;

void VideoWriter::Add(const Image& frame) {
    // The encoder was opened for one size, and the conversion takes its size from the picture.
    if (frame.Width() != encoder->codec->width || frame.Height() != encoder->codec->height) {
        throw BakeError(encoder->file, fmt::format("a frame of {}x{} in a video of {}x{}", frame.Width(),
                                                   frame.Height(), encoder->codec->width, encoder->codec->height));
    }
    const Owned<AVFrame> converted =
        Convert(frame, AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP, encoder->file);
    converted->pts = encoder->frames++;
    converted->quality = encoder->codec->global_quality;
    Check(avcodec_send_frame(encoder->codec.get(), converted.get()), encoder->file, "encode a frame");
    encoder->Drain();
}

// The null frame ends the input, so no frame may be added afterwards. The trailer comes last
// because the index covers the packets that draining has just written.
void VideoWriter::Finish() {
    Check(avcodec_send_frame(encoder->codec.get(), nullptr), encoder->file, "finish the video");
    encoder->Drain();
    Check(av_write_trailer(encoder->format.get()), encoder->file, "write the index");
}

}  // namespace corvessa::bake
