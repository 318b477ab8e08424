#pragma once

#include <string>

#include "engine/services/services.h"
#include "engine/storage/files.h"

namespace corvessa {

/// A baked sound. Get one with `FindSound`.
struct AudioClip {
    std::string name;
    Path file;
    float length = 0;
    /// Music is streamed, and only one piece plays at a time.
    bool isMusic = false;
};

/// The loudspeakers. This class itself is a device that stays silent.
class AudioDevice : public ServiceBase {
public:
    /// One playing of a clip; 0 is none. A voice that has ended is ignored wherever it is given.
    using Voice = unsigned;

    virtual Voice Play(const AudioClip& /*clip*/, float /*volume*/, bool /*loop*/) { return 0; }
    virtual void SetVolume(Voice /*voice*/, float /*volume*/) {}
    virtual void Stop(Voice /*voice*/) {}
    /// Holds every voice where it is, while the app is in the background.
    virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace corvessa
