/*
 * Turns one source into a levelled 16-bit PCM master, has oggenc encode it, and writes its length
 * beside it. The extension picks the path: a tune is performed and wrapped into a loop, a recipe
 * is followed and its tail trimmed. Both are then levelled, which is the last change made to the
 * audio before encoding. Failures that do not yet name a file are made to blame the source.
 */
#include "bake/sound.h"

#include <cmath>

#include "bake/bake_error.h"
#include "bake/recipe.h"
#include "bake/score.h"
#include "bake/text.h"

namespace corvessa::bake {
namespace {

namespace fs = std::filesystem;

constexpr double MUSIC_LUFS = -21;
constexpr double EFFECT_LUFS = -16;
constexpr double HIGHEST_PEAK_DECIBELS = -1;

// A tune measured at -27 LUFS gains 6 dB to reach -21. If its peak then stands at 0.5 dB, the
// excess is 1.5 and the bake fails, as nothing here limits peaks.
void Level(Audio& audio, double loudness, double wanted) {
    if (!std::isfinite(loudness)) throw std::runtime_error("there is no sound");
    audio.Amplify(wanted - loudness);
    const double excess = audio.PeakDecibels() - HIGHEST_PEAK_DECIBELS;
    if (excess > 0)
        throw std::runtime_error(fmt::format("its peak is {:.1f} dB too high at the common loudness", excess));
}

Audio MakeLoop(const Workshop& workshop, const fs::path& source) {
    const Score score(workshop, ReadFile(source));
    const double seconds = score.LoopSeconds();
    Audio audio = score.Perform();
    audio.WrapToLoop(seconds);
    // Measured after the wrap, so that the level is that of the loop as it is played.
    Level(audio, audio.Loudness(), MUSIC_LUFS);
    return audio;
}

Audio MakeEffect(const Workshop& workshop, const fs::path& source) {
    Effect effect = FollowRecipe(workshop, source);
    effect.audio.TrimTail();
    Level(effect.audio, effect.audio.BurstLoudness(), EFFECT_LUFS + effect.levelDecibels);
    return std::move(effect.audio);
}

Audio Make(const Workshop& workshop, const fs::path& source) {
    if (source.extension() == ".abc") return MakeLoop(workshop, source);
    if (source.extension() == ".sfx") return MakeEffect(workshop, source);
    throw std::runtime_error("is neither a tune (.abc) nor a recipe (.sfx)");
}

void Encode(const Workshop& workshop, const Audio& audio, const fs::path& file) {
    std::vector<int16_t> pcm;
    pcm.reserve(audio.Samples().size());
    // Level allows no peak above -1 dB of full scale, about 29,200 here, so the rounded sample
    // fits in 16 bits.
    for (const float sample : audio.Samples()) pcm.push_back(std::lround(sample * INT16_MAX));
    const fs::path raw = workshop.Path("master.raw");
    WriteFile(raw, {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(int16_t)});
    // A fixed serial number makes every bake of one source the same bytes.
    workshop.RunQuietly({"oggenc", "--quiet", "--quality=5", "--serial=1", "--raw",
                         fmt::format("--raw-rate={}", Audio::RATE), fmt::format("--raw-chan={}", Audio::CHANNELS), "-o",
                         fs::absolute(file), raw});
}

}  // namespace

void BakeSound(const fs::path& source, const fs::path& folder) {
    try {
        const Workshop workshop;
        const Audio audio = Make(workshop, source);
        const std::string name = source.stem();
        fs::create_directories(folder);
        Encode(workshop, audio, folder / (name + ".ogg"));
        WriteFile(folder / (name + ".json"), fmt::format("{{\"seconds\": {:.4f}}}\n", audio.Seconds()));
    } catch (const BakeError&) {
        // Already names the file it blames, which need not be the source.
        throw;
    } catch (const std::exception& error) {
        throw BakeError(source, error.what());
    }
}

}  // namespace corvessa::bake
