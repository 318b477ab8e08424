/*
 * Bakes tunes and effect recipes, decodes the results with sox and measures length, loudness and
 * peaks. Measuring the decoded file covers the whole way from the source to the encoded sound. The
 * length stated in the JSON file beside the sound is compared with the same figures.
 */
#include "bake/sound.h"

#include <nlohmann/json.hpp>

#include "bake/audio.h"
#include "bake_test.h"

namespace corvessa::bake {
namespace {

class BakeSounds : public BakeTest {
protected:
    /// Bakes a source and decodes the result, or the part of it that sox's `effects` leave.
    Audio Bake(const std::string& name, std::string_view source, std::string_view effects = "") const {
        BakeSound(Write(name, source), out);
        // The output has no folder in its name but is loaded from the scratch folder, so the
        // command has to run there. The effects follow it, as sox expects, one argument for each
        // word.
        std::vector<std::string> command{"sox", (out / name).replace_extension(".ogg"), "decoded.f32"};
        std::ranges::copy(Split(effects), std::back_inserter(command));
        scratch.RunQuietly(command);
        return Audio::LoadRaw(scratch.Path("decoded.f32"));
    }

    double StatedSeconds(const char* file) const { return nlohmann::json::parse(ReadFile(out / file)).at("seconds"); }
};

TEST_F(BakeSounds, ALoopIsExactlyItsBarsAtTheCommonLoudness) {
    // A beat of 3/8 lasts 60 / 80 = 0.75 seconds and a bar has two of them, 1.5 seconds. Two bars
    // played twice make 6.
    const Audio loop = Bake("jig.abc", "X:1\nM:6/8\nL:1/8\nQ:3/8=80\nK:C\n|: CEG c3 | z6 :|\n");
    EXPECT_NEAR(loop.Seconds(), 6, 1e-4);
    EXPECT_NEAR(StatedSeconds("jig.json"), 6, 1e-4);
    EXPECT_NEAR(loop.Loudness(), -21, 0.5);
}

TEST_F(BakeSounds, TheLastNoteRingsOnIntoTheFirstBar) {
    // The rest fills the first second of the bar and the note ends with the bar. Whatever sounds
    // in the first 0.1 seconds is therefore the note's tail, carried over the end of the loop.
    const Audio openingRest =
        Bake("late.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\nz2 c2 |\n", "trim 0 0.1");
    EXPECT_GT(openingRest.PeakDecibels(), -30);
}

TEST_F(BakeSounds, EffectsComeToOneLoudnessUnlessTheyAskOtherwise) {
    // The first effect is written at -40 and still has to come out at -16. In the last one, level
    // -6 moves the target to -16 - 6 = -22.
    EXPECT_NEAR(Bake("faint.sfx", "strike 0 -40 0.3 sine 2000").BurstLoudness(), -16, 0.5);
    EXPECT_NEAR(Bake("harp.sfx", "notes 0 0 46 C E G\nfinish reverb").BurstLoudness(), -16, 0.5);
    EXPECT_NEAR(Bake("soft.sfx", "level -6\nsynth 0 0 0.2 sine 300").BurstLoudness(), -22, 0.5);
}

TEST_F(BakeSounds, LayersKeepTheirPlacesAndSilenceIsTrimmed) {
    // The second layer starts at 0.4 and lasts 0.1, which gives the 0.5 seconds. From 0.3 on it is
    // alone, so the peak there is its own, 12 decibels lower.
    const char* recipe = "synth 0 0 0.1 sine 500  # first\n\nsynth 0.4 -12 0.1 sine 500\nfinish vol 0.5";
    const Audio whole = Bake("two.sfx", recipe);
    EXPECT_NEAR(whole.Seconds(), 0.5, 0.02);
    EXPECT_NEAR(StatedSeconds("two.json"), whole.Seconds(), 1e-4);
    EXPECT_NEAR(Bake("two.sfx", recipe, "trim 0.3").PeakDecibels(), whole.PeakDecibels() - 12, 1);
}

TEST_F(BakeSounds, NoiseBakesToTheSameBytesEveryTime) {
    const std::filesystem::path source = Write("hiss.sfx", "synth 0 0 0.2 pinknoise vol 0.5");
    BakeSound(source, out);
    const std::string first = ReadFile(out / "hiss.ogg");
    BakeSound(source, out);
    // Compared inside EXPECT_TRUE, so a failure does not print the bytes of both files.
    EXPECT_TRUE(ReadFile(out / "hiss.ogg") == first);
}

}  // namespace
}  // namespace corvessa::bake
