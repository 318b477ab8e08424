#include <cstdio>

#include <CLI/CLI.hpp>

#include "levels/level_documents.h"

namespace corvessa::levels {
namespace {

int Run(int argc, char** argv) {
    Path curves = "tools/levels/curves";
    Path data = "assets/data";
    CLI::App app("Writes the level documents of Hotel Corvessa from one curve a hotel.");
    app.add_option("--curves", curves, "The folder of curves")->capture_default_str();
    app.add_option("--data", data, "The folder that holds HotelsData and LevelsData")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const auto documents = MakeLevelDocuments(curves, data / "HotelsData");
    std::filesystem::create_directories(data / "LevelsData");
    for (const auto& [name, text] : documents) ReplaceFile(data / "LevelsData" / name, text);
    std::printf("Wrote %zu levels\n", documents.size());
    return 0;
}

}  // namespace
}  // namespace corvessa::levels

int main(int argc, char** argv) {
    try {
        return corvessa::levels::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
