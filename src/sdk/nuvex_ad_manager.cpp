/*
 * Routes each show in two steps: ask the backend which side should serve the current orientation,
 * then, once the answer is in, walk the sources in that order until one is ready. StartUp has to
 * run before the outside sources count; until then only the in-house source can serve. The
 * readiness queries ignore the backend's preference, since either side may stand in for the other.
 */
#include "sdk/nuvex_ad_manager.h"

#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"
#include "sdk/ad_inhouse_controller.h"

namespace corvessa {

ScreenOrientation NuvexAdManager::Orientation() {
    const Vec2 size = Runtime::Current().screenSize();
    // A square screen counts as landscape: 1080 by 1080 gives LandscapeLeft, 1080 by 1920 gives
    // Portrait. The other two orientations are never returned.
    return size.x >= size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void NuvexAdManager::StartUp() {
    // Emptied first, so that a repeated call rebuilds the list instead of doubling it.
    outside_.clear();
    for (const Object* child : object().Children()) {
        for (const auto& component : child->components()) {
            if (!dynamic_cast<IAdsInterface*>(component.get())) continue;
            // The in-house controller is left out because the Choose methods try it separately.
            // The break still follows, so a child whose first source is the in-house one adds
            // nothing, even if another source sits behind it.
            if (!dynamic_cast<AdInhouseController*>(component.get())) outside_.emplace_back(component.get());
            break;
        }
    }
}

std::vector<IAdsInterface*> NuvexAdManager::adOutHouseController() const {
    std::vector<IAdsInterface*> living;
    for (const Ref<Component>& source : outside_) {
        // A source destroyed since StartUp tests false and drops out. The cast cannot give null
        // here, because StartUp kept only components that passed it.
        if (source) living.push_back(dynamic_cast<IAdsInterface*>(source.get()));
    }
    return living;
}

bool NuvexAdManager::IsRewardVideoAdsReady() {
    for (IAdsInterface* source : adOutHouseController()) {
        if (source->IsVideoRewardAdsReady()) return true;
    }
    return adInhouseController && adInhouseController->IsVideoRewardAdsReady();
}

bool NuvexAdManager::IsInterstitialReady() {
    for (IAdsInterface* source : adOutHouseController()) {
        if (source->IsInterstitialAdsReady()) return true;
    }
    return adInhouseController && adInhouseController->IsInterstitialAdsReady();
}

bool NuvexAdManager::CanShowAds(const std::string& /*adsName*/) {
    return true;
}

void NuvexAdManager::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
    const NuvexAdsType kind = Orientation() == ScreenOrientation::LandscapeLeft ? NuvexAdsType::VideoAdLandscape
                                                                                : NuvexAdsType::VideoAdPortrait;
    // The answer may arrive after this manager is gone, so the callbacks hold a Ref and test it
    // before use.
    const Ref<NuvexAdManager> self = this;
    NuvexAds::GetAdSource(
        kind,
        [self, onUserEarnedReward = std::move(onUserEarnedReward),
         onAdClosed = std::move(onAdClosed)](AdSourceType answer) {
            if (self) self->ChooseVideo(answer, onUserEarnedReward, onAdClosed);
        },
        [self] {
            if (self) self->OnVideoNotShown();
        });
}

void NuvexAdManager::ShowInterstitial(Action onShowCompleted) {
    const NuvexAdsType kind = Orientation() == ScreenOrientation::LandscapeLeft ? NuvexAdsType::AdFullLandscape
                                                                                : NuvexAdsType::AdFullPortrait;
    const Ref<NuvexAdManager> self = this;
    NuvexAds::GetAdSource(kind, [self, onShowCompleted = std::move(onShowCompleted)](AdSourceType answer) {
        if (self) self->ChooseInterstitial(answer, onShowCompleted);
    });
}

void NuvexAdManager::ChooseVideo(AdSourceType answer, const Action& onUserEarnedReward, const Action& onAdClosed) {
    // Any answer but InHouse puts the outside sources first, even a number that has no enumerator.
    const bool inHouseFirst = answer == AdSourceType::InHouse;
    if (inHouseFirst && adInhouseController) {
        if (adInhouseController->IsVideoRewardAdsReady()) {
            adInhouseController->ShowVideoAds(onUserEarnedReward, onAdClosed);
            return;
        }
        // Not ready: it is told to request adverts, and this show moves on to the outside sources.
        adInhouseController->RequestAds();
    }
    for (IAdsInterface* source : adOutHouseController()) {
        if (source->IsVideoRewardAdsReady()) {
            source->ShowVideoAds(onUserEarnedReward, onAdClosed);
            return;
        }
    }
    // The in-house source comes last here. The test on inHouseFirst keeps it from being tried, and
    // asked to request, twice in one show.
    if (!inHouseFirst && adInhouseController) {
        if (adInhouseController->IsVideoRewardAdsReady()) {
            adInhouseController->ShowVideoAds(onUserEarnedReward, onAdClosed);
            return;
        }
        adInhouseController->RequestAds();
    }
    OnVideoNotShown();
}

void NuvexAdManager::ChooseInterstitial(AdSourceType answer, const Action& onShowCompleted) {
    // Captures by reference, which holds because the lambda is only called inside this method.
    const auto shown = [&onShowCompleted](IAdsInterface& source) {
        source.ShowInterstitial();
        if (onShowCompleted) onShowCompleted();
    };
    const bool inHouseFirst = answer == AdSourceType::InHouse;
    if (inHouseFirst && adInhouseController) {
        if (adInhouseController->IsInterstitialAdsReady()) return shown(*adInhouseController);
        adInhouseController->RequestAds();
    }
    for (IAdsInterface* source : adOutHouseController()) {
        if (source->IsInterstitialAdsReady()) return shown(*source);
    }
    // If this last try fails too, the method ends without running onShowCompleted, and there is no
    // hook like OnVideoNotShown.
    if (!inHouseFirst && adInhouseController) {
        if (adInhouseController->IsInterstitialAdsReady()) return shown(*adInhouseController);
        adInhouseController->RequestAds();
    }
}

}  // namespace corvessa
