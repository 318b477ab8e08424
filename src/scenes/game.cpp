#include "scenes/game.h"

#include "engine/runtime/scenes.h"
#include "scenes/boot_scene.h"
#include "scenes/courtyard/courtyard_scene.h"

namespace corvessa {

void StartGame() {
    Scenes& scenes = Scenes::Instance();
    scenes.Define("Boot", BuildBootScene);
    scenes.Define("Menu", BuildCourtyardScene);
    scenes.LoadNow("Boot");
    scenes.LoadNow("Menu");
}

}  // namespace corvessa
