#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/json.h"
#include "lab/driver.h"

namespace corvessa {

/// One picture of the gallery, and how to get there from a launch on a fresh data folder.
struct Exhibit {
    std::string name;
    std::function<void(Driver&)> stage;
};

/// Every screen, panel and hotel of the game.
std::vector<Exhibit> Exhibits();

/// Which exhibits the gallery takes, at which size and in which language.
struct GalleryOptions {
    /// Where the pictures go. Without one, each exhibit is checked and no picture is taken.
    Path folder;
    Vec2 size = REFERENCE_SCREEN;
    std::string language = "en";
    /// The names of the exhibits to show; all of them when empty.
    std::vector<std::string> only;
};

/// What the gallery found: pictures taken, labels clipped, assets missing, errors.
struct GalleryReport {
    int pictures = 0;
    int clippedLabels = 0;
    int missingAssets = 0;
    /// Error lines in the log, and exhibits that could not be staged.
    int errors = 0;
    JSON_FIELDS(pictures, clippedLabels, missingAssets, errors)

    bool Clean() const { return clippedLabels == 0 && missingAssets == 0 && errors == 0; }
};

/// Stages each exhibit, looks for clipped labels and missing assets (each gets a line in the log), takes its picture,
/// and puts the pictures together on contact sheets.
GalleryReport RunGallery(const GalleryOptions& options, const std::vector<Exhibit>& exhibits = Exhibits());

}  // namespace corvessa
