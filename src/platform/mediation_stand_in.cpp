/*
 * Plays the part of an ad service with test cards. Requests are answered through signals that wait
 * in `later_` until `Poll`, while a card on screen reports through its own callbacks, which raise
 * their signals at once. `card_` is the lock that lets one advert show at a time, and
 * `interstitialLoaded_` is set by a load and spent by a show. Nothing can be shown before `Init`
 * has been given a key.
 */
#include "platform/mediation_stand_in.h"

#include <memory>
#include <utility>

#include "engine/base/log.h"
#include "engine/runtime/scenes.h"

namespace corvessa {
namespace {

// Numbered as a real service numbers its refusals.
AdError NotStarted() {
    return {508, "The mediation has not been started"};
}

AdError NothingToShow(std::string why) {
    return {509, std::move(why)};
}

TestAd Advert(TestAd::Kind kind) {
    const bool video = kind == TestAd::Kind::RewardedVideo;
    return {.kind = kind,
            .seconds = video ? MediationStandIn::VIDEO_SECONDS : MediationStandIn::INTERSTITIAL_SECONDS,
            .impression = {
                .revenue = video ? MediationStandIn::VIDEO_REVENUE : MediationStandIn::INTERSTITIAL_REVENUE,
                .adNetwork = std::string(MediationStandIn::NETWORK),
                .adUnit = std::string(video ? MediationStandIn::VIDEO_UNIT : MediationStandIn::INTERSTITIAL_UNIT),
                .instanceName = std::string(MediationStandIn::INSTANCE),
                .placement = std::string(MediationStandIn::PLACEMENT),
            }};
}

}  // namespace

void MediationStandIn::Init(const std::string& appKey) {
    if (appKey.empty()) {
        Log::Error("The mediation needs an app key");
        return;
    }
    // A second call changes nothing: the first key stays, and the video is not announced again.
    if (started_) return;
    started_ = true;
    appKey_ = appKey;
    // Consent that was never set is logged like a refusal, as "without consent".
    Log::Info("Test adverts started for the app key {}, with{} consent", appKey, consent_.value_or(false) ? "" : "out");
    Later([this] {
        rewardedVideoAvailabilityChanged(true);
        rewardedVideoReady();
    });
}

void MediationStandIn::Poll() {
    // The queue is emptied before its steps run. A step whose listener asks for another load
    // appends to the new queue, which waits for the next `Poll`, and does not disturb the vector
    // being walked.
    for (const auto& step : std::exchange(later_, {})) step();
}

void MediationStandIn::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        const AdError error = started_ ? NothingToShow("A test advert is already on screen") : NotStarted();
        return Later([this, error] { rewardedVideoShowFailed(error); });
    }
    Show(Advert(TestAd::Kind::RewardedVideo));
}

void MediationStandIn::LoadInterstitial() {
    if (!started_) return Later([this] { interstitialLoadFailed(NotStarted()); });
    // The flag is set in the queued step, so `IsInterstitialReady` turns true together with the
    // signal and not before it.
    Later([this] {
        interstitialLoaded_ = true;
        interstitialReady();
    });
}

void MediationStandIn::ShowInterstitial() {
    if (!IsInterstitialReady()) {
        const AdError error = !started_ ? NotStarted()
                              : card_   ? NothingToShow("A test advert is already on screen")
                                        : NothingToShow("No interstitial has been loaded");
        return Later([this, error] { interstitialShowFailed(error); });
    }
    // Spent here and not at closing: even a card that is taken down before it opens uses up the
    // load.
    interstitialLoaded_ = false;
    Show(Advert(TestAd::Kind::Interstitial));
}

void MediationStandIn::Show(TestAd ad) {
    TestAdCard& card = Instantiate(BuildTestAdCard, ad);
    card_ = card;
    // Shared by both callbacks, so that `onClosed` can tell whether `onOpened` ever ran.
    auto opened = std::make_shared<bool>(false);
    card.onOpened = [this, ad, opened] {
        *opened = true;
        Opened(ad);
    };
    card.onClosed = [this, ad, opened](bool watched) { Closed(ad, *opened, watched); };
}

void MediationStandIn::Opened(const TestAd& ad) {
    if (ad.kind == TestAd::Kind::RewardedVideo) {
        rewardedVideoOpened();
        rewardedVideoAvailabilityChanged(false);
    } else {
        interstitialOpened();
        interstitialShowSucceeded();
    }
    // Points into the advert that the card's callback holds, so a listener that needs the data
    // later has to copy it.
    impressionDataReady(&ad.impression);
}

void MediationStandIn::Closed(const TestAd& ad, bool opened, bool watched) {
    // Cleared before any signal, so that a listener which asks for the next advert is not told
    // that one is still on screen.
    card_ = nullptr;
    const bool video = ad.kind == TestAd::Kind::RewardedVideo;
    if (!opened) {
        // Taken down before it was ever on screen, as by a change of scene.
        const AdError error = NothingToShow("The test advert was taken down before it showed");
        return video ? rewardedVideoShowFailed(error) : interstitialShowFailed(error);
    }
    if (!video) return interstitialClosed();
    // The reward comes before the closing signal, and a video that was not watched raises only the
    // closing and the availability.
    if (watched) rewardedVideoRewarded(ad.impression.placement);
    rewardedVideoClosed();
    rewardedVideoAvailabilityChanged(true);
}

}  // namespace corvessa
