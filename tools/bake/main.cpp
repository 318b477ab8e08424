#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/atlas.h"
#include "bake/contact_sheet.h"

namespace corvessa::bake {
namespace {

/// What the command line names; each subcommand uses some of it.
struct Options {
    std::filesystem::path source;
    std::filesystem::path out;
    std::filesystem::path common;
    std::filesystem::path preview;
};

void AddArtCommand(CLI::App& app, Options& options) {
    CLI::App* command = app.add_subcommand("art", "Bake a folder of SVG sheets into an atlas");
    command->add_option("folder", options.source, "The atlas's sheets")->required();
    command->add_option("--common", options.common, "The styles and paints of every sheet")->required();
    command->add_option("--out", options.out, "The folder for the atlas and its pages")->required();
    command->add_option("--preview", options.preview, "Also write a contact sheet to this PNG");
    command->callback([&options] {
        const Atlas atlas(options.source, options.common);
        atlas.Write(options.out);
        if (!options.preview.empty()) DrawContactSheet(atlas.Sprites()).Save(options.preview);
    });
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes the text sources of Hotel Corvessa's art and sound into what the game loads.");
    app.require_subcommand(1);
    AddArtCommand(app, options);
    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace
}  // namespace corvessa::bake

int main(int argc, char** argv) {
    try {
        return corvessa::bake::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
