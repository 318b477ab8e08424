#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/runtime/singleton.h"

namespace corvessa {

/// Plays the music and the sound effects and triggers haptics, as far as the player's three switches allow.
class AudioController : public Singleton<AudioController> {
public:
    /// The preferences that hold the switches.
    static constexpr std::string_view SFX_KEY = "sfx_audio", MUSIC_KEY = "music_audio";

    Ref<AudioSource> sfxSource, musicSource;

    bool SFX() const;
    /// Looped sounds that are running go on.
    void SetSFX(bool on);
    bool Music() const;
    /// Fades the music in from its start, or out.
    void SetMusic(bool on);
    bool Vibration() const;
    void SetVibration(bool on);

    /// With `isLoop` the clip repeats as many whole times as fit into `duration` seconds of real time.
    void PlaySfx(const AudioClip* clip, bool isLoop = false, float duration = 0);
    /// Of the looped sounds that are running.
    void SetSfxVolume(float amount);
    void PlayMusic(const AudioClip* clip, bool isLoop = true);
    void Vibrate() const;

    void OnRegistered() override;

private:
    Routine RemoveSfxFromList(float delay, Ref<AudioSource> target);

    float originVol = 1;
    bool isSfxMute = false, isMusicMute = false;
    std::vector<Ref<AudioSource>> sfxList;
};

/// The controller with its two sources.
AudioController& BuildAudioController(Object& parent);

/// Starts a piece of music when its scene opens, unless that piece is playing already.
class SceneMusic : public Component {
public:
    explicit SceneMusic(const AudioClip* music) : clip(music) {}

    void OnEnable() override;

private:
    const AudioClip* clip;
};

}  // namespace corvessa
