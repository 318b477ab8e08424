#include "scenes/game.h"

#include "core/scenes/scene_controller.h"
#include "scenes/boot_scene.h"
#include "scenes/courtyard/courtyard_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/splash_scene.h"

namespace corvessa {

void StartGame() {
    Scenes& scenes = Scenes::Instance();
    scenes.Define(SceneName::BOOT, BuildBootScene);
    scenes.Define(SceneName::LOADING, BuildLoadingScene);
    scenes.Define(SceneName::SPLASH, BuildSplashScene);
    scenes.Define(SceneName::MENU, BuildCourtyardScene);
    scenes.Define(SceneName::FIRST_LEVEL, BuildCourtyardScene);
    scenes.LoadNow(SceneName::BOOT);
}

}  // namespace corvessa
