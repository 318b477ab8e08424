/*
 * Bakes one advert, an SVG picture or a storyboard video, into a file named after its campaign
 * folder. `BakeCreative` checks the name, gathers the shared sheets in a `Library`, and hands over
 * to `BakePicture` or `BakeVideo`. Both write to a partial file, which takes the final name only
 * once they have returned without an error. Faults in the source are thrown as exceptions, and the
 * partial file is removed on the way out.
 */
#include "bake/creative.h"

#include <cmath>

#include <fontconfig/fontconfig.h>

#include "bake/bake_error.h"
#include "bake/media.h"
#include "bake/storyboard.h"
#include "bake/svg_file.h"
#include "bake/text.h"

namespace corvessa::bake {
namespace {

namespace fs = std::filesystem;

/// The lettering of every advert. Without it, librsvg would fall back in silence on whatever font there is.
constexpr const char* FONT = "Dosis";

void RequireFont() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(FONT));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* family = nullptr;
    // Fontconfig answers with the nearest font it has, even when the wanted one is missing, so a
    // match proves nothing until its family name is compared. `family` points into `match`, which
    // is why the comparison is done before the pattern is destroyed.
    const bool found = match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                       std::string_view(reinterpret_cast<const char*>(family)) == FONT;
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    if (!found) throw std::runtime_error(fmt::format("the font {} is missing: install the package fonts-dosis", FONT));
}

/// A name with two endings, such as "icon.png.svg": the first is what it becomes.
bool IsCreative(const fs::path& file) {
    return file.stem().has_extension();
}

/// The common sheet, and those of the campaign's folder that are no advert themselves, in the order of their names.
class Library {
public:
    Library(const fs::path& folder, const fs::path& common) {
        sheets.push_back(std::make_unique<SvgFile>(common, Ids{}));
        std::set<fs::path> shared;
        for (const fs::path& file : fs::directory_iterator(folder)) {
            if (file.extension() == ".svg" && !IsCreative(file)) shared.insert(file);
        }
        // Each campaign sheet is given the ids of the common sheet alone, not those of its
        // neighbours. The set has put the files in order of name, so the sheets are lent in the
        // same order each time.
        for (const fs::path& file : shared) sheets.push_back(std::make_unique<SvgFile>(file, sheets[0]->OwnIds()));
        for (const auto& sheet : sheets) {
            for (const std::string& id : sheet->OwnIds()) {
                // `Lend` puts all sheets into one document, where an id may stand only once. The
                // error names the later sheet of the two.
                if (!ids.insert(id).second) throw BakeError(sheet->File(), fmt::format("the id '{}' is taken", id));
            }
        }
    }

    const Ids& AllIds() const { return ids; }
    // The pointers stay valid as long as the library lives, since each sheet has its own
    // allocation.
    std::vector<const SvgFile*> Sheets() const {
        std::vector<const SvgFile*> all;
        all.reserve(sheets.size());
        for (const auto& sheet : sheets) all.push_back(sheet.get());
        return all;
    }

    /// Puts the sheets' styles and definitions first in `root`, so that its own win.
    void Lend(pugi::xml_node root) const {
        // `root` is a handle, so the caller's document changes although the node is passed by
        // value. The common sheet is copied first, which puts a campaign's styles after it.
        pugi::xml_node definitions = root.prepend_child("defs");
        for (const auto& sheet : sheets) {
            for (const pugi::xml_node child : sheet->Root().children()) definitions.append_copy(child);
        }
    }

private:
    std::vector<std::unique_ptr<SvgFile>> sheets;
    Ids ids;
};

bool HasText(pugi::xml_node root) {
    // Comparing the local name also finds elements with a prefix, such as "svg:text". The search
    // starts at the top of the document, not at `root`, and so takes in definitions that were lent
    // to it.
    return !root.select_nodes("//*[local-name() = 'text']").empty();
}

int WholePixels(const SvgFile& svg, const char* name) {
    const std::optional<double> number = ParseNumber(svg.Root().attribute(name).value());
    // "512" passes, while "0" and "512.5" are refused.
    if (!number || *number < 1 || *number != std::floor(*number)) {
        throw svg.Error(svg.Root(), fmt::format("the root's {} is not a whole number of pixels", name));
    }
    return int(*number);
}

void BakePicture(const fs::path& source, const Library& library, const fs::path& output) {
    const SvgFile svg(source, library.AllIds());
    const int width = WholePixels(svg, "width"), height = WholePixels(svg, "height");
    // The sheets must be lent before the check for text and before the rendering, so that
    // lettering from a shared sheet also calls for the font.
    library.Lend(svg.Root());
    if (HasText(svg.Root())) RequireFont();

    Image picture(width, height);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_render_document(svg.Load().get(), picture.Draw().get(), &viewport, &error)) {
        // The message is copied into the exception before `error` is freed on leaving the
        // function.
        throw BakeError(source, error->message);
    }
    if (picture.IsBlank()) throw BakeError(source, "draws nothing");
    // `output` is the partial file here. Its marker stands at the front of the name, so the
    // extension is still the final one and can choose the format. JPEG has no transparency, hence
    // the check that the picture is opaque.
    if (output.extension() == ".jpg") {
        RequireOpaque(picture, source);
        WriteJpeg(picture, output);
    } else {
        picture.Save(output);
    }
}

void BakeVideo(const fs::path& source, const Library& library, const fs::path& output, const fs::path& preview,
               const std::string& name) {
    constexpr int RATE = VideoWriter::FRAMES_A_SECOND;
    Storyboard board(source, library.Sheets());
    RequireFont();
    board.Prepare(RATE);
    VideoWriter writer(output, board.Width(), board.Height());
    for (int frame = 0; frame < board.FrameCount(RATE); ++frame) {
        // The time is worked out from the frame number instead of being summed up, so rounding
        // errors do not build up over a long video.
        const Image picture = board.Frame(double(frame) / RATE);
        RequireOpaque(picture, source, fmt::format("at {:.2f} s, ", double(frame) / RATE));
        writer.Add(picture);
        // One preview for each full second, beginning with the first frame. At 30 frames a second,
        // frames 0, 30 and 60 would end in "-00", "-01" and "-02".
        if (!preview.empty() && frame % RATE == 0) {
            picture.Save(preview / fmt::format("{}-{:02}.png", name, frame / RATE));
        }
    }
    writer.Finish();
}

}  // namespace

void BakeCreative(const fs::path& source, const fs::path& common, const fs::path& out, const fs::path& preview) {
    if (!IsCreative(source)) throw BakeError(source, "is not named <name>.<png, jpg or mp4>.<svg or json>");
    // Made absolute, because a bare file name has no parent folder to take the campaign's name
    // from.
    const fs::path folder = fs::absolute(source).parent_path();
    const fs::path made = source.stem();  // "icon.png"
    // For "ads/spring/icon.png.svg" this is "spring_icon.png" in `out`, and `kind` below is
    // ".png.svg".
    const fs::path output = out / (folder.filename().string() + "_" + made.string());
    const std::string kind = made.extension().string() + source.extension().string();
    if (kind != ".png.svg" && kind != ".jpg.svg" && kind != ".mp4.json") {
        throw BakeError(source, "makes neither a PNG or JPEG picture from SVG nor an MP4 video from a storyboard");
    }
    // The library is read before any folder is made, so an error in a shared sheet leaves nothing
    // behind.
    const Library library(folder, common);
    // True only if this call created the folder, so that a failure does not remove one that was
    // there before.
    const bool madeOut = fs::create_directories(out);
    if (!preview.empty()) fs::create_directories(preview);

    // Written aside and then moved, so that a failed bake leaves no file that the build would take as done.
    const fs::path partial = out / (".partial-" + output.filename().string());
    try {
        if (kind == ".mp4.json") {
            BakeVideo(source, library, partial, preview, output.stem().string());
        } else {
            BakePicture(source, library, partial);
        }
    } catch (...) {
        // The baking functions have been unwound by now, their video writer included. If the
        // partial file was never begun, this does nothing.
        fs::remove(partial);
        if (madeOut) fs::remove(out);
        throw;
    }
    // Both names are in the same folder, so this is a plain rename, which also replaces the output
    // of an earlier bake.
    fs::rename(partial, output);
}

}  // namespace corvessa::bake
