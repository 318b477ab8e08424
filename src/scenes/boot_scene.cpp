#include "scenes/boot_scene.h"

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "core/scenes/scene_controller.h"
#include "online/adjust_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/push_notification_controller.h"
#include "scenes/controllers.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// What the player looks at while the remote configuration is fetched.
void BuildCrest(Object& scene) {
    Object& screen = kit::Screen(scene, "Crest", theme::SCREEN);
    Image& glow = kit::Icon(screen, "Glow", "ui/glow", 1500);
    Image& rays = kit::Icon(screen, "Rays", "ui/rays", 1400);
    glow.color = rays.color = Color::Hex(0x8c38ff, 0.5f);
    glow.material = rays.material = Material::Additive;
    tween::Rotate(rays, -360, {.seconds = 60, .clock = TimeBase::Real, .loop = Loop::Restart});
    kit::Picture(screen, "Logo", "splash/logo");
}

}  // namespace

void BuildBootScene(Object& scene) {
    scene.AddChild("MessageManager").Add<MessageManager>();
    AddLasting<SceneController>(scene);
    BuildAudioController(scene).survivesSceneLoads = true;
    DocumentSource::Use(AddLasting<FirebaseServiceController>(scene));
    AddLasting<AdjustController>(scene);
    AddLasting<PushNotificationController>(scene);
    BuildCrest(scene);
}

}  // namespace corvessa
