#pragma once

#include <string_view>

#include "engine/motion/tween.h"
#include "engine/runtime/component.h"
#include "engine/services/audio_device.h"

namespace corvessa {

/// The baked sound "sfx/<name>" or "music/<name>", which lasts for the run. A missing one is reported and gives null,
/// and null is silence wherever it is given.
const AudioClip* FindSound(std::string_view name);

/// Plays one clip at a time at a volume of its own, and any number of one-shots. It keeps its own account of what is
/// playing, so the game behaves the same without a sound device. Its clip stops when it is disabled.
class AudioSource : public Component {
public:
    explicit AudioSource(float volume = 1) : volume_(volume) {}

    const AudioClip* clip = nullptr;
    bool loop = false;

    /// Plays `clip` from its start.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Plays over whatever else is playing, to its end.
    void PlayOneShot(const AudioClip* sound) const;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    /// Takes over from any fade that is under way.
    TweenHandle FadeVolume(float to, const Timing& timing);

    void OnDisable() override { Stop(); }
    /// It may have been told to play while it was off.
    void OnDestroy() override { Stop(); }

private:
    float volume_;
    AudioDevice::Voice voice_ = 0;
    double playsUntil_ = 0;
};

}  // namespace corvessa
