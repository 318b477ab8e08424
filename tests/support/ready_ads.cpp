#include "support/ready_ads.h"

#include "lab/driver.h"
#include "online/ads/ads_controller.h"
#include "sdk/nuvex_core.h"

namespace corvessa {

bool GiveReadyVideos(Driver& driver) {
    if (!driver.RunUntil([] { return NuvexCore::Instance()->IsLoggedIn(); }, 5)) return false;
    AdsController& ads = *AdsController::Instance();
    BuildWhole([&ads] { ads.object().AddChild("ReadyVideos").Add<ReadyVideoSource>(); });
    ads.StartUp();
    return true;
}

}  // namespace corvessa
