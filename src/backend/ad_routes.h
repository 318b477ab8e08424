#pragma once

#include <memory>
#include <string_view>

#include "backend/router.h"
#include "backend/sdk_access.h"

namespace corvessa {

/// The game's appId for cross-promotion when "crosspromo.json" names none.
inline constexpr std::string_view DEFAULT_CROSS_PROMOTION_APP = "hotel-corvessa";

/// The in-house ads of the backend SDK and the cross-promotion, from "campaigns.json" of `creatives` and the switches
/// of `folder`, where the reports go (see `AdReports`). Download addresses lead to the host of the request.
///
/// With the SDK's token, 600 during maintenance and 401 without a valid token, as the SDK's other endpoints:
/// - GET /api/ads/request: the in-house campaign, {"id", "ads": [{"type", "url", "name", "installLink"}]}; an empty
///   body when there is none.
/// - POST /api/ads/interact with {"campId", "act": 1 shown or 2 tapped, "type": 1 to 7}: recorded; an empty body.
/// - GET /api/ads/getAdSource?type=N: 0 for in-house or 1 for outside sources, as "ads.json" says
///   ({"adSource": {"6": 1}}); 0 for a kind that it leaves out.
///
/// Without a token, for the app ids of "crosspromo.json" ({"appKeys": [...]}, by default the game's):
/// - GET /api/camp/get?appId=&os=: {"code": 0, "result": [campaign...]}, or {"code": 1, "result": null} for
///   another app.
/// - POST /api/camp/update with {"appId", "deviceId", "campId", "os": 1 or 2, "act": 1 or 2, "type": 1 to 7}:
///   recorded; {"code": 0}.
///
/// A number in a report's body may also be its decimal text. A report that does not fit is refused with 400.
void AddAdRoutes(Router& router, const Path& folder, const Path& creatives, const std::shared_ptr<SdkTokens>& tokens,
                 BackendClock clock);

}  // namespace corvessa
