#pragma once
// LOCAL PLACEHOLDER, replaced by the video branch.
#include <filesystem>

#include "engine/runtime/component.h"
namespace corvessa {
class VideoPlayer final : public Component {
public:
    void Play(const std::filesystem::path& file) { playing_ = !file.empty(); }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    int FramesShown() const { return 0; }
    bool loop = true;

private:
    bool playing_ = false;
};
}  // namespace corvessa
