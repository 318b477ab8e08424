#include "scenes/controllers.h"

#include "core/config/boost_data_controller.h"
#include "core/config/gift_box_data.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/config/pass_helper_controller.h"
#include "core/config/player_classify_controller.h"
#include "core/config/skin_data_controller.h"
#include "core/save/data_controller.h"
#include "core/tutorial/event_manager.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/reputation_panels.h"
#include "liveops/market/market_data.h"
#include "liveops/missions/mission_controller.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "liveops/piggy/piggy_bank_screens.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "liveops/rewards/iap_silent_processer.h"
#include "liveops/vip/vip_member_data.h"
#include "liveops/wheel/spin_data_controller.h"
#include "online/account/account_transaction_controller.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/push_notification_controller.h"

namespace corvessa {
namespace {

void InitializeEvents() {
    EventsController::Instance()->InitializeEventController(DataController::Instance()->gameData.eventProgresses);
}

void InitializeMissions() {
    MissionController::Instance()->InitializeMissionController(DataController::Instance()->gameData.missionProgresses);
}

/// The order matters: the ad pacing, for one, goes by the player class.
std::vector<DataController::StartUpStep> StartUpSteps(Ref<IAPSilentProcesser> silentGrant) {
    return {
        {"tutorial triggers", [] { EventManager::Instance()->InitiateGameEvent(); }},
        {"player class", [] { PlayerClassifyController::Instance()->LoadData(); }},
        {"ad pacing",
         [] {
             if (const Ref<AdsController> ads = AdsController::Instance()) ads->LoadAdsData();
         }},
        {"notifications", PushNotificationController::InitLocalPush},
        {"silent grant",
         [silentGrant] {
             if (silentGrant) silentGrant->canProcessIAP = true;
         }},
        {"current level", [] { LevelDataController::Instance()->InitCurrentLevel(); }},
        {"live events", InitializeEvents},
        {"daily missions", InitializeMissions},
    };
}

/// What keeps state drawn from the record, pointed at a record from the cloud.
std::vector<DataController::StartUpStep> AdoptionSteps() {
    return {
        {"tutorial triggers",
         [] {
             if (const auto tutorials = EventManager::Find()) tutorials->PointAtRecord();
         }},
        {"current level", [] { LevelDataController::Instance()->InitCurrentLevel(); }},
        {"live events", InitializeEvents},
        {"daily missions", InitializeMissions},
    };
}

}  // namespace

void BuildDataControllers(Object& scene) {
    // The hotels come first, as other documents are checked against them.
    AddLasting<HotelDataController>(scene);
    AddLasting<LevelDataController>(scene);
    AddLasting<BoostDataController>(scene);
    AddLasting<PassHelperController>(scene);
    AddLasting<GiftBoxData>(scene);
    AddLasting<PlayerClassifyController>(scene);
    AddLasting<EventManager>(scene);
    AddLasting<IAPPackController>(scene);
    AddLasting<SpinDataController>(scene);
    AddLasting<MarketDataController>(scene);
    AddLasting<MissionController>(scene);
    BuildReputationEvent(AddLasting<EventsController>(scene));
    auto& silentGrant = scene.AddChild("IAPSilentProcesser").Add<IAPSilentProcesser>();

    auto& data = AddLasting<DataController>(scene);
    data.startUpSteps = StartUpSteps(silentGrant);
    data.adoptionSteps = AdoptionSteps();
    data.wipeSteps = {{"live events", InitializeEvents}, {"daily missions", InitializeMissions}};
    // Nothing goes up while a sign-in's merge is pending, so that a poorer local record cannot overwrite the cloud's.
    data.isLoggedIn = [] {
        return AccountTransactionController::IsLoggedIn() && !FirebaseServiceController::IsMergePending();
    };
    data.postData = [] {
        if (const auto firebase = FirebaseServiceController::Find()) firebase->PostData();
    };
    data.logBoostUse = FirebaseServiceController::LogBoostUse;
    // Its sale countdown runs from the start of the game, for the whole run.
    AddLasting<VipMemberData>(scene);
}

void BuildSceneControllers(Object& scene) {
    scene.AddChild("SkinDataController").Add<SkinDataController>();
    // In the levels, to fill the piggy on a win, and in the lobby, to show it.
    UsePiggyBankScreens(scene.AddChild("PiggyBankController").Add<PiggyBankController>());
}

}  // namespace corvessa
