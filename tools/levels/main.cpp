/*
 * Turns a folder of curves and the hotel documents into level files, with both folders settable on
 * the command line.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/base/program.h"
#include "levels/level_documents.h"

namespace corvessa::levels {
namespace {

int WriteLevels(const Path& curves, const Path& data) {
    // Every document is built in memory before the disk is touched, so an exception here leaves
    // the existing levels as they were.
    const auto documents = MakeLevelDocuments(curves, data / "HotelsData");
    std::filesystem::create_directories(data / "LevelsData");
    // Only names in this batch are replaced; a level file left from an earlier run under another
    // name stays in the folder.
    for (const auto& [name, text] : documents) ReplaceFile(data / "LevelsData" / name, text);
    fmt::print("Wrote {} levels\n", documents.size());
    return 0;
}

}  // namespace
}  // namespace corvessa::levels

int main(int argc, char** argv) {
    CLI::App program("Writes the level documents of Hotel Corvessa from one curve a hotel.", "corvessa-levels");
    corvessa::Path curves = "tools/levels/curves", data = "assets/data";
    program.add_option("--curves", curves, "The folder of curves")->capture_default_str();
    program.add_option("--data", data, "The folder that holds HotelsData and LevelsData")->capture_default_str();
    // The lambda captures by reference because the options write into these variables only when
    // the arguments are parsed, after it is created.
    return corvessa::RunProgram(program, argc, argv, [&] { return corvessa::levels::WriteLevels(curves, data); });
}
