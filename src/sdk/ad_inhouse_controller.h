#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/runtime/component.h"
#include "engine/runtime/scenes.h"
#include "sdk/ads_interface.h"
#include "sdk/nuvex_ads.h"

namespace corvessa {

/// The SDK's own source of adverts: it keeps the downloaded creatives of the backend's campaign, refreshes them after
/// every login and every show, and opens them in the SDK's views. The store is read from its index only once a login
/// has succeeded, so nothing is ready before.
class AdInhouseController final : public Component, public IAdsInterface {
public:
    using OpenAction = std::function<void(const NuvexAdsData&)>;

    static Ref<AdInhouseController> Instance() { return instance; }

    // The view templates: each builds its view below the object given and returns the view's object.
    Template landscapeVideoAdsTemplate, verticalVideoAdsTemplate;
    Template landscapeInterstitialAdsTemplate, verticalInterstitialAdsTemplate;

    // For whoever hosts the SDK; nothing in the game listens.
    static inline Event<const NuvexAdsData&> OnAdClickEvent, OnAdOpenedEvent, OnAdCloseEvent;
    static inline Event<const NuvexAdsData&, const std::string&> OnAdOpenFailEvent;
    static inline Event<const std::string&> OnAdLoadFailEvent;

    /// "nuvex_ads_inhouse.json" in the data folder.
    static constexpr std::string_view INDEX_FILE = "nuvex_ads_inhouse.json";

    const NuvexAdsStore& adsStore() const { return adsStore_; }
    const std::string& adsFolder() const { return adsFolder_; }

    void RequestAds();
    void LoadAds();
    /// The store becomes what the index holds, when it holds anything.
    void LoadNuvexAdsData();
    void SaveNuvexAdsData() const;
    /// Empties the folder once it holds `limit` files or more.
    static void RemoveFile(const std::string& folder, int limit);
    std::optional<NuvexAdsData> GetAdsData(NuvexAdsType type) const { return adsStore_.GetAdsData(type); }

    void ShowAd(NuvexAdsType type, const OpenAction& onOpenAd);
    void ShowAd(const std::optional<NuvexAdsData>& data, const OpenAction& onOpenAd);
    void OnShowIconAd(const OpenAction& onOpenAd) { ShowAd(NuvexAdsType::Icon, onOpenAd); }
    void OnShowBannderAd(const OpenAction& onOpenAd) { ShowAd(NuvexAdsType::Banner, onOpenAd); }
    void OnShowSquareAd(const OpenAction& onOpenAd) { ShowAd(NuvexAdsType::Square, onOpenAd); }
    void OnShowInterstitialAd(const OpenAction& onOpenAd);
    void OnShowVideoAd(const OpenAction& onOpenAd);
    void OnClickAd(const NuvexAdsData& data);
    void OnCLoseAd(const NuvexAdsData& data);
    static bool IsNetworkEnabled();

    bool IsVideoRewardAdsReady() override;
    void LoadRewardedVideo() override {}
    /// The reward comes when the video is closed after its countdown; otherwise only the close.
    void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override;
    bool IsInterstitialAdsReady() override;
    void LoadInterstitial() override {}
    void ShowInterstitial() override;

    void OnFirstFrame() override;

private:
    Async DownloadFile(AdsItem ads, std::string folderPath, std::function<void(const AdsItem&)> onComplete);
    void OnCampaign(const std::optional<Campaign>& campaign);

    static inline Ref<AdInhouseController> instance;
    std::string dataPath_, adsFolder_;
    NuvexAdsStore adsStore_;
};

}  // namespace corvessa
