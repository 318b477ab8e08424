#include "scenes/boot_scene.h"

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "core/scenes/scene_controller.h"
#include "online/adjust_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/push_notification_controller.h"
#include "scenes/controllers.h"

namespace corvessa {

void BuildBootScene(Object& scene) {
    scene.AddChild("MessageManager").Add<MessageManager>();
    AddLasting<SceneController>(scene);
    BuildAudioController(scene).survivesSceneLoads = true;
    DocumentSource::Use(AddLasting<FirebaseServiceController>(scene));
    AddLasting<AdjustController>(scene);
    AddLasting<PushNotificationController>(scene);
}

}  // namespace corvessa
