#pragma once

#include "engine/runtime/component.h"
#include "sdk/ads_interface.h"

namespace corvessa {

class Driver;

/// An outside ad source whose rewarded video is always ready, and is watched to its end at once.
class ReadyVideoSource final : public Component, public IAdsInterface {
public:
    int videos = 0;

    bool IsVideoRewardAdsReady() override { return true; }
    void LoadRewardedVideo() override {}
    void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override {
        ++videos;
        if (onUserEarnedReward) onUserEarnedReward();
        if (onAdClosed) onAdClosed();
    }
    bool IsInterstitialAdsReady() override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
};

/// Takes the game's own sources of adverts away, so that no video is ready but a test's own.
void TakeAwayAdSources(Driver& driver);

/// Once the SDK has logged in, gives the game's ad manager a source that is always ready. False if it never logs in.
[[nodiscard]] bool GiveReadyVideos(Driver& driver);

}  // namespace corvessa
