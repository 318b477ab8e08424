#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/scenes.h"
#include "engine/runtime/singleton.h"
#include "engine/storage/json.h"
#include "sdk/ads_interface.h"

namespace corvessa {

/// What the cross-promotion API calls this platform.
#if defined(__ANDROID__)
inline constexpr int VELMORA_OS = 1;
#else
inline constexpr int VELMORA_OS = 2;
#endif

/// The kinds of cross-promotion creatives, as the API writes them. Other kinds are kept and downloaded, never shown.
namespace VelmoraAdsType {
inline constexpr std::string_view ICON = "1";
inline constexpr std::string_view FULL_PORTRAIT = "4";
inline constexpr std::string_view FULL_LANDSCAPE = "5";
inline constexpr std::string_view VIDEO_PORTRAIT = "6";
inline constexpr std::string_view VIDEO_LANDSCAPE = "7";
}  // namespace VelmoraAdsType

/// One creative of a cross-promotion campaign.
struct AdsElement {
    /// Its kind, as a decimal number.
    std::string type;
    /// Where its file is downloaded from.
    std::string url;
    /// The file it is kept under: only its last path component counts.
    std::string name;
    // These three are its campaign's, copied whenever the creative is listed.
    std::string targetUrl;
    std::string pknId;
    std::string id;
    JSON_FIELDS(type, url, name, targetUrl, pknId, id)

    /// The name of its file in the data folder; empty for a name that leaves none, or that one of the game's own
    /// files or folders has.
    std::string FileName() const;
    /// Whether its file is in the data folder.
    bool IsAdsAvaiable() const;
    /// The full path of its file; empty when its name gives no file name.
    std::string GetAdsPath() const;
    /// Its kind as a number, for a report; 0 for a kind that is no number.
    int TypeNumber() const;
};

/// One game of the maker's that is being advertised, with its creatives.
struct AdsCampaign {
    std::string id;
    std::string pknId;
    /// Opened when the player taps one of its creatives.
    std::string targetUrl;
    std::vector<AdsElement> arrImages;
    /// With `id`, tells a changed campaign from a stored one.
    std::int64_t time = 0;
    JSON_FIELDS(id, pknId, targetUrl, arrImages, time)

    /// Every creative's file is there; true for a campaign without creatives.
    bool IsCampaignCached() const;
};

/// The API's answer, and what "ads_inhouse_data.dat" keeps of it.
struct AdsCampaignCollection {
    int code = 0;
    /// None in an answer that holds no list of campaigns, and in a collection that has read nothing.
    std::optional<std::vector<AdsCampaign>> result;
    JSON_FIELDS(code, result)

    /// False only when a stored campaign has the same id and the same time.
    bool IsCampaignNew(const AdsCampaign& campaign) const;
};

/// The body of a report that a creative was shown or tapped.
struct AdsCampaignStatus {
    enum Act { Shown = 1, Clicked = 2 };

    std::string appId;
    std::string deviceId;
    std::string campId;
    int os = VELMORA_OS;
    int act = Shown;
    int type = 0;
    JSON_FIELDS(appId, deviceId, campId, os, act, type)

    AdsCampaignStatus() = default;
    /// With this device's id.
    AdsCampaignStatus(std::string appId, std::string campId, int act, int type);
};

/// What a source answers to a call that it does not support.
struct NotImplementedError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The game's own cross-promotion source: a few seconds after it starts it fetches the maker's current campaigns,
/// keeps them in "ads_inhouse_data.dat", downloads the creatives that are new or missing one at a time into the data
/// folder, and then shows random downloaded creatives as full-screen pictures and rewarded videos. Shows and clicks
/// are reported back to the API. Nothing is ready before the campaigns are read, and nothing shows offline.
class VelmoraAdsController final : public Singleton<VelmoraAdsController>, public IAdsInterface {
public:
    static constexpr std::string_view FILE_NAME = "ads_inhouse_data.dat";
    /// Real time from the start to the reading of the file and the request.
    static constexpr double START_DELAY_SECONDS = 4;

    /// The app's key at the API, sent as `appId`; the setting "zvmAppKey" when left empty.
    std::string zvmAppKey;
    /// Only checked at the start; the setting "androidPackageName" when left empty.
    std::string androidPackageName;
    // The view templates: each builds its view below the object given and returns the view's object.
    Template landscapeVideoAdsTemplate, verticalVideoAdsTemplate;
    Template landscapeInterstitialAdsTemplate, verticalInterstitialAdsTemplate;

    /// None until the start has read the file.
    std::optional<AdsCampaignCollection> campaigns;
    /// The file's full path, once the start has read it.
    std::string dataPath;
    /// The creative that a full-screen view showed last.
    AdsElement adsData;

    /// "DOMAIN_DEV" on a test device, else "DOMAIN_PROD", at the moment of asking.
    static std::string Domain();

    bool IsInterstitialAdsReady() override;
    bool IsVideoRewardAdsReady() override;
    /// Shows a random downloaded picture, in the view of its own orientation. Offline, nothing.
    void ShowInterstitial() override;
    /// Shows a random downloaded video. Closing it after its countdown gives the reward and then the close; closing
    /// it earlier only the close. Offline, or without a video, nothing shows and nothing is called.
    void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override;
    /// Throw `NotImplementedError`: the creatives are downloaded at the start, not on demand.
    void LoadInterstitial() override;
    void LoadRewardedVideo() override;

    /// The downloaded creatives of that kind, in campaign order, each given its campaign's link, id and package id.
    std::vector<AdsElement> GetAdsElementWithType(std::string_view type);
    /// Runs `action` when there is one and the network is reachable.
    static void CheckInternetDevice(const std::function<void()>& action);
    /// Reports a creative shown or tapped, under this app's key.
    void UpdateAdsCampaign(std::string campId, int act, int type);
    /// The report itself: posts an `AdsCampaignStatus` and logs the answer's status.
    Async SendAdsCampaignStatus(std::string appId, std::string campId, int act, int type);

    void SaveData() const;
    /// An empty collection when the file is missing or cannot be read.
    void LoadData();
    /// Downloads one creative into the data folder.
    Routine CacheElement(AdsElement element);

    void OnFirstFrame() override;

private:
    Async FetchCampaigns();
    /// Kinds in order of preference; a random one of all their downloaded creatives.
    std::optional<AdsElement> PickCreative(std::string_view first, std::string_view second);
};

}  // namespace corvessa
