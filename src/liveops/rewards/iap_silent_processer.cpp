/*
 * Waits for a flag, credits the listed packs in order and destroys its own object.
 */
#include "liveops/rewards/iap_silent_processer.h"

#include "liveops/rewards/credit_pack.h"
#include "liveops/rewards/iap_pack_controller.h"

namespace corvessa {

void IAPSilentProcesser::ProcessPurchase(std::string_view packId) {
    // Parsed anew here, so no registered catalogue is needed.
    const Packs catalogue = IAPPackController::ReadCatalogue();
    if (const Pack* pack = catalogue.GetPackById(packId)) CreditPack(*pack);
}

Routine IAPSilentProcesser::ProcessWhenReady() {
    // Only a flag raised after this line counts.
    canProcessIAP = false;
    co_await Seconds{1};
    while (!canProcessIAP) co_await NextFrame{};
    for (const std::string& packId : iapPacks) ProcessPurchase(packId);
    Destroy(object());
}

}  // namespace corvessa
