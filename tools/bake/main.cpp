/*
 * Reads the command line into one set of options and runs the subcommand that was named. Each
 * subcommand binds its arguments to the same fields, and the bakers get them only after parsing
 * has succeeded. A baker reports failure by throwing, which ends here as a line on stderr and exit
 * status 1.
 */
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "bake/atlas.h"
#include "bake/contact_sheet.h"
#include "bake/creative.h"
#include "bake/documents.h"
#include "bake/sound.h"

namespace corvessa::bake {
namespace {

/// What the command line names; each subcommand uses some of it.
struct Options {
    std::filesystem::path source;
    std::filesystem::path out;
    // Stays empty for `sound` and `copy`, which do not offer it.
    std::filesystem::path common;
    // A PNG file for `art` but a folder for `creative`; empty when no preview is wanted.
    std::filesystem::path preview;
};

// CLI11 keeps references to the fields of `options` and fills them while parsing, so `options`
// must outlive the parse.
CLI::App* AddCommand(CLI::App& app, Options& options, const char* name, const char* purpose) {
    CLI::App* command = app.add_subcommand(name, purpose);
    command->add_option("source", options.source, "What to bake")->required();
    command->add_option("--out", options.out, "The folder to write to")->required();
    return command;
}

void BakeArt(const Options& options) {
    const Atlas atlas(options.source, options.common);
    atlas.Write(options.out);
    if (!options.preview.empty()) DrawContactSheet(atlas.Sprites()).Save(options.preview);
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App app("Bakes the text sources of Hotel Corvessa's art and sound into what the game loads.");
    // Exactly one subcommand must be given, so the shared fields cannot be filled by two.
    app.require_subcommand(1);
    CLI::App* art = AddCommand(app, options, "art", "Bake a folder of SVG sheets into an atlas");
    art->add_option("--common", options.common, "The styles and paints of every sheet")->required();
    art->add_option("--preview", options.preview, "Also write a contact sheet to this PNG");
    const CLI::App* sound = AddCommand(app, options, "sound", "Bake a tune (.abc) or an effect (.sfx) into Ogg Vorbis");
    const CLI::App* copy = AddCommand(app, options, "copy", "Copy a document or a folder of them, checking JSON");
    CLI::App* creative =
        AddCommand(app, options, "creative", "Bake an advert: a picture from SVG, a video from a storyboard");
    creative->add_option("--common", options.common, "The styles and drawings of every advert")->required();
    creative->add_option("--preview", options.preview,
                         "Also write a video's frame at each whole second to this folder");
    // The macro returns from here with CLI11's own exit code on a bad command line or on `--help`,
    // so nothing is baked then.
    CLI11_PARSE(app, argc, argv);

    if (art->parsed()) BakeArt(options);
    if (sound->parsed()) BakeSound(options.source, options.out);
    if (copy->parsed()) CopyDocuments(options.source, options.out);
    if (creative->parsed()) BakeCreative(options.source, options.common, options.out, options.preview);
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
