#pragma once

#include <functional>

namespace corvessa {

/// One source of adverts that the ad manager can hand a show to. Its two readiness answers are quick and free of
/// effects; a source that says it is ready must be able to show.
class IAdsInterface {
public:
    using Action = std::function<void()>;

    virtual ~IAdsInterface() = default;

    virtual bool IsVideoRewardAdsReady() = 0;
    virtual void LoadRewardedVideo() = 0;
    /// What each source calls back, and when, is its own: see the source.
    virtual void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) = 0;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace corvessa
