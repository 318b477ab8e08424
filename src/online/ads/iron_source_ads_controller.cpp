/*
 * Makes the ad mediation service a source of rewarded videos and interstitials. StartUp reads the
 * key and the consent, waits, initialises the mediation and registers the callbacks. ShowVideoAds
 * stores the caller's two actions, which the callbacks for reward and closing run later. OnUpdate
 * asks for a new interstitial at intervals when none is ready, and impression data is passed on to
 * analytics and attribution. Every registration is noted in registered_, from which OnDestroy
 * undoes them.
 */
#include "online/ads/iron_source_ads_controller.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/services/analytics.h"
#include "engine/services/attribution.h"
#include "engine/services/device.h"
#include "engine/services/native_preferences.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/nuvex_controller.h"

namespace corvessa {
namespace {

bool IsAppKey(std::string_view key) {
    return key.size() == 8 &&
           std::ranges::all_of(key, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

bool IronSourceAdsController::IsCMPConsent() {
    if (!Service<Device>().IsAndroid()) return true;
    // A missing entry counts as NO_CONSENT_STRING and goes through the same search. Other
    // platforms have returned true above without reading anything.
    const std::string consent = Service<NativePreferences>()
                                    .String(std::string(ADDITIONAL_CONSENT_KEY))
                                    .value_or(std::string(NO_CONSENT_STRING));
    Log::Debug("{}: {}", ADDITIONAL_CONSENT_KEY, consent);
    return Contains(consent, NETWORK_ID);
}

// Start-up and the frames

Async IronSourceAdsController::StartUp() {
    appKey = AppSettings().Text(APP_KEY_SETTING);
    // A key of the wrong form, such as one with upper-case letters or seven characters, is only
    // logged; start-up goes on and Init receives it as it is.
    if (!IsAppKey(appKey))
        Log::Error("The setting {} holds no app key of the mediation: {:?}", APP_KEY_SETTING, appKey);
    const bool consent = IsCMPConsent();
    co_await RealSeconds{START_DELAY_SECONDS};
    AdMediation& mediation = Service<AdMediation>();
    // Set before Init, so that the mediation knows the player's choice from its first step.
    mediation.SetConsent(consent);
    mediation.Init(appKey);
    Register(mediation);
}

// Adds a handler and notes how to remove it. The note keeps a reference to the callback list, so
// the mediation service must live until Unregister has run.
template <class... Args, class Handler>
void IronSourceAdsController::Listen(ServiceCallbacks<Args...>& callbacks, Handler handler) {
    const auto id = callbacks.Add(std::move(handler));
    registered_.push_back([&callbacks, id] { callbacks.Remove(id); });
}

void IronSourceAdsController::Register(AdMediation& mediation) {
    // Takes any arguments, so this one handler fits events of different signatures.
    const auto ignore = [](const auto&...) {};

    // One impression goes to three receivers. The data comes as a pointer that may be null, which
    // the two receivers below check for themselves.
    Listen(mediation.impressionDataReady, &ImpressionSuccessEvent);
    Listen(mediation.impressionDataReady, &NuvexController::LogAdImpression);
    Listen(mediation.impressionDataReady, &ImpressionDataReadyEvent);

    Listen(mediation.rewardedVideoOpened, ignore);
    Listen(mediation.rewardedVideoClicked, ignore);
    // This handler and the reward's hold a plain `this`, so they must be removed before the
    // controller is gone.
    Listen(mediation.rewardedVideoClosed, [this] {
        if (onAdClosed) onAdClosed();
    });
    Listen(mediation.rewardedVideoAvailabilityChanged, ignore);
    Listen(mediation.rewardedVideoRewarded, [this](const std::string&) {
        if (onUserEarnedReward) onUserEarnedReward();
    });
    // Runs neither of the stored actions. AdsController listens to this event to bring the sound
    // back.
    Listen(mediation.rewardedVideoShowFailed, [](const AdError&) { OnVideoShowFailed(); });
    Listen(mediation.rewardedVideoLoadFailed, ignore);
    Listen(mediation.rewardedVideoReady, ignore);
    Listen(mediation.rewardedVideoUnavailable, ignore);

    Listen(mediation.interstitialReady, ignore);
    Listen(mediation.interstitialLoadFailed, ignore);
    Listen(mediation.interstitialShowSucceeded, ignore);
    Listen(mediation.interstitialShowFailed, ignore);
    Listen(mediation.interstitialClicked, ignore);
    Listen(mediation.interstitialOpened, ignore);
    Listen(mediation.interstitialClosed, ignore);
    started_ = true;
}

void IronSourceAdsController::Unregister() {
    // The list is emptied before the removals run, so a second call finds nothing left to remove.
    for (const auto& remove : std::exchange(registered_, {})) remove();
}

void IronSourceAdsController::OnUpdate() {
    const float now = float(Time::Now());
    if (!(now - timeStamp > RELOAD_SECONDS)) return;
    // Moved on at every check, whether or not a load follows, so a failed load is tried again
    // after the next interval and not in every frame.
    timeStamp = now;
    AdMediation& mediation = Service<AdMediation>();
    if (!mediation.IsInterstitialReady()) mediation.LoadInterstitial();
}

void IronSourceAdsController::OnAppPause(bool paused) {
    Service<AdMediation>().SetPaused(paused);
}

void IronSourceAdsController::OnDestroy() {
    Unregister();
}

// The ad source

bool IronSourceAdsController::IsVideoRewardAdsReady() {
    return Service<AdMediation>().IsRewardedVideoAvailable();
}

void IronSourceAdsController::LoadRewardedVideo() {
    throw std::logic_error("the mediation loads its rewarded videos by itself");
}

void IronSourceAdsController::ShowVideoAds(Action onEarned, Action onClosed) {
    // Stored before the request, so that a callback during the call already finds them. They are
    // not cleared after use; the next request replaces them, even if they have not run.
    onUserEarnedReward = std::move(onEarned);
    onAdClosed = std::move(onClosed);
    Service<AdMediation>().ShowRewardedVideo();
}

bool IronSourceAdsController::IsInterstitialAdsReady() {
    return Service<AdMediation>().IsInterstitialReady();
}

// Also open to callers directly, without the interval and the readiness check of OnUpdate.
void IronSourceAdsController::LoadInterstitial() {
    Service<AdMediation>().LoadInterstitial();
}

void IronSourceAdsController::ShowInterstitial() {
    Service<AdMediation>().ShowInterstitial();
}

// The impression's receivers

void IronSourceAdsController::ImpressionSuccessEvent(const AdImpressionData* impressionData) {
    if (!impressionData) return;
    namespace names = AnalyticsNames;
    // An impression without a revenue is still logged, with a value of 0.
    FirebaseServiceController::LogEvent(names::AD_IMPRESSION,
                                        {
                                            {std::string(names::AD_PLATFORM), std::string(AD_PLATFORM)},
                                            {std::string(names::AD_SOURCE), impressionData->adNetwork},
                                            {std::string(names::AD_UNIT_NAME), impressionData->adUnit},
                                            {std::string(names::AD_FORMAT), impressionData->instanceName},
                                            {std::string(names::CURRENCY), std::string(CURRENCY)},
                                            {std::string(names::VALUE), impressionData->revenue.value_or(0)},
                                        });
}

void IronSourceAdsController::ImpressionDataReadyEvent(const AdImpressionData* impressionData) {
    if (!impressionData) return;
    // Carries the placement as well, which the analytics event does not, and likewise reports a
    // missing revenue as 0.
    Service<Attribution>().TrackAdRevenue({
        .source = std::string(REVENUE_SOURCE),
        .revenue = impressionData->revenue.value_or(0),
        .currency = std::string(CURRENCY),
        .network = impressionData->adNetwork,
        .unit = impressionData->adUnit,
        .placement = impressionData->placement,
    });
}

}  // namespace corvessa
