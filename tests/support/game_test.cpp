/*
 * Starts the game for a test and prepares its data. Restart() launches the runtime, whose start
 * callback loads Boot, Controllers and Test in that order, then waits for the player's record and
 * adds the scene controllers. Changes to the built-in documents go to a private copy in the test's
 * own asset folder, which a launch picks up through the adjusted setup.
 */
#include "support/game_test.h"

#include <fstream>

#include "engine/storage/assets.h"
#include "online/hosted/firebase_service_controller.h"
#include "scenes/boot_scene.h"
#include "scenes/controllers.h"

namespace corvessa {

namespace fs = std::filesystem;

std::string TestDocuments::UsableRemoteText(std::string_view key) const {
    // In test mode the answer is empty even for a key that has a value, just as for an unknown
    // key.
    const auto value = values.find(key);
    return isTestMode || value == values.end() ? "" : value->second;
}

void GameTest::Restart() {
    Launch();
    WaitForRecord();
}

void GameTest::Launch() {
    driver.options().start = [this] { StartScenes(); };
    driver.Restart();
}

void GameTest::StartScenes() {
    Scenes& scenes = Scenes::Instance();
    scenes.Define("Test", [](Object& /*scene*/) {});
    scenes.Define("Boot", [this](Object& boot) {
        BuildBootScene(boot);
        if (extendBoot) extendBoot(boot);
    });
    scenes.Define("Controllers", [this](Object& controllers) {
        BuildDataControllers(controllers);
        if (extend) extend(controllers);
    });
    scenes.LoadNow("Boot");
    FirebaseServiceController::Instance()->hasLoadSplash = true;  // so that it leaves the scenes alone
    DocumentSource::Use(remote);
    scenes.LoadNow("Controllers");
    scenes.LoadNow("Test");
}

void GameTest::WaitForRecord() {
    // A failed ASSERT leaves only this method; Restart() still returns normally and its caller
    // goes on.
    ASSERT_TRUE(driver.RunUntil([] { return data().IsLoaded(); }));
    InstantiateUnder(scene(), [](Object& parent) -> Object& {
        BuildSceneControllers(parent);
        return parent;
    });
}

/// On first use, makes an asset folder that has its own copy of the documents and links to everything else.
Path GameTest::OwnDocuments() {
    const Path assets = ownAssets_.path();
    // An existing data folder marks the work as done, so later calls neither copy again nor wrap
    // adjustSetup a second time.
    if (fs::exists(assets / "data")) return assets / "data";

    for (const fs::directory_entry& entry : fs::directory_iterator(Assets::DefaultFolder())) {
        const Path name = entry.path().filename();
        if (name == "data") {
            fs::copy(entry, assets / name, fs::copy_options::recursive);
        } else {
            fs::create_symlink(entry, assets / name);
        }
    }
    auto& adjustSetup = driver.options().adjustSetup;
    // The earlier adjustment is captured by value and runs first, so it is kept, and the asset
    // folder set here has the last word.
    adjustSetup = [assets, earlier = adjustSetup](RuntimeSetup& setup) {
        if (earlier) earlier(setup);
        setup.assetFolder = assets;
    };
    return assets / "data";
}

void GameTest::SetBuiltIn(std::string_view name, std::string_view text) {
    const Path file = OwnDocuments() / fmt::format("{}.json", name);
    // A name may contain folders, and opening the file would not make them.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void GameTest::ClearBuiltIn(std::string_view documentFolder) {
    fs::remove_all(OwnDocuments() / documentFolder);
}

void GameTest::WithoutAdSources(Object& boot) {
    for (const char* source : {"Ads/CrossPromotion", "Ads/Mediation", "Ads/AdInhouse"}) Destroy(boot.Need(source));
}

void GameTest::PassLevels(int chapter, int count) {
    for (LevelState& saved : record().levels) {
        if (saved.chapterId == chapter && saved.id <= count) saved.level = 1;
    }
}

}  // namespace corvessa
