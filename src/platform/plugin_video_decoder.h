#pragma once

#include <memory>

#include "engine/services/video.h"

namespace corvessa {

/// Decodes videos through the plug-in libcorvessa-video.so, which it loads at the first `Open` and keeps for good. The
/// game itself links no codec library. Without the plug-in, that is logged once, and no video opens.
class PluginVideoDecoder final : public VideoDecoder {
public:
    /// lib/corvessa/libcorvessa-video.so, beside the folder of the running program.
    static Path DefaultPlugin();

    explicit PluginVideoDecoder(Path plugin = DefaultPlugin());
    ~PluginVideoDecoder() override;

    std::unique_ptr<VideoStream> Open(const Path& file) override;

    /// The plug-in's functions, which each open stream shares.
    struct Functions;

private:
    /// Null when the plug-in cannot be used.
    std::shared_ptr<const Functions> Load();

    Path plugin_;
    std::shared_ptr<const Functions> functions_;
    bool tried_ = false;
};

}  // namespace corvessa
