/*
 * Plays sound through SDL_mixer, with effects on a fixed set of channels and music on its own
 * stream. Each successful `Play` gives out a new voice number, and `SetVolume` and `Stop` find the
 * sound by comparing that number with the music's and with the last one given to each channel. If
 * no device can be opened, the game gets the plain `AudioDevice` instead.
 */
#include "platform/sdl_audio.h"

#include <array>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/log.h"
#include "platform/sdl_support.h"

namespace corvessa {
namespace {

constexpr int SAMPLE_RATE = 44100, BUFFER_SAMPLES = 1024, CHANNELS = 32;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
int MixerVolume(float volume) {
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

/// Plays effects from memory on the mixer's channels, and streams one piece of music.
class MixerDevice final : public AudioDevice {
public:
    MixerDevice() {
        RequireSdl(Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) == 0, "open a sound device");
        Mix_AllocateChannels(CHANNELS);
    }

    ~MixerDevice() override {
        // Sounds are stopped and freed while the mixer is still open, since their free functions
        // belong to it. `audio_` goes last, after this body.
        Mix_HaltChannel(-1);
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        return clip.isMusic ? PlayMusic(clip, volume, loop) : PlayEffect(clip, volume, loop);
    }

    void SetVolume(Voice voice, float volume) override {
        if (voice == musicVoice_) Mix_VolumeMusic(MixerVolume(volume));
        for (int channel = 0; channel < CHANNELS; ++channel) {
            // A channel keeps its number after its sound ends, until another effect takes it. From
            // then on the old voice matches nothing.
            if (voices_[channel] == voice) Mix_Volume(channel, MixerVolume(volume));
        }
    }

    void Stop(Voice voice) override {
        if (voice == musicVoice_) Mix_HaltMusic();
        for (int channel = 0; channel < CHANNELS; ++channel) {
            if (voices_[channel] == voice) Mix_HaltChannel(channel);
        }
    }

    void SetPaused(bool paused) override {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    Voice PlayMusic(const AudioClip& clip, float volume, bool loop) {
        // The previous piece is freed, and so stopped, even when the new one fails to load.
        music_.reset(Mix_LoadMUS(clip.file.c_str()));
        Mix_VolumeMusic(MixerVolume(volume));
        // Music counts plays, so 1 is once; effects below count repeats, so 0 is once. For both,
        // -1 is endless.
        if (music_ && Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0) return musicVoice_ = ++lastVoice_;
        return Failed(clip);
    }

    Voice PlayEffect(const AudioClip& clip, float volume, bool loop) {
        // Each name is loaded once and then kept. A failed load leaves an empty entry, which the
        // next play tries again.
        auto& effect = effects_.try_emplace(clip.name, nullptr, &Mix_FreeChunk).first->second;
        if (!effect) effect.reset(Mix_LoadWAV(clip.file.c_str()));
        if (!effect) return Failed(clip);
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return 0;  // among so many, one more would not be heard
        // Set before playing, or the effect would start at the volume the channel had last.
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, effect.get(), loop ? -1 : 0);
        return voices_[channel] = ++lastVoice_;
    }

    static Voice Failed(const AudioClip& clip) {
        Log::Error("Cannot play {}: {}", clip.name, Mix_GetError());
        return 0;
    }

    // Declared first, so that SDL's audio is up before the constructor opens the mixer and is shut
    // down after everything else.
    SdlSubsystem audio_{SDL_INIT_AUDIO, "open a sound device"};
    std::map<std::string, SdlOwned<Mix_Chunk>> effects_;
    SdlOwned<Mix_Music> music_{nullptr, &Mix_FreeMusic};
    std::array<Voice, CHANNELS> voices_{};
    Voice musicVoice_ = 0, lastVoice_ = 0;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenAudioDevice() {
    try {
        return std::make_shared<MixerDevice>();
    } catch (const std::runtime_error& error) {
        // Failures of SDL's audio and of the mixer both arrive here, since both go through
        // `RequireSdl`.
        Log::Info("Playing without sound ({})", error.what());
        return std::make_shared<AudioDevice>();
    }
}

}  // namespace corvessa
