#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/runtime/component.h"
#include "engine/runtime/routine.h"
#include "engine/services/ad_mediation.h"
#include "sdk/ads_interface.h"

namespace corvessa {

/// The ad mediation as one of the outside sources of the ad manager, on a child of its object. It starts the service
/// with the player's consent half a second of real time after it starts, asks for an interstitial every 30 s of game
/// time while none is ready, and hands every paid impression to the hosted backend's analytics, the backend SDK and
/// the attribution service, in that order.
class IronSourceAdsController final : public Component, public IAdsInterface {
public:
    /// The setting that holds the mediation's app key: 8 lowercase hexadecimal digits.
    static constexpr std::string_view APP_KEY_SETTING = "mediationAppKey";
    static constexpr std::string_view AD_PLATFORM = "ironSource", REVENUE_SOURCE = "ironsource_sdk", CURRENCY = "USD";
    static constexpr double START_DELAY_SECONDS = 0.5;
    static constexpr float RELOAD_SECONDS = 30;

    /// A rewarded video could not be shown. Neither of its actions runs; this tells whoever held back the sound.
    static inline Event<> OnVideoShowFailed;

    /// Set from the settings as it starts; a value given beforehand does not count.
    std::string appKey;
    /// Those of the video being shown, kept until the next one replaces them.
    Action onUserEarnedReward, onAdClosed;
    /// Game time of the last reload check.
    float timeStamp = 0;

    /// Where a consent tool leaves the ad networks that the player has agreed to, among the platform's preferences,
    /// what stands for it while it has left nothing, and the number of the network that the game deals with.
    static constexpr std::string_view ADDITIONAL_CONSENT_KEY = "IABTCF_AddtlConsent", NO_CONSENT_STRING = "NO2878",
                                      NETWORK_ID = "2878";

    /// The consent that the service is given. True on any platform but Android; there, whether the consent tool's
    /// string names the network, which the stand-in for a missing one does.
    static bool IsCMPConsent();

    bool IsVideoRewardAdsReady() override;
    /// The service loads its videos by itself: this throws.
    void LoadRewardedVideo() override;
    void ShowVideoAds(Action onEarned, Action onClosed) override;
    bool IsInterstitialAdsReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    /// Whether the service has been started and the handlers registered.
    bool HasStarted() const { return started_; }

    void OnFirstFrame() override { StartUp(); }
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    // The impression's three receivers. Each does nothing without data.
    static void ImpressionSuccessEvent(const AdImpressionData* impressionData);
    static void ImpressionDataReadyEvent(const AdImpressionData* impressionData);

private:
    Async StartUp();
    void Register(AdMediation& mediation);
    template <class... Args, class Handler>
    void Listen(ServiceCallbacks<Args...>& callbacks, Handler handler);
    void Unregister();

    /// What `Unregister` takes back: one entry for each handler, in the order of registering.
    std::vector<std::function<void()>> registered_;
    bool started_ = false;
};

}  // namespace corvessa
