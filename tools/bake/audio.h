#pragma once

#include <filesystem>
#include <vector>

namespace corvessa::bake {

/// Stereo sound in memory.
class Audio {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Raw files hold interleaved 32-bit floats.
    static Audio LoadRaw(const std::filesystem::path& file);
    void SaveRaw(const std::filesystem::path& file) const;

    const std::vector<float>& Samples() const { return samples; }
    double Seconds() const { return static_cast<double>(Frames()) / RATE; }
    double PeakDecibels() const;

    /// The loudness of the whole after EBU R 128, in LUFS.
    double Loudness() const;

    /// The loudness of the loudest tenth of a second, in LUFS: what the ear takes from a short sound.
    double BurstLoudness() const;

    void Amplify(double decibels);
    void Mix(const Audio& other, double atSeconds);
    void AppendSilence(double seconds);

    /// Shapes it like something struck: a quick rise, then an even decay to silence.
    void Strike();

    /// Cuts off the end that is too quiet to hear beside the peak.
    void TrimTail();

    /// Cuts it to `seconds`, and lets what rang on past that sound over the beginning, as it would in a repeat.
    void WrapToLoop(double seconds);

private:
    size_t Frames() const { return samples.size() / CHANNELS; }
    float Peak() const;

    std::vector<float> samples;
};

}  // namespace corvessa::bake
