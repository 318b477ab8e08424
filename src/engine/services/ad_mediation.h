#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/services.h"

namespace corvessa {

/// The callbacks that a service raises, each one kept from `Add` until `Remove`. Unlike an `Event`'s listeners they
/// have no owner: the service holds them for as long as it lives, so whoever adds one removes it before it goes.
template <class... Args>
class ServiceCallbacks {
public:
    using Callback = std::function<void(Args...)>;
    /// 0 is no registration, and removing it does nothing.
    using Id = std::uint64_t;

    Id Add(Callback callback) {
        listeners_.push_back(std::make_shared<Listener>(Listener{++lastId_, std::move(callback)}));
        return lastId_;
    }

    void Remove(Id id) {
        std::erase_if(listeners_, [id](const auto& listener) {
            if (listener->id != id) return false;
            listener->id = 0;
            return true;
        });
    }

    /// How many are registered.
    std::size_t Count() const { return listeners_.size(); }

    /// Calls each in the order of adding. One added meanwhile waits for the next time; one removed meanwhile is not
    /// called.
    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners_)) {
            if (listener->id != 0) listener->callback(args...);
        }
    }

private:
    struct Listener {
        Id id;
        Callback callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
    Id lastId_ = 0;
};

/// What the mediation says of one paid impression.
struct AdImpressionData {
    /// In US dollars; absent when the network does not tell.
    std::optional<double> revenue;
    /// The network that served it, its ad unit ("rewarded_video", "interstitial"), the instance within the network and
    /// the app's placement.
    std::string adNetwork, adUnit, instanceName, placement;
};

/// Why an advert could not be loaded or shown.
struct AdError {
    int code = 0;
    std::string description;
};

/// The ad mediation service: one place that fills rewarded videos and interstitials from whatever networks it deals
/// with. Nothing is available before `Init`. The callbacks come on the main thread, in the order in which the service
/// reports: for a show, opened, the impression, rewarded (a video watched to the end only), closed.
class AdMediation : public ServiceBase {
public:
    /// Before `Init`: whether the player has agreed to adverts made for them.
    virtual void SetConsent(bool consent) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    /// Raises `rewardedVideoShowFailed` when there is none to show.
    virtual void ShowRewardedVideo() = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// Answers with `interstitialReady` or `interstitialLoadFailed`.
    virtual void LoadInterstitial() = 0;
    /// Shows the loaded interstitial, which is then used up; raises `interstitialShowFailed` when none is loaded.
    virtual void ShowInterstitial() = 0;
    /// The app has gone to the background, or come back.
    virtual void SetPaused(bool paused) = 0;

    // Rewarded videos

    ServiceCallbacks<> rewardedVideoOpened;
    /// With the placement.
    ServiceCallbacks<const std::string&> rewardedVideoClicked;
    ServiceCallbacks<> rewardedVideoClosed;
    ServiceCallbacks<bool> rewardedVideoAvailabilityChanged;
    /// With the placement. Only for a video watched to the end, and before `rewardedVideoClosed`.
    ServiceCallbacks<const std::string&> rewardedVideoRewarded;
    ServiceCallbacks<const AdError&> rewardedVideoShowFailed;
    ServiceCallbacks<const AdError&> rewardedVideoLoadFailed;
    ServiceCallbacks<> rewardedVideoReady;
    ServiceCallbacks<> rewardedVideoUnavailable;

    // Interstitials

    ServiceCallbacks<> interstitialReady;
    ServiceCallbacks<const AdError&> interstitialLoadFailed;
    ServiceCallbacks<> interstitialShowSucceeded;
    ServiceCallbacks<const AdError&> interstitialShowFailed;
    ServiceCallbacks<> interstitialClicked;
    ServiceCallbacks<> interstitialOpened;
    ServiceCallbacks<> interstitialClosed;

    /// Once for every impression that earns, videos and interstitials alike; null when the service has no data for it.
    ServiceCallbacks<const AdImpressionData*> impressionDataReady;
};

}  // namespace corvessa
