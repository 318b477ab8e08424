/*
 * Turns a recipe's lines into one sound effect. Each line is split into words and read by a Step,
 * whose first word picks what happens: a layer is made by sox or from notes and mixed in, the mix
 * so far is sent through effects, or a level is noted. Order matters, because every line works on
 * the mix left by those before it. Steps throw plain errors, to which the outer loop adds the file
 * and line number.
 */
#include "bake/recipe.h"

#include <sstream>

#include <fmt/format.h>

#include "bake/bake_error.h"
#include "bake/score.h"
#include "bake/text.h"

namespace corvessa::bake {
namespace {

using Words = std::vector<std::string>;

// Limits both a layer's length and its start.
constexpr double LONGEST_SECONDS = 10;
constexpr double WIDEST_DECIBELS = 60;
// A sound that peaks below this counts as silence.
constexpr double SILENT_DECIBELS = -90;
// The mix is lowered to this far below full scale before the effects, which may make it louder.
constexpr double HEADROOM_DECIBELS = 12;
// Silence added before the effects, so that an echo or reverb has time to die away.
constexpr double RING_OUT_SECONDS = 2;
constexpr int MIDI_PROGRAMS = 128;

/// One line of a recipe, read from left to right.
class Step {
public:
    explicit Step(Words line) : words(std::move(line)) {}

    // `meaning` is only for the complaint when the line has run out of words.
    std::string Word(std::string_view meaning) {
        if (next == words.size()) throw std::runtime_error(fmt::format("the {} is missing", meaning));
        return words[next++];
    }

    // Both limits are allowed values. The word itself is quoted in the error, so a typing mistake
    // can be found.
    double Number(std::string_view meaning, double least, double most) {
        const std::string word = Word(meaning);
        const std::optional<double> number = ParseNumber(word);
        if (!number || *number < least || *number > most) {
            throw std::runtime_error(
                fmt::format("the {} is '{}', not a number from {} to {}", meaning, word, least, most));
        }
        return *number;
    }

    // Takes at least one word, since the first goes through the check for a missing one, and
    // leaves nothing for later reads.
    Words Rest(std::string_view meaning) {
        Words rest{Word(meaning)};
        while (next < words.size()) rest.push_back(words[next++]);
        return rest;
    }

    void ExpectEnd() const {
        if (next < words.size()) throw std::runtime_error(fmt::format("'{}' is one word too many", words[next]));
    }

private:
    Words words;
    size_t next = 0;
};

/// Runs sox on a raw file, or on nothing if `input` is "-n".
Audio Sox(const Workshop& workshop, const std::string& input, const Words& effects) {
    const std::string output = "sox.f32";
    Words command{"sox", "-R"};  // The same noise at every bake.
    // Raw audio has no header, so rate and channels are stated for input and output alike. The
    // ending .f32 tells sox that samples are 32-bit floats.
    for (const std::string& file : {input, output}) {
        command.insert(command.end(), {"-r", std::to_string(Audio::RATE), "-c", std::to_string(Audio::CHANNELS), file});
    }
    command.insert(command.end(), effects.begin(), effects.end());
    workshop.RunQuietly(command);
    return Audio::LoadRaw(workshop.Path(output));
}

// A sound peaking at -20 that should reach -6 is amplified by 14 decibels. Silence is refused, as
// no sensible gain would bring it there.
void SetPeak(Audio& audio, double decibels) {
    const double peak = audio.PeakDecibels();
    if (peak < SILENT_DECIBELS) throw std::runtime_error("there is no sound");
    audio.Amplify(decibels - peak);
}

// Reads the length, then passes the rest to sox: `0.5 sine 440` becomes `synth 0.500000 sine 440`.
Audio Synth(const Workshop& workshop, Step& step) {
    const double seconds = step.Number("length", 0.001, LONGEST_SECONDS);
    Words effects = step.Rest("wave");
    effects.insert(effects.begin(), {"synth", std::to_string(seconds)});
    return Sox(workshop, "-n", effects);
}

Audio Strike(const Workshop& workshop, Step& step) {
    Audio audio = Synth(workshop, step);
    audio.Strike();
    return audio;
}

Audio Notes(const Workshop& workshop, Step& step) {
    const int program = step.Number("instrument", 0, MIDI_PROGRAMS - 1);
    const Words notes = step.Rest("phrase");
    // At 300 quarters a minute a quarter lasts 0.2 seconds, so the unit note, a sixteenth, lasts
    // 0.05: `C` sounds for 0.05 seconds and `C4` for 0.2.
    const std::string abc =
        fmt::format("X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n{}\n", program,
                    fmt::join(notes, " "));
    return Score(workshop, abc).Perform();
}

// Start and peak come first on every layer's line; `make` reads what follows. The peak is set
// before mixing, so it holds for the layer alone, not for the sum.
void AddLayer(const Workshop& workshop, Step& step, Audio (*make)(const Workshop&, Step&), Audio& mix) {
    const double start = step.Number("start", 0, LONGEST_SECONDS);
    const double peak = step.Number("peak", -WIDEST_DECIBELS, 0);
    Audio layer = make(workshop, step);
    SetPeak(layer, peak);
    mix.Mix(layer, start);
}

// Replaces the mix with its processed form. Layers from later lines are added on top and stay free
// of these effects.
void Finish(const Workshop& workshop, Step& step, Audio& mix) {
    const std::string input = "mix.f32";
    SetPeak(mix, -HEADROOM_DECIBELS);
    mix.AppendSilence(RING_OUT_SECONDS);
    mix.SaveRaw(workshop.Path(input));
    mix = Sox(workshop, input, step.Rest("effect"));
}

void Follow(const Workshop& workshop, Step step, Effect& effect) {
    const std::string kind = step.Word("step");
    if (kind == "synth") {
        AddLayer(workshop, step, Synth, effect.audio);
    } else if (kind == "strike") {
        AddLayer(workshop, step, Strike, effect.audio);
    } else if (kind == "notes") {
        AddLayer(workshop, step, Notes, effect.audio);
    } else if (kind == "finish") {
        Finish(workshop, step, effect.audio);
    } else if (kind == "level") {
        // A later level replaces an earlier one.
        effect.levelDecibels = step.Number("level", -WIDEST_DECIBELS, WIDEST_DECIBELS);
    } else {
        throw std::runtime_error(fmt::format("'{}' is not synth, strike, notes, finish or level", kind));
    }
    // Words left over are an error rather than being ignored.
    step.ExpectEnd();
}

}  // namespace

Effect FollowRecipe(const Workshop& workshop, const std::filesystem::path& file) {
    Effect effect;
    std::istringstream lines(ReadFile(file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Everything from a `#` on is a comment, even within a word. Without one, find gives npos
        // and the whole line stays. Blank lines are skipped but still counted.
        Words words = Split(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        try {
            Follow(workshop, Step(std::move(words)), effect);
        } catch (const std::exception& error) {
            throw BakeError(file, number, error.what());
        }
    }
    return effect;
}

}  // namespace corvessa::bake
