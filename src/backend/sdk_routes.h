#pragma once

#include <memory>

#include "backend/router.h"
#include "backend/sdk_access.h"

namespace corvessa {

/// The endpoints of the game's backend SDK, over the files of the tokens' folder:
///
/// - GET /api/config?appId=&deviceId=&platform=: {"environment": 0 or 1, "data": ""}; 1 when "sdk.json" says
///   "development".
/// - POST /api/auth/login with the app's id, the device's id and the version: a signed token for the device's user.
/// - POST /api/analytic/log/eventbatch with an array of events: appended to "sdk_events.jsonl".
/// - POST /api/user/set with an object: merged into the user's properties in "sdk_user_properties.json".
/// - GET /api/giftcode/sdk/check/{code}: redeems a code of "gift_codes.json".
///
/// All but the configuration answer 600 while "sdk.json" says "maintenance", and all but the configuration and the
/// login answer 401 without a valid token. A token reaches its own user's data alone.
void AddSdkRoutes(Router& router, const std::shared_ptr<SdkTokens>& tokens);

}  // namespace corvessa
