/*
 * Builds the command line of the workbench and runs the one subcommand the user picks. Each Add
 * function registers its options at once and returns a function for later, and both share the
 * option values through a shared_ptr, as the Add function has returned by the time the arguments
 * are parsed. Results go to standard output as JSON, and the returned number becomes the exit
 * code, which for the gallery and the monkey tells whether they found anything.
 */
#include <algorithm>
#include <cmath>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/base/strings.h"
#include "lab/bench.h"
#include "lab/campaign.h"
#include "lab/drive.h"
#include "lab/gallery.h"
#include "lab/monkey.h"
#include "lab/swarm.h"
#include "scenes/game.h"

namespace corvessa {
namespace {

/// Each adds its subcommand, and gives the function that carries it out and returns the exit code.
using Subcommand = std::function<int()>;

Subcommand AddDrive(CLI::App& command) {
    const auto options = std::make_shared<DriverOptions>();
    options->start = StartGame;
    AddRunOptions(command, *options);
    // The option comes from AddRunOptions, so that call has to be made first; here it becomes
    // compulsory.
    command.get_option("--data-dir")->required();
    command.add_option("--seed", options->seed, "The same seed gives the same run");
    // Runs during parsing, so a malformed time is reported as a usage error before any Driver is
    // built.
    const auto setNow = [options](const std::string& text) {
        const auto now = DateTime::Parse(text);
        if (!now) throw CLI::ValidationError("--now", "expected a time such as 2027-01-04T10:00:00");
        options->now = *now;
    };
    command.add_option_function<std::string>("--now", setNow, "The wall clock at the start (2027-01-04T10:00:00)");
    command.add_flag("--consent-form", options->consentForm, "Ask for consent as the game does, until answered");
    return [options] {
        Driver driver(*options);
        Drive(driver, std::cin, std::cout);
        return 0;
    };
}

Subcommand AddGallery(CLI::App& command) {
    const auto options = std::make_shared<GalleryOptions>();
    command.add_option("folder", options->folder, "Where the pictures go")->required();
    AddSizeOption(command, options->size);
    // Turns a shape into a size at the reference height: with 720 pixels, 16:9 gives 1280 wide,
    // 4:3 gives 960 and 21:9 gives 1680.
    const auto setAspect = [options](const std::string& text) {
        const auto sides = Split(text, ':');
        // Anything but two parts, or a part that is no number, becomes 0 and is refused by the
        // check below.
        const auto side = [&sides](std::size_t i) { return sides.size() == 2 ? ParseInt(sides[i]).value_or(0) : 0; };
        const int width = side(0), height = side(1);
        // Shapes from 1:4 to 4:1 pass, both ends included.
        if (width <= 0 || height <= 0 || width > 4 * height || height > 4 * width) {
            throw CLI::ValidationError("--aspect", "expected W:H such as 16:9, 4:3 or 21:9");
        }
        options->size = {std::round(REFERENCE_SCREEN.y * float(width) / float(height)), REFERENCE_SCREEN.y};
    };
    // Both --aspect and --size write options->size, so they exclude each other; --size must
    // already be registered by AddSizeOption for this to find it.
    command
        .add_option_function<std::string>("--aspect", setAspect,
                                          "The screen's shape, at the height of 720 pixels (16:9, 4:3, 21:9)")
        ->type_name("W:H")
        ->excludes("--size");
    // The code is not checked while parsing; an unknown one is refused when the gallery launches
    // the game.
    command.add_option("--language", options->language, "A language's code (en, fr, de, es)");
    // Kept apart from options->only, which RunGallery compares with whole names. That list stays
    // empty, so RunGallery takes every exhibit left after the filter below.
    const auto only = std::make_shared<std::vector<std::string>>();
    command.add_option("--only", *only, "Only the exhibits whose names start so");
    return [options, only] {
        std::vector<Exhibit> exhibits = Exhibits();
        if (!only->empty()) {
            // An exhibit stays if any of the given starts fits: "ab" keeps "abc" and drops "cab".
            std::erase_if(exhibits, [&](const Exhibit& exhibit) {
                return std::ranges::none_of(*only,
                                            [&](const std::string& start) { return exhibit.name.starts_with(start); });
            });
        }
        const GalleryReport report = RunGallery(*options, exhibits);
        std::cout << ToJson(report) << '\n';
        // Clipped labels, missing assets or errors make the exit code 1, after the report has been
        // printed.
        return report.Clean() ? 0 : 1;
    };
}

// Both numbers are positional, objects first. Zero objects are accepted, but at least one frame is
// needed.
Subcommand AddSwarm(CLI::App& command) {
    const auto objects = std::make_shared<int>(), frames = std::make_shared<int>();
    command.add_option("objects", *objects)->required()->check(CLI::Range(0, 1'000'000));
    command.add_option("frames", *frames)->required()->check(CLI::Range(1, 1'000'000));
    return [objects, frames] {
        RunSwarm(*objects, *frames);
        return 0;
    };
}

// Prints one JSON line for each row the campaign hands over, then the report as the last line. The
// exit code is 0 whatever the report says.
Subcommand AddCampaign(CLI::App& command) {
    const auto options = std::make_shared<CampaignOptions>();
    command.add_option("--hotel", options->hotel, "Only this hotel's levels (every hotel's when not given)")
        ->check(CLI::Range(1, 6));
    command.add_option("--style", options->style, "How the bot plays: player, slow or idle")
        ->check(CLI::IsMember({"player", "slow", "idle"}));
    command.add_option("--seed", options->seed, "The same seed gives the same run");
    command.add_option("--first", options->first, "The first level to play");
    command.add_option("--last", options->last, "The last level to play");
    command.add_option("--pictures", options->pictures, "A folder for a picture of each level, a minute in");
    command.add_flag("--upgrades", options->upgrades,
                     "Buy the recommended upgrades before each level with the coins of the levels won");
    return [options] {
        // Flushing after each row lets a reader on a pipe follow a long campaign while it runs.
        const CampaignReport report =
            RunCampaign(*options, [](const CampaignRow& row) { std::cout << ToJson(row) << '\n'
                                                                         << std::flush; });
        std::cout << ToJson(report) << '\n';
        return 0;
    };
}

// Prints the faults one to a line and the whole report after them; a single fault is enough for
// exit code 1.
Subcommand AddMonkey(CLI::App& command) {
    const auto options = std::make_shared<MonkeyOptions>();
    command.add_option("--seed", options->seed, "The first run's seed; each further run takes the next");
    command.add_option("--seeds", options->seeds, "How many runs")->check(CLI::PositiveNumber);
    command.add_option("--minutes", options->minutes, "Virtual minutes a run")->check(CLI::PositiveNumber);
    command.add_option("--pictures", options->pictures, "A folder for a picture of the screen at each fault");
    return [options] {
        const MonkeyReport report = RunMonkey(*options);
        for (const MonkeyFault& fault : report.faults) std::cout << ToJson(fault) << '\n';
        std::cout << ToJson(report) << '\n';
        return report.faults.empty() ? 0 : 1;
    };
}

// Takes no options, but keeps the parameter so that it fits the function pointer offer expects.
Subcommand AddBench(CLI::App& /*command*/) {
    return [] {
        const BenchReport report = RunBench();
        std::cout << ToJson(report) << '\n';
        return 0;
    };
}

}  // namespace
}  // namespace corvessa

int main(int argc, char** argv) {
    using namespace corvessa;
    CLI::App program("The workbench of Hotel Corvessa: the whole game without a window, on a virtual clock.",
                     "corvessa-lab");
    // Exactly one subcommand must be given, which is why front() below has an element to return.
    program.require_subcommand(1);
    // Keyed by the address of the CLI::App, which program owns and keeps in place, so the parsed
    // subcommand leads straight to its function.
    std::map<const CLI::App*, Subcommand> subcommands;
    // Calls add straight away, so the options exist before parsing; the function it returns is
    // only stored.
    const auto offer = [&](const char* name, const char* purpose, Subcommand (*add)(CLI::App&)) {
        CLI::App* command = program.add_subcommand(name, purpose);
        subcommands[command] = add(*command);
    };
    offer("drive", "Play by commands on standard input, each answered with a line of JSON", AddDrive);
    offer("gallery", "Take a picture of every screen and panel", AddGallery);
    offer("campaign", "Let the bot play the levels one after another", AddCampaign);
    offer("monkey", "Tap anything at random from a fresh save, and report what goes wrong", AddMonkey);
    offer("bench", "Time the busiest level and the lobby, frame by frame", AddBench);
    offer("swarm", "Measure the engine on many moving sprites, in a real window", AddSwarm);
    // The lookup sits inside the lambda because the chosen subcommand is known only after the
    // arguments have been parsed.
    return RunProgram(program, argc, argv, [&] { return subcommands.at(program.get_subcommands().front())(); });
}
