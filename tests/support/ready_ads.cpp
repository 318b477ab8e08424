/*
 * Swaps the advert sources of a running game by destroying or adding children of its ad manager,
 * then runs the manager's start-up again over the changed set.
 */
#include "support/ready_ads.h"

#include "lab/driver.h"
#include "online/ads/ads_controller.h"
#include "sdk/nuvex_core.h"

namespace corvessa {

void TakeAwayAdSources(Driver& driver) {
    AdsController& ads = *AdsController::Instance();
    for (const char* source : {"CrossPromotion", "Mediation", "AdInhouse"}) {
        if (Object* child = ads.object().Find(source)) Destroy(*child);
    }
    ads.adInhouseController = {};
    driver.Step();
    ads.StartUp();
}

bool GiveReadyVideos(Driver& driver) {
    // A login that takes longer than five seconds ends the call before anything is added.
    if (!driver.RunUntil([] { return NuvexCore::Instance()->IsLoggedIn(); }, 5)) return false;
    AdsController& ads = *AdsController::Instance();
    BuildWhole([&ads] { ads.object().AddChild("ReadyVideos").Add<ReadyVideoSource>(); });
    ads.StartUp();
    return true;
}

}  // namespace corvessa
