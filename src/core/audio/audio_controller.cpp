/*
 * Plays one-shot sounds and music on two lasting sources and gives each looped sound a temporary
 * source of its own. The switches live in the preferences as 1 or 0. Those for sound and music are
 * mirrored in mute flags, which the play methods test, so a switch has to be changed through its
 * setter to take effect at once. Vibration has no such flag and is read at each use.
 */
#include "core/audio/audio_controller.h"

#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "engine/storage/preferences.h"

namespace corvessa {
namespace {

constexpr std::string_view VIBRATION_KEY = "vibration_audio";
constexpr float MUSIC_VOLUME = 0.8f, MUSIC_FADE_SECONDS = 1;

bool IsOn(std::string_view key) {
    // A switch that was never set counts as on.
    return Prefs().GetInt(key, 1) == 1;
}

}  // namespace

void AudioController::OnRegistered() {
    // Read before any fade can change it, since this is the volume that a later fade-in returns
    // to.
    originVol = musicSource->volume();
    isMusicMute = !Music();
    if (isMusicMute) musicSource->Stop();
    isSfxMute = !SFX();
}

bool AudioController::SFX() const {
    return IsOn(SFX_KEY);
}

void AudioController::SetSFX(bool on) {
    Prefs().SetInt(SFX_KEY, on);
    isSfxMute = !on;
}

bool AudioController::Music() const {
    return IsOn(MUSIC_KEY);
}

void AudioController::SetMusic(bool on) {
    Prefs().SetInt(MUSIC_KEY, on);
    isMusicMute = !on;
    // A fade-out that is overtaken never ends, and so does not stop the music that has been switched back on.
    tween::StopAll(*musicSource);
    // Real time, so the fade does not depend on the pace of game time.
    const Timing fade{.seconds = MUSIC_FADE_SECONDS, .ease = on ? Ease::In : Ease::Out, .clock = TimeBase::Real};
    if (on) {
        musicSource->Play();
        musicSource->FadeVolume(originVol, fade);
    } else {
        musicSource->FadeVolume(0, fade).Then([source = musicSource] { source->Stop(); });
    }
}

bool AudioController::Vibration() const {
    return IsOn(VIBRATION_KEY);
}

void AudioController::SetVibration(bool on) {
    Prefs().SetInt(VIBRATION_KEY, on);
}

void AudioController::PlaySfx(const AudioClip* clip, bool isLoop, float duration) {
    if (isSfxMute || !clip) return;
    if (!isLoop) return sfxSource->PlayOneShot(clip);

    // A clip of 2 seconds with a duration of 7 gives trunc(3.5) = 3 repeats, so 6 seconds. A
    // duration shorter than the clip gives 0 and plays nothing.
    const float delay = clip->length * std::trunc(duration / clip->length);
    // Written as a negation to refuse NaN too, which a clip of length 0 leads to.
    if (!(delay > 0)) return;
    auto& copy = object().AddChild("Loop").Add<AudioSource>(sfxSource->volume());
    copy.clip = clip;
    copy.loop = true;
    copy.Play();
    sfxList.emplace_back(copy);
    // The list entry and the source itself both go after the same delay in real time.
    Start(RemoveSfxFromList(delay, copy));
    DestroyAfter(copy, delay, TimeBase::Real);
}

Routine AudioController::RemoveSfxFromList(float delay, Ref<AudioSource> target) {
    co_await RealSeconds{delay};
    std::erase(sfxList, target);
}

void AudioController::SetSfxVolume(float amount) {
    for (const auto& source : sfxList) {
        if (source) source->SetVolume(amount);
    }
}

void AudioController::PlayMusic(const AudioClip* clip, bool isLoop) {
    musicSource->clip = clip;
    musicSource->loop = isLoop;
    // While muted, the clip and the loop are set all the same, so switching the music on later
    // starts the piece chosen last.
    if (!isMusicMute) musicSource->Play();
}

void AudioController::Vibrate() const {
    if (Vibration()) Service<Device>().VibrateWarning();
}

AudioController& BuildAudioController(Object& parent) {
    Object& root = parent.AddChild("AudioController");
    auto& controller = root.Add<AudioController>();
    controller.sfxSource = root.AddChild("Sfx").Add<AudioSource>();
    controller.musicSource = root.AddChild("Music").Add<AudioSource>(MUSIC_VOLUME);
    return controller;
}

void SceneMusic::OnEnable() {
    const auto audio = AudioController::Instance();
    // Compares clips, so a piece shared by two scenes plays on without a restart.
    if (audio->musicSource->clip != clip) audio->PlayMusic(clip, true);
}

}  // namespace corvessa
