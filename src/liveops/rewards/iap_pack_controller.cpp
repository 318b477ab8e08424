/*
 * Loads the built-in catalogue, checked by `CheckPacks`, or an empty one instead.
 */
#include "liveops/rewards/iap_pack_controller.h"

#include "core/config/document.h"

namespace corvessa {

Packs IAPPackController::ReadCatalogue() {
    return ReadBuiltInDocument<Packs>("iap_packs", CheckPacks).value_or(Packs{});
}

}  // namespace corvessa
