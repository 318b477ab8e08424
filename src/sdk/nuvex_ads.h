#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"

namespace corvessa {

/// The kinds of the backend's own creatives, as numbered on the wire and in files.
enum class NuvexAdsType {
    Icon = 1,
    /// Stored only.
    Banner = 2,
    /// Stored only.
    Square = 3,
    AdFullPortrait = 4,
    AdFullLandscape = 5,
    VideoAdPortrait = 6,
    VideoAdLandscape = 7,
};

/// "Icon", "Banner" and so on; empty for a number that is no kind.
std::string_view Name(NuvexAdsType type);

/// Who serves an advert: the backend's own creatives, or the outside sources.
enum class AdSourceType { InHouse = 0, OutHouse = 1 };

/// How the screen is held.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// One creative of a campaign, as the backend lists it.
struct AdsItem {
    int type = 0;
    /// Where its file is downloaded from.
    std::string url;
    /// The file it is kept under: only its last path component counts.
    std::string name;
    /// Opened when the player taps the advert.
    std::string installLink;
    JSON_FIELDS(type, url, name, installLink)

    /// Whether its file is in the creative folder.
    bool IsAdsAvaiable() const;
};

/// The backend's current campaign.
struct Campaign {
    std::string id;
    std::vector<AdsItem> ads;
    JSON_FIELDS(id, ads)
};

/// The body of a report that a creative was shown or tapped.
struct ActionAdsData {
    enum AdsActionType { Show = 1, Click = 2 };

    std::string campId;
    int act = Show;
    int type = 0;
    JSON_FIELDS(campId, act, type)
};

/// A creative whose file has been downloaded.
struct NuvexAdsData {
    /// Of the campaign that it came from.
    std::string id;
    NuvexAdsType type = NuvexAdsType::Icon;
    std::string fileName;
    std::string urlRedirect;
    /// The full path of its file.
    std::string filePath;
    JSON_FIELDS(id, type, fileName, urlRedirect, filePath)

    bool IsAdsAvaiable() const;
    const std::string& GetAdsPath() const { return filePath; }
};

/// The downloaded creatives, one slot for each kind.
struct NuvexAdsStore {
    std::optional<NuvexAdsData> icon, banner, square, adFullPortrait, adFullLandscape, videoPortrait, videoLandscape;
    JSON_FIELDS(icon, banner, square, adFullPortrait, adFullLandscape, videoPortrait, videoLandscape)

    /// The creative of that kind, provided its file is there.
    std::optional<NuvexAdsData> GetAdsData(NuvexAdsType type) const;
    /// Puts the item in the slot of its kind. An item of no known kind, or whose name leaves no file name, is dropped.
    void UpdateAdsData(const Campaign& campaign, const AdsItem& ads, const std::string& adsFolder);

    std::optional<NuvexAdsData> GetIconAd() const { return GetAdsData(NuvexAdsType::Icon); }
    std::optional<NuvexAdsData> GetBannerAd() const { return GetAdsData(NuvexAdsType::Banner); }
    std::optional<NuvexAdsData> GetSquareAd() const { return GetAdsData(NuvexAdsType::Square); }
    /// Portrait and landscape-left only.
    std::optional<NuvexAdsData> GetInterstitialAd(ScreenOrientation orientation) const;
    std::optional<NuvexAdsData> GetVideoAd(ScreenOrientation orientation) const;

private:
    std::optional<NuvexAdsData>* Slot(NuvexAdsType type);
};

/// Where the backend's creatives are kept: the data folder's "adinhouse".
std::string NuvexCreativeFolder();

/// The three calls to the ads host. Each needs the SDK's token: without a core, or logged out, nothing is sent.
namespace NuvexAds {

using ErrorCallback = std::function<void(std::int64_t status, std::string text)>;

std::string RequestAdsUrl();
std::string ActionAdUrl();
std::string GetAdSourceUrl();

void RequestAdsCampaign(std::function<void(std::optional<Campaign>)> onComplete, ErrorCallback errorCallback);
void ActionAds(ActionAdsData::AdsActionType act, NuvexAdsType type, const std::string& campId,
               std::function<void()> onComplete = {}, ErrorCallback errorCallback = {});
/// Any failure that reaches an answer, and a body that is no number, give `OutHouse`. When no answer can come (no
/// core, logged out, a 401 or a 600), `onComplete` is not called and `onNoAnswer` is, in its stead.
void GetAdSource(NuvexAdsType type, const std::function<void(AdSourceType)>& onComplete,
                 const std::function<void()>& onNoAnswer = {});
/// The source that an answer body names: any integer is passed on, anything else is `OutHouse`.
AdSourceType ParseAdSource(std::string_view body);

}  // namespace NuvexAds
}  // namespace corvessa
