/*
 * Edits and measures stereo sound held as one vector of interleaved samples, left before right.
 * Positions in time are converted to sample indexes through `SamplesIn` and back through
 * `SecondsAt`, which keep to whole frames so that the channels cannot swap. Loudness comes from
 * libebur128, which counts in frames, not samples.
 */
#include "bake/audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <ebur128.h>

#include "bake/text.h"

namespace corvessa::bake {
namespace {

constexpr double INAUDIBLE_DECIBELS = -54;
constexpr double STRIKE_RISE_SECONDS = 0.002;
constexpr double FADE_SECONDS = 0.01;
constexpr int BURST_MILLISECONDS = 100;
// 441 frames, or 10 ms, so that successive windows of 100 ms overlap by 90 ms.
constexpr size_t BURST_STEP_FRAMES = Audio::RATE / 100;

// Decibels of amplitude: -6 gives about 0.5, and -54 about 0.002.
float Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

size_t SamplesIn(double seconds) {
    // Rounding comes before the doubling, so the result is always even: 0.01 s is 441 frames, or
    // 882 samples.
    return std::lround(seconds * Audio::RATE) * Audio::CHANNELS;
}

double SecondsAt(size_t sample) {
    const size_t frame = sample / Audio::CHANNELS;
    return static_cast<double>(frame) / Audio::RATE;
}

auto MakeMeter(int mode) {
    const auto destroy = [](ebur128_state* meter) { ebur128_destroy(&meter); };
    return std::unique_ptr<ebur128_state, decltype(destroy)>(ebur128_init(Audio::CHANNELS, Audio::RATE, mode));
}

}  // namespace

Audio Audio::LoadRaw(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    Audio audio;
    // Bytes at the end that do not fill a float are dropped: 10 bytes make 2 samples.
    audio.samples.resize(bytes.size() / sizeof(float));
    std::memcpy(audio.samples.data(), bytes.data(), audio.samples.size() * sizeof(float));
    return audio;
}

void Audio::SaveRaw(const std::filesystem::path& file) const {
    WriteFile(file, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

float Audio::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Audio::PeakDecibels() const {
    // Full scale is 0 dB and silence is minus infinity.
    return 20 * std::log10(Peak());
}

double Audio::Loudness() const {
    const auto meter = MakeMeter(EBUR128_MODE_I);
    ebur128_add_frames_float(meter.get(), samples.data(), Frames());
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
}

double Audio::BurstLoudness() const {
    const auto meter = MakeMeter(EBUR128_MODE_M);
    double loudest = -HUGE_VAL;
    for (size_t frame = 0; frame < Frames(); frame += BURST_STEP_FRAMES) {
        ebur128_add_frames_float(meter.get(), &samples[frame * CHANNELS],
                                 std::min(BURST_STEP_FRAMES, Frames() - frame));
        double loudness = 0;
        ebur128_loudness_window(meter.get(), BURST_MILLISECONDS, &loudness);
        loudest = std::max(loudest, loudness);
    }
    return loudest;
}

void Audio::Amplify(double decibels) {
    const float gain = Gain(decibels);
    for (float& sample : samples) sample *= gain;
}

void Audio::Mix(const Audio& other, double atSeconds) {
    const size_t start = SamplesIn(atSeconds);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Audio::AppendSilence(double seconds) {
    samples.resize(samples.size() + SamplesIn(seconds));
}

void Audio::Strike() {
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = SecondsAt(i);
        // The decay is spread over the present length, so that must be settled first. In a sound
        // of 1 s the gain is 0 at the start, the rise ends at 2 ms, and the decay reaches -27 dB
        // at 0.5 s.
        samples[i] *= std::min(1.0, time / STRIKE_RISE_SECONDS) * Gain(INAUDIBLE_DECIBELS * time / Seconds());
    }
}

void Audio::TrimTail() {
    // The floor follows the peak: a peak of 0.5 puts it near 0.001. In a silent sound it is 0,
    // nothing lies below it, and no sample is cut.
    const float floor = Peak() * Gain(INAUDIBLE_DECIBELS);
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
    // Keeps 10 ms past the last audible sample, padded with silence if the sound ends sooner. The
    // fade below runs over that stretch alone, from 1 towards 0, to avoid a click.
    samples.resize(SamplesIn(SecondsAt(end) + FADE_SECONDS));
    for (size_t i = end; i < samples.size(); ++i) samples[i] *= (Seconds() - SecondsAt(i)) / FADE_SECONDS;
}

void Audio::WrapToLoop(double seconds) {
    const size_t length = SamplesIn(seconds);
    // `length` is even, so the remainder keeps left on left and right on right. A tail longer than
    // the loop wraps round several times.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace corvessa::bake
