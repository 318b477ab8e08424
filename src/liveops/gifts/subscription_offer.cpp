/*
 * Finds the lobby by its interface, so callers need no lobby type.
 */
#include "liveops/gifts/subscription_offer.h"

#include "engine/runtime/scenes.h"

namespace corvessa {

void CheckLobbySubscription() {
    if (ISubscriptionOffer* lobby = FindOfType<ISubscriptionOffer>()) lobby->CheckForSubscription();
}

}  // namespace corvessa
