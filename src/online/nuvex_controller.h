#pragma once

#include <functional>
#include <string>

#include "core/config/pack.h"
#include "engine/runtime/singleton.h"
#include "engine/services/ad_mediation.h"
#include "sdk/nuvex_analytics.h"
#include "sdk/nuvex_user.h"

namespace corvessa {

/// The game's one point of contact with the backend SDK. At its start it asks the backend which environment the game
/// runs against, logs the SDK in there and notes whether this is a tester's device. It turns the game's moments into
/// the SDK's analytics, gives the player class as the user type, and redeems gift codes as reward bundles.
class NuvexController : public Singleton<NuvexController> {
public:
    /// The backend reported the development environment; false until it has answered.
    static bool isTester();

    /// The player class as decimal text; empty when there is none.
    static std::string GetUserType();
    static void TrackLevel(LevelTrackingStatus status);
    using ImpressionData = AdImpressionData;
    /// Nothing without data.
    static void LogAdImpression(const ImpressionData* impressionData);
    /// A rewarded video watched to the end, at that placement.
    static void LogAdViewed(const std::string& source);
    static void LogCustomEvent(const std::string& eventName, const std::string& source, std::int64_t value);
    static void SetUserProperties(PropertyPreset name, const std::string& value);
    /// A gift that is no valid bundle is logged, and neither callback runs.
    static void RedeemGiftCode(const std::string& giftCode, std::function<void(Pack)> successCallback,
                               std::function<void(std::string)> errorCallback);

    void OnFirstFrame() override;
};

/// Whether a bundle from outside can be credited: every item a boost with an amount, and no amount below 0.
bool IsValidBundle(const Pack& pack);

}  // namespace corvessa
