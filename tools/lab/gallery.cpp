/*
 * Launches the game afresh for each chosen exhibit, stages it, and counts what is wrong with the
 * screen it reaches. RunGallery filters the exhibits and passes them one by one to a Tour, which
 * gathers the report, the missing asset names and the thumbnails across visits. Finish comes last,
 * since it lays out the thumbnails and counts the names collected so far.
 */
#include "lab/gallery.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/graphics/draw_order.h"
#include "engine/storage/assets.h"
#include "engine/ui/label.h"
#include "lab/screen_nodes.h"
#include "lab/temporary_folder.h"
#include "platform/sdl_image_codec.h"
#include "scenes/game.h"

namespace corvessa {
namespace {

constexpr int SHEET_COLUMNS = 3, SHEET_ROWS = 3, SHEET_GAP = 8, THUMBNAIL_WIDTH = 640;

/// By a whole factor, averaging each square of pixels.
Bitmap Thumbnail(const Bitmap& picture) {
    // A width of 1680 gives factor 2 and a thumbnail 840 wide, so 640 is a lower bound for large
    // pictures; narrower ones keep their size.
    const int factor = std::max(1, picture.width / THUMBNAIL_WIDTH);
    Bitmap small(picture.width / factor, picture.height / factor);
    for (int i = 0; i < int(small.pixels.size()); ++i) {
        // The index i counts bytes, four to a pixel; x and y are the top left corner of the source
        // square.
        const int channel = i % 4, x = i / 4 % small.width * factor, y = i / 4 / small.width * factor;
        int sum = 0;
        for (int k = 0; k < factor * factor; ++k) sum += picture.At(x + k % factor, y + k / factor)[channel];
        small.pixels[std::size_t(i)] = std::uint8_t(sum / (factor * factor));
    }
    return small;
}

// Needs at least one thumbnail, and all of one size, because the first sets the pitch for every
// cell.
Bitmap ContactSheet(std::span<const Bitmap> thumbnails) {
    const int count = int(thumbnails.size());
    const int pitchX = thumbnails[0].width + SHEET_GAP, pitchY = thumbnails[0].height + SHEET_GAP;
    // Rows round up, so 4 thumbnails take (4 + 2) / 3 = 2 rows; the gap after the last column and
    // row is cut off.
    Bitmap sheet(SHEET_COLUMNS * pitchX - SHEET_GAP, (count + SHEET_COLUMNS - 1) / SHEET_COLUMNS * pitchY - SHEET_GAP);
    std::ranges::fill(sheet.pixels, 255);
    for (int i = 0; i < count; ++i) {
        const Bitmap& picture = thumbnails[std::size_t(i)];
        for (int y = 0; y < picture.height; ++y) {
            std::copy_n(picture.At(0, y), picture.width * 4,
                        sheet.At(i % SHEET_COLUMNS * pitchX, i / SHEET_COLUMNS * pitchY + y));
        }
    }
    return sheet;
}

/// One visit to all the exhibits.
class Tour {
public:
    explicit Tour(GalleryOptions options) : options_(std::move(options)) {}

    void Visit(const Exhibit& exhibit) {
        // Declared before the driver, so the folder outlives it.
        const TemporaryFolder data;
        DriverOptions launch{{.dataFolder = data.path(), .size = options_.size}};
        launch.start = [this] {
            if (!Localization::Instance().SetLanguage(options_.language)) {
                throw std::invalid_argument("there is no language " + options_.language);
            }
            StartGame();
        };
        Driver driver(launch);
        try {
            exhibit.stage(driver);
            Inspect(exhibit.name);
            if (!options_.folder.empty()) Keep(exhibit.name, driver.Shot());
        } catch (const DriverError& error) {
            // This line also reaches errorCounter_, which is how a failed exhibit gets into the
            // report; the tour then goes on to the next.
            Log::Error("{} could not be staged: {}", exhibit.name, error.what());
        }
        // Read after a failed staging too, while the driver still exists.
        const auto& missing = driver.runtime().assets().missing();
        missing_.insert(missing.begin(), missing.end());
    }

    GalleryReport Finish() {
        constexpr std::size_t PER_SHEET = SHEET_COLUMNS * SHEET_ROWS;
        // Ten thumbnails give sheet-1 with nine and sheet-2 with one; without a folder there are
        // none and nothing is written.
        for (std::size_t first = 0; first < thumbnails_.size(); first += PER_SHEET) {
            const auto some = std::span(thumbnails_).subspan(first, std::min(PER_SHEET, thumbnails_.size() - first));
            Write(fmt::format("sheet-{}", first / PER_SHEET + 1), ContactSheet(some));
        }
        report_.missingAssets = int(missing_.size());
        return report_;
    }

private:
    void Inspect(const std::string& name) {
        // The list is discarded; the labels are examined after a frame has been drawn.
        DrawList list;
        DrawFrame(list);
        const ScreenNodes screen;
        for (const ScreenNode& node : screen.all()) {
            Label* label = node.object->Get<Label>();
            if (!label || !label->IsClipped()) continue;
            ++report_.clippedLabels;
            Log::Warning("{}: \"{}\" does not fit {}", name, label->text(), node.object->Path());
        }
    }

    void Keep(const std::string& name, const Bitmap& picture) {
        Write(name, picture);
        thumbnails_.push_back(Thumbnail(picture));
        ++report_.pictures;
    }

    void Write(const std::string& name, const Bitmap& picture) const {
        std::filesystem::create_directories(options_.folder);
        ReplaceFile(options_.folder / (name + ".png"), SdlImageCodec().EncodePng(picture));
    }

    GalleryOptions options_;
    GalleryReport report_;
    // A set, so an asset missing in several exhibits counts once.
    std::set<std::string> missing_;
    std::vector<Bitmap> thumbnails_;
    // Holds this, so a Tour must stay where it was built. Being the last member, it is destroyed
    // before the report it writes to.
    LogListener errorCounter_{[this](LogLevel level, std::string_view) { report_.errors += level == LogLevel::Error; }};
};

}  // namespace

GalleryReport RunGallery(const GalleryOptions& options, const std::vector<Exhibit>& exhibits) {
    Tour tour(options);
    for (const Exhibit& exhibit : exhibits) {
        // Names must match in full here, unlike the command line's --only.
        if (options.only.empty() || std::ranges::find(options.only, exhibit.name) != options.only.end()) {
            tour.Visit(exhibit);
        }
    }
    return tour.Finish();
}

}  // namespace corvessa
