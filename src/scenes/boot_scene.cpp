#include "scenes/boot_scene.h"

#include "core/audio/audio_controller.h"
#include "core/messages/message_manager.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/services/http.h"
#include "liveops/rewards/reward_panel.h"
#include "online/account/account_transaction_controller.h"
#include "online/account/apple_sign_in_controller.h"
#include "online/account/att_controller.h"
#include "online/account/facebook_controller.h"
#include "online/adjust_controller.h"
#include "online/ads/ad_view_templates.h"
#include "online/ads/ads_controller.h"
#include "online/ads/iron_source_ads_controller.h"
#include "online/ads/velmora_ad_views.h"
#include "online/ads/velmora_ads_controller.h"
#include "online/ads/workaround_ad_ios.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/nuvex_controller.h"
#include "online/push_notification_controller.h"
#include "scenes/controllers.h"
#include "sdk/ad_inhouse_controller.h"
#include "sdk/nuvex_ad_views.h"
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

/// A view template from a function that builds the view and returns its component.
template <auto build>
Template ViewOf() {
    return [](Object& parent) -> Object& { return build(parent).object(); };
}

/// The one ad manager, which lasts for the run, with its sources below it. The outside sources are asked in the
/// order of the children: the maker's own cross-promotion first.
void BuildAds(Object& scene) {
    Object& ads = scene.AddChild("Ads");
    auto& manager = ads.Add<AdsController>();
    manager.adsSettings = {AdsSetting{}};

    auto& promotion = ads.AddChild("CrossPromotion").Add<VelmoraAdsController>();
    promotion.landscapeVideoAdsTemplate = ViewOf<BuildVelmoraVideoLandscape>();
    promotion.verticalVideoAdsTemplate = ViewOf<BuildVelmoraVideoPortrait>();
    promotion.landscapeInterstitialAdsTemplate = ViewOf<BuildVelmoraInterstitialLandscape>();
    promotion.verticalInterstitialAdsTemplate = ViewOf<BuildVelmoraInterstitialPortrait>();

    ads.AddChild("Mediation").Add<IronSourceAdsController>();

    auto& inHouse = ads.AddChild("AdInhouse").Add<AdInhouseController>();
    inHouse.landscapeVideoAdsTemplate = ViewOf<BuildNuvexVideoLandscape>();
    inHouse.verticalVideoAdsTemplate = ViewOf<BuildNuvexVideoPortrait>();
    inHouse.landscapeInterstitialAdsTemplate = ViewOf<BuildNuvexInterstitialLandscape>();
    inHouse.verticalInterstitialAdsTemplate = ViewOf<BuildNuvexInterstitialPortrait>();
    manager.adInhouseController = inHouse;
    scene.AddChild("WorkaroundAdIOS").Add<WorkaroundAdIOS>();
}

/// Signing in and its status overlay, which last for the run.
void BuildAccount(Object& scene) {
    AddLasting<AppleSignInController>(scene);
    AddLasting<FacebookController>(scene);
    scene.AddChild("ATTController").Add<ATTController>();
    AccountTransactionController& overlay = BuildAccountTransactionController(scene);
    overlay.survivesSceneLoads = true;
    overlay.rewardPanelTemplate = [](Pack pack) {
        RewardPanel::Spawn(RewardPanelTemplate, std::move(pack), true, nullptr, true, false, "default", 2);
    };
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
    BuildAccount(scene);
    BuildCrest(scene);
}

}  // namespace corvessa
