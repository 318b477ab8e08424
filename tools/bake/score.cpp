/*
 * Runs a tune through command-line tools in a workshop folder: abc2midi turns the notation into
 * MIDI on construction, mftext lists the events from which the loop's length is worked out, and
 * fluidsynth plays it. The steps share files with fixed names, so a second score in the same
 * workshop overwrites the first one's.
 */
#include "bake/score.h"

#include <cmath>
#include <regex>
#include <set>

#include <fmt/core.h>

#include "bake/text.h"

namespace corvessa::bake {
namespace {

constexpr const char* ABC_FILE = "score.abc";
constexpr const char* MIDI_FILE = "score.mid";
constexpr const char* RAW_FILE = "score.raw";

/// abc2midi ends a track a twentieth of a quarter note late.
constexpr double END_SLACK_QUARTERS = 0.1;

/// The different numbers that the one group of `pattern` matches in a listing of MIDI events.
std::set<double> FindNumbers(const std::string& listing, const char* pattern) {
    const std::regex expression(pattern);
    std::set<double> numbers;
    for (std::sregex_iterator match(listing.begin(), listing.end(), expression), end; match != end; ++match) {
        // A set, so a tempo that is listed twice still counts as one.
        numbers.insert(std::stod(match->str(1)));
    }
    return numbers;
}

double FindConstant(const std::string& listing, const char* pattern) {
    const std::set<double> numbers = FindNumbers(listing, pattern);
    // Finding no number fails just like finding two different ones.
    if (numbers.size() != 1) throw std::runtime_error("a loop keeps to one tempo and one metre");
    return *numbers.begin();
}

}  // namespace

Score::Score(const Workshop& place, std::string_view abc) : workshop(place) {
    WriteFile(workshop.Path(ABC_FILE), abc);
    // A MIDI file left by an earlier tune would otherwise pass the test for existence below.
    std::filesystem::remove(workshop.Path(MIDI_FILE));
    for (const std::string& line : Split(workshop.Run({"abc2midi", ABC_FILE, "-o", MIDI_FILE}), "\n")) {
        if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error("abc2midi: " + line);
    }
    if (!exists(workshop.Path(MIDI_FILE))) throw std::runtime_error("holds no tune");
}

// With 500000 microseconds a quarter, 3/4 time, 480 ticks a quarter and a last tick of 5784, there
// are 12.05 quarters in bars of 3. That rounds to 4 bars, 0.05 quarters off and within the slack,
// so the loop lasts 4 * 3 * 0.5 = 6 seconds.
double Score::LoopSeconds() const {
    const std::string listing = workshop.Run({"mftext", MIDI_FILE});
    const double quarterSeconds = FindConstant(listing, R"(per-MIDI-quarter-note=(\d+))") / 1e6;
    const double barQuarters =
        4 * FindConstant(listing, R"(Time signature=(\d+))") / FindConstant(listing, R"(Time signature=\d+/(\d+))");
    // The set is sorted, so its last number is the end of the longest track.
    const double lastTick = *FindNumbers(listing, R"(Time=(\d+) +Meta event, end of track)").rbegin();
    const double quarters = lastTick / FindConstant(listing, R"(division=(\d+))");

    const double bars = std::round(quarters / barQuarters);
    if (bars < 1 || std::abs(quarters - bars * barQuarters) > END_SLACK_QUARTERS) {
        throw std::runtime_error(fmt::format("a loop is whole bars, not {:.1f}", quarters / barQuarters));
    }
    // Computed from whole bars, not ticks, which drops the late track end.
    return bars * barQuarters * quarterSeconds;
}

// Rate and sample format are set here because the raw output has no header to tell the loader.
Audio Score::Perform() const {
    // The empty command file keeps the user's own fluidsynth settings out of the bake.
    workshop.RunQuietly({"fluidsynth", "-niq", "--load-config=/dev/null", fmt::format("--sample-rate={}", Audio::RATE),
                         "-osynth.reverb.room-size=0.6", "-osynth.reverb.damp=0.4", "-osynth.reverb.width=0.8",
                         "--audio-file-type=raw", "--audio-file-format=float", "-F", RAW_FILE, CORVESSA_SOUNDFONT,
                         MIDI_FILE});
    return Audio::LoadRaw(workshop.Path(RAW_FILE));
}

}  // namespace corvessa::bake
