/*
 * Builds a temporary asset folder that holds the game's own assets with the showcase's data laid
 * over them. The constructor puts it on the disk, UseIn points a driver's setup at it, and
 * DefineScenes adds the scenes that show the hotel. The folder goes when the ShowcaseAssets object
 * does, so that object has to outlive the runs that use it.
 */
#include "lab/showcase.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/runtime/runtime.h"
#include "engine/runtime/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "scenes/hotel/hotel_scene.h"

namespace corvessa {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t SHOWCASE_HOTEL = 9;
}  // namespace

ShowcaseAssets::ShowcaseAssets() {
    const Path game = Assets::DefaultFolder();
    for (const fs::directory_entry& entry : fs::directory_iterator(game)) {
        const Path name = entry.path().filename();
        if (name == "data") {
            // The data is copied because it is changed below; writing through a link would change
            // the game's own files. The rest is only read, so links do.
            fs::copy(entry, folder_.path() / name, fs::copy_options::recursive);
        } else {
            fs::create_symlink(entry, folder_.path() / name);
        }
    }
    const Path showcase = game.parent_path() / "corvessa-lab" / "showcase" / "data";
    fs::copy(showcase, folder_.path() / "data", fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    // Every hotel up to the showcase's has a gift box entry, in order.
    const Path gifts = folder_.path() / "data" / "gift_box_data.json";
    Json boxes = *ParseJson(ReadFile(gifts).value_or("{}"));
    Json& hotels = boxes["arrGiftBoxHotel"];
    // Repeats the last entry under the next id: a list of seven gets copies as 8 and 9. An empty
    // list has no entry to repeat and stays empty.
    while (!hotels.empty() && hotels.size() < SHOWCASE_HOTEL) {
        Json next = hotels.back();
        next["idHotel"] = int(hotels.size()) + 1;
        hotels.push_back(std::move(next));
    }
    ReplaceFile(gifts, PrintJson(boxes));
}

void ShowcaseAssets::UseIn(DriverOptions& options) const {
    // The path and the earlier adjustment are copied into the function, so it needs neither this
    // object nor the old value of options. The earlier one runs first, so this asset folder has
    // the last word.
    options.adjustSetup = [assets = folder_.path(), earlier = options.adjustSetup](RuntimeSetup& setup) {
        if (earlier) earlier(setup);
        setup.assetFolder = assets;
    };
}

void ShowcaseAssets::DefineScenes() {
    Scenes& scenes = Scenes::Instance();
    scenes.Define("Showcase", [](Object& scene) { BuildHotelScene(scene, "hotel_9"); });
    scenes.Define("ShowcaseTaxi", [](Object& scene) { BuildHotelScene(scene, "hotel_9_taxi"); });
}

}  // namespace corvessa
