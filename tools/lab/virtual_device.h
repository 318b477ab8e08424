#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/services/audio_device.h"
#include "engine/services/device.h"

namespace corvessa {

/// A device that only takes note of what the game asks of it.
class VirtualDevice final : public Device {
public:
    std::string id = "lab-device", model = "Corvessa Lab", language = "en";
    bool reachable = true;
    /// Plays an Android phone, for what the game does differently there.
    bool android = false;

    std::vector<std::string> openedLinks;
    std::function<void(const std::string&)> onLink;
    int vibrations = 0;
    bool keptAwake = false;

    std::string UniqueId() const override { return id; }
    std::string Model() const override { return model; }
    std::string Language() const override { return language; }
    bool IsNetworkReachable() const override { return reachable; }
    bool IsAndroid() const override { return android; }
    void VibrateWarning() override { ++vibrations; }
    void KeepScreenAwake(bool awake) override { keptAwake = awake; }

protected:
    void Launch(const std::string& link) override {
        openedLinks.push_back(link);
        if (onLink) onLink(link);
    }
};

/// Loudspeakers that only take note of what would be heard.
class VirtualAudio final : public AudioDevice {
public:
    /// How often each clip has been started, by name.
    std::map<std::string, int> plays;

    struct Looping {
        std::string clip;
        float volume;
    };
    std::map<Voice, Looping> loops;

    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        ++plays[clip.name];
        ++lastVoice_;
        if (loop) loops[lastVoice_] = {clip.name, volume};
        return lastVoice_;
    }
    void SetVolume(Voice voice, float volume) override {
        if (loops.contains(voice)) loops[voice].volume = volume;
    }
    void Stop(Voice voice) override { loops.erase(voice); }

private:
    Voice lastVoice_ = 0;
};

}  // namespace corvessa
