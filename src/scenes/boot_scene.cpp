#include "scenes/boot_scene.h"

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "core/scenes/scene_controller.h"
#include "scenes/controllers.h"

namespace corvessa {

void BuildBootScene(Object& scene) {
    scene.AddChild("MessageManager").Add<MessageManager>();
    AddLasting<SceneController>(scene);
    BuildAudioController(scene).survivesSceneLoads = true;
}

}  // namespace corvessa
