/*
 * Ties each scene's name to the function that builds it, then loads the boot scene, which comes
 * last so that the scenes it leads to are already defined.
 */
#include "scenes/game.h"

#include "core/scenes/scene_controller.h"
#include "scenes/boot_scene.h"
#include "scenes/hotel/hotel_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/reset_scene.h"
#include "scenes/splash_scene.h"

namespace corvessa {

void StartGame() {
    Scenes& scenes = Scenes::Instance();
    scenes.Define(SceneName::BOOT, BuildBootScene);
    scenes.Define(SceneName::LOADING, BuildLoadingScene);
    scenes.Define(SceneName::SPLASH, BuildSplashScene);
    scenes.Define(SceneName::MENU, BuildMenuScene);
    scenes.Define(SceneName::RESET, BuildResetScene);
    // A level plays in its hotel's scene; the first level has a scene name of its own.
    scenes.Define(SceneName::FIRST_LEVEL, [](Object& scene) { BuildHotelScene(scene, 1); });
    // The play button joins a hotel's scene name and a level's suffix, and the result has to be
    // one of the names defined here. The number picks the hotel to build, so the first level's
    // scene and "Hotel_1" both build hotel 1.
    scenes.Define("Hotel_1", [](Object& scene) { BuildHotelScene(scene, 1); });
    scenes.Define("Hotel_2", [](Object& scene) { BuildHotelScene(scene, 2); });
    scenes.Define("Hotel_3", [](Object& scene) { BuildHotelScene(scene, 3); });
    scenes.Define("Hotel_4", [](Object& scene) { BuildHotelScene(scene, 4); });
    scenes.Define("Hotel_5", [](Object& scene) { BuildHotelScene(scene, 5); });
    scenes.Define("Hotel_6", [](Object& scene) { BuildHotelScene(scene, 6); });
    scenes.LoadNow(SceneName::BOOT);
}

}  // namespace corvessa
