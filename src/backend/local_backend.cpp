/*
 * Registers all groups of routes on one router and passes requests through it under a lock. The
 * SDK, account and ad routes share one token object.
 */
#include "backend/local_backend.h"

#include <memory>

#include "backend/account_routes.h"
#include "backend/ad_routes.h"
#include "backend/creatives.h"
#include "backend/remote_config_routes.h"
#include "backend/sdk_routes.h"

namespace corvessa {

LocalBackend::LocalBackend(const Path& folder, const Path& creatives, BackendClock clock) {
    AddRemoteConfigRoutes(router, folder);
    AddCreativeRoutes(router, creatives);
    // Takes a copy of the clock, which is moved away only in the last call.
    const auto tokens = std::make_shared<SdkTokens>(folder, clock);
    AddSdkRoutes(router, tokens);
    AddAccountRoutes(router, tokens);
    AddAdRoutes(router, folder, creatives, tokens, std::move(clock));
}

HttpResponse LocalBackend::Handle(const HttpRequest& request) {
    const std::scoped_lock lock(mutex);
    return router.Handle(request);
}

}  // namespace corvessa
