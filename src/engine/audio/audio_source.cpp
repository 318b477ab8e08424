/*
 * Loads baked sounds by name and plays them through the shared audio device. FindSound keeps each
 * clip it loads, and the clip's length lets a source work out when playback ends without asking
 * the device. Play, Stop and SetVolume share one voice handle, where 0 means that there is none.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include <fmt/core.h>

#include "engine/runtime/runtime.h"
#include "engine/storage/assets.h"
#include "engine/storage/json.h"

namespace corvessa {
namespace {

/// What the bake wrote down about a sound.
struct BakedSound {
    float seconds = 0;
    JSON_FIELDS(seconds)
};

/// The sounds loaded so far, by name.
struct LoadedSounds {
    NameMap<AudioClip> byName;
};

}  // namespace

const AudioClip* FindSound(std::string_view name) {
    auto& loaded = ClassWide<LoadedSounds>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return &found->second;

    Assets& assets = Runtime::Current().assets();
    const auto facts = assets.Read(fmt::format("audio/{}.json", name));
    // A miss is not remembered, so the next request looks for the file again.
    if (!facts) {
        assets.ReportMissing("sound", name);
        return nullptr;
    }
    return &(loaded[std::string(name)] = {
                 .name = std::string(name),
                 .file = assets.folder() / fmt::format("audio/{}.ogg", name),
                 .length = FromJson<BakedSound>(*facts).seconds,
                 .isMusic = name.starts_with("music/"),
             });
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    voice_ = Service<AudioDevice>().Play(*clip, volume_, loop);
    // A loop has no end of its own, so IsPlaying stays true until Stop resets this to 0.
    playsUntil_ = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->length;
}

void AudioSource::Stop() {
    // The handle is cleared as it is handed over, so a second Stop reaches no voice.
    if (voice_ != 0) Service<AudioDevice>().Stop(std::exchange(voice_, 0));
    playsUntil_ = 0;
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < playsUntil_;
}

void AudioSource::PlayOneShot(const AudioClip* sound) const {
    // The voice is not kept, so a later Stop or SetVolume does not affect it.
    if (sound) Service<AudioDevice>().Play(*sound, volume_, false);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (voice_ != 0) Service<AudioDevice>().SetVolume(voice_, volume_);
}

TweenHandle AudioSource::FadeVolume(float to, const Timing& timing) {
    return ClassWide<Tweens>().Add(*this, Tween::Channel::Volume, timing, [this, to] {
        // The starting volume is read when the outer function runs, and each step goes through
        // SetVolume so that a playing voice follows.
        return [this, from = volume_, to](float t) { SetVolume(Lerp(from, to, t)); };
    });
}

}  // namespace corvessa
