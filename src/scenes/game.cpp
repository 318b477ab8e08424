#include "scenes/game.h"

#include "core/audio/audio_controller.h"
#include "scenes/courtyard/courtyard_scene.h"

namespace corvessa {

void StartGame() {
    Scenes& scenes = Scenes::Instance();
    scenes.Define("Boot", [](Object& scene) { BuildAudioController(scene).survivesSceneLoads = true; });
    scenes.Define("Menu", BuildCourtyardScene);
    scenes.LoadNow("Boot");
    scenes.LoadNow("Menu");
}

}  // namespace corvessa
