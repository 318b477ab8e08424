#include "scenes/boot_scene.h"

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/services/http.h"
#include "online/adjust_controller.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/nuvex_controller.h"
#include "online/push_notification_controller.h"
#include "scenes/controllers.h"
#include "sdk/ad_inhouse_controller.h"
#include "sdk/nuvex_core.h"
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

/// The backend SDK's core and the game's glue to it. Batches go on threads of their own only to a real host.
void BuildNuvex(Object& scene) {
    auto& core = scene.AddChild("Nuvex").Add<NuvexCore>();
    core.appId = AppSettings().Text("appId");
    core.autoLogin = false;
    if (!AppSettings().Text("domainNuvex").empty()) {
        BackgroundHttp* factory = &Service<BackgroundHttp>();
        core.backgroundHttp = [factory] { return factory->MakeClient(); };
    }
    AddLasting<NuvexController>(scene);
}

/// The one ad manager, which lasts for the run, with its sources below it.
void BuildAds(Object& scene) {
    Object& ads = scene.AddChild("Ads");
    auto& manager = ads.Add<AdsController>();
    manager.adInhouseController = ads.AddChild("AdInhouse").Add<AdInhouseController>();
}

}  // namespace

void BuildBootScene(Object& scene) {
    scene.AddChild("MessageManager").Add<MessageManager>();
    AddLasting<SceneController>(scene);
    BuildAudioController(scene).survivesSceneLoads = true;
    DocumentSource::Use(AddLasting<FirebaseServiceController>(scene));
    AddLasting<AdjustController>(scene);
    AddLasting<PushNotificationController>(scene);
    BuildNuvex(scene);
    BuildAds(scene);
    BuildCrest(scene);
}

}  // namespace corvessa
