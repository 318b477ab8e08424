/*
 * Loads a video plug-in at run time and wraps each file it opens as a `VideoStream`. `Open` goes
 * through `Load`, which looks for the library once and remembers the outcome, good or bad. The
 * resulting table of functions is shared between the decoder and its streams, so a stream keeps
 * working after the decoder is gone. Failures are logged and come back as null or false.
 */
#include "platform/plugin_video_decoder.h"

#include <dlfcn.h>

#include "engine/base/log.h"
#include "platform/video_plugin/video_plugin.h"

namespace corvessa {

/// The plug-in's functions, each with the type that its header gives it.
struct PluginVideoDecoder::Functions {
    decltype(&corvessa_video_open) open;
    decltype(&corvessa_video_close) close;
    decltype(&corvessa_video_width) width;
    decltype(&corvessa_video_height) height;
    decltype(&corvessa_video_next_frame) nextFrame;
    decltype(&corvessa_video_rewind) rewind;
    // Takes the video that failed, or null after a failed open, when there is no video to ask.
    decltype(&corvessa_video_error) error;
};

namespace {

/// One file open in the plug-in.
class PluginVideoStream final : public VideoStream {
public:
    using Functions = PluginVideoDecoder::Functions;

    // Takes over `video`, which must not be null; the destructor closes it.
    PluginVideoStream(std::shared_ptr<const Functions> functions, CorvessaVideo* video, Path file)
        : functions_(std::move(functions)), video_(video), file_(std::move(file)) {}
    ~PluginVideoStream() override { functions_->close(video_); }
    // A copy would close the same video a second time.
    PluginVideoStream(const PluginVideoStream&) = delete;
    PluginVideoStream& operator=(const PluginVideoStream&) = delete;

    int Width() const override { return functions_->width(video_); }
    int Height() const override { return functions_->height(video_); }

    bool NextFrame(Bitmap& into, double& presentationSeconds) override {
        // Has to come before the pixels are handed over, since the plug-in writes a whole frame
        // into them. A caller that passes the same bitmap again pays for the allocation once.
        if (into.width != Width() || into.height != Height()) into = Bitmap(Width(), Height());
        const int result = functions_->nextFrame(video_, into.pixels.data(), &presentationSeconds);
        if (result < 0) Log::Warning("The video {} breaks off: {}", file_.string(), functions_->error(video_));
        // Only 1 means a new frame. A negative result is logged and 0 is not, but both return
        // false, so the caller cannot tell them apart.
        return result == 1;
    }

    bool Rewind() override {
        // Here 0 is success, unlike in `nextFrame`.
        if (functions_->rewind(video_) == 0) return true;
        Log::Warning("The video {} cannot start again: {}", file_.string(), functions_->error(video_));
        return false;
    }

private:
    std::shared_ptr<const Functions> functions_;
    CorvessaVideo* video_;
    Path file_;
};

// Null when the library lacks the name. The cast is unchecked, so name and type must belong
// together.
template <class Function>
Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

Path PluginVideoDecoder::DefaultPlugin() {
    // Goes up from the program's file to its folder and then to the folder above:
    // /opt/game/bin/game gives /opt/game/lib/corvessa/libcorvessa-video.so. Throws if the link
    // cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
           "lib/corvessa/libcorvessa-video.so";
}

PluginVideoDecoder::PluginVideoDecoder(Path plugin) : plugin_(std::move(plugin)) {}

PluginVideoDecoder::~PluginVideoDecoder() = default;

std::shared_ptr<const PluginVideoDecoder::Functions> PluginVideoDecoder::Load() {
    if (tried_) return functions_;
    // Set before the attempt, so that after a failure later calls return the null `functions_`
    // without trying or warning again.
    tried_ = true;
    // Never closed: a stream may outlive this decoder, and the codec libraries do not expect to be unloaded.
    void* library = dlopen(plugin_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Log::Warning("Videos cannot be played: {}", dlerror());
        return nullptr;
    }
    const auto version = Find<decltype(&corvessa_video_version)>(library, "corvessa_video_version");
    const Functions functions{
        .open = Find<decltype(Functions::open)>(library, "corvessa_video_open"),
        .close = Find<decltype(Functions::close)>(library, "corvessa_video_close"),
        .width = Find<decltype(Functions::width)>(library, "corvessa_video_width"),
        .height = Find<decltype(Functions::height)>(library, "corvessa_video_height"),
        .nextFrame = Find<decltype(Functions::nextFrame)>(library, "corvessa_video_next_frame"),
        .rewind = Find<decltype(Functions::rewind)>(library, "corvessa_video_rewind"),
        .error = Find<decltype(Functions::error)>(library, "corvessa_video_error"),
    };
    const bool complete = functions.open && functions.close && functions.width && functions.height &&
                          functions.nextFrame && functions.rewind && functions.error;
    // The null test stands before the call of `version`. The match is exact, so a newer plug-in is
    // refused like an older one, because the function types come from the header built in here.
    if (!version || version() != CORVESSA_VIDEO_VERSION || !complete) {
        Log::Warning("Videos cannot be played: {} is not of version {}", plugin_.string(), CORVESSA_VIDEO_VERSION);
        return nullptr;
    }
    functions_ = std::make_shared<const Functions>(functions);
    return functions_;
}

std::unique_ptr<VideoStream> PluginVideoDecoder::Open(const Path& file) {
    const std::shared_ptr<const Functions> functions = Load();
    if (!functions) {
        // Only a debug line, as `Load` has already given its warning.
        Log::Debug("The video {} is not played, since videos cannot be", file.string());
        return nullptr;
    }
    CorvessaVideo* video = functions->open(file.c_str());
    if (!video) {
        Log::Error("The video {} cannot be played: {}", file.string(), functions->error(nullptr));
        return nullptr;
    }
    return std::make_unique<PluginVideoStream>(functions, video, file);
}

}  // namespace corvessa
