#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/runtime/component.h"
#include "sdk/ads_interface.h"
#include "sdk/nuvex_ads.h"

namespace corvessa {

class AdInhouseController;

/// Hands every rewarded video and interstitial to a source: for each show the backend says whether the SDK's own
/// creatives or the outside sources serve, and each side falls back on the other. Outside sources are the first
/// source on each direct child of this object; the in-house source is set by the scene.
class NuvexAdManager : public Component {
public:
    using Action = IAdsInterface::Action;

    Ref<AdInhouseController> adInhouseController;

    /// Collects the outside sources, in child order. Runs on the first frame.
    virtual void StartUp();
    virtual bool IsRewardVideoAdsReady();
    virtual bool IsInterstitialReady();
    /// Per-placement rules: every placement may show here.
    virtual bool CanShowAds(const std::string& adsName);
    /// Asks the backend for the source of the screen's video kind, then shows. The callbacks go to the source
    /// unchanged; without an answer from the backend nothing shows and nothing is called.
    virtual void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed);
    /// `onShowCompleted` runs as soon as a source's show has begun, not when the advert closes.
    virtual void ShowInterstitial(Action onShowCompleted = {});

    /// The outside sources that still live, in child order.
    std::vector<IAdsInterface*> adOutHouseController() const;

    /// Portrait when the screen is taller than wide, else landscape-left.
    static ScreenOrientation Orientation();

    void OnFirstFrame() override { StartUp(); }

protected:
    /// A video show that ended without any source showing it: no answer from the backend, or nothing ready.
    virtual void OnVideoNotShown() {}

private:
    void ChooseVideo(AdSourceType answer, const Action& onUserEarnedReward, const Action& onAdClosed);
    void ChooseInterstitial(AdSourceType answer, const Action& onShowCompleted);

    std::vector<Ref<Component>> outside_;
};

}  // namespace corvessa
