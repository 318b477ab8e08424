#include "scenes/boot_scene.h"

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"

namespace corvessa {

void BuildBootScene(Object& scene) {
    scene.AddChild("MessageManager").Add<MessageManager>();
    BuildAudioController(scene).survivesSceneLoads = true;
}

}  // namespace corvessa
