/*
 * Binds the command-line options to the caller's objects and turns the text of --size into a
 * checked `Vec2`. The options keep references to those objects, which therefore have to outlive
 * the parsing.
 */
#include "app/run_options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace corvessa {
namespace {

constexpr int SHORTEST_SIDE = 200, LONGEST_SIDE = 8192;

Vec2 ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    // A wrong number of parts, or a part that is no number, counts as 0 and so falls below the
    // shortest side: "1280" is refused by the same test and message as "100x720".
    const auto side = [&sides](std::size_t i) { return sides.size() == 2 ? ParseInt(sides[i]).value_or(0) : 0; };
    if (std::min(side(0), side(1)) < SHORTEST_SIDE || std::max(side(0), side(1)) > LONGEST_SIDE) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SHORTEST_SIDE, LONGEST_SIDE));
    }
    return {side(0), side(1)};
}

}  // namespace

void AddSizeOption(CLI::App& command, Vec2& size) {
    command
        .add_option_function<std::string>(
            "--size", [&size](const std::string& text) { size = ParseSize(text); }, "The screen in pixels (1280x720)")
        ->type_name("WxH");
}

void AddRunOptions(CLI::App& command, RunOptions& options) {
    command.add_option("--data-dir", options.dataFolder, "The folder of the player's files")->type_name("FOLDER");
    command.add_option("--settings", options.settingsFile, "A JSON file whose members override the built-in settings")
        ->type_name("FILE");
    AddSizeOption(command, options.size);
}

}  // namespace corvessa
