/*
 * Fetches the cross-promotion campaigns, stores them, downloads their creatives and serves those
 * to the views. The stored list is read before the request goes out, so earlier creatives can be
 * shown while the answer is pending or when it fails. A usable answer replaces the list in memory
 * and on disk before its files are downloaded, and every query checks the disk again, so a
 * creative becomes available once its file exists. `campaigns` is the state shared by fetching,
 * saving and picking. Reports of shows and clicks run on their own and change none of it.
 */
#include "online/ads/velmora_ads_controller.h"

#include <charconv>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "engine/services/download.h"
#include "engine/services/http.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/nrbf.h"
#include "online/ads/velmora_ad_views.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {
namespace {

bool IsNetworkReachable() {
    return Service<Device>().IsNetworkReachable();
}

void TakeSetting(std::string& field, std::string_view name) {
    // A value assigned beforehand wins over the setting.
    if (field.empty()) field = AppSettings().Text(name);
}

}  // namespace

// The records

std::string AdsElement::FileName() const {
    // The name comes with the campaign data, so its folders are dropped: "x/y/icon.png" is kept as
    // "icon.png". A name that belongs to the game gives an empty string, which keeps a download
    // from overwriting that file.
    std::string file = LastPathComponent(name);
    return IsGameFileName(file) ? std::string() : file;
}

std::string AdsElement::GetAdsPath() const {
    const std::string file = FileName();
    // An empty name has to stay empty, since joining it to the folder would give a path to the
    // folder itself.
    return file.empty() ? file : (Runtime::Current().dataFolder().path() / file).string();
}

bool AdsElement::IsAdsAvaiable() const {
    const std::string path = GetAdsPath();
    std::error_code ignored;
    // The overload with an error code does not throw on a file system error; such a path counts as
    // not available, and so does a folder.
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

int AdsElement::TypeNumber() const {
    int number = 0;
    const auto [end, error] = std::from_chars(type.data(), type.data() + type.size(), number);
    // The end check refuses a number with a tail: "5" gives 5, but "5a" gives 0 although the
    // parser has already stored 5.
    return error == std::errc() && end == type.data() + type.size() ? number : 0;
}

bool AdsCampaign::IsCampaignCached() const {
    // A creative without a usable file name counts as missing, so its campaign is never cached.
    return std::ranges::all_of(arrImages, &AdsElement::IsAdsAvaiable);
}

bool AdsCampaignCollection::IsCampaignNew(const AdsCampaign& campaign) const {
    if (!result) return true;
    return std::ranges::none_of(*result, [&campaign](const AdsCampaign& stored) {
        // Both have to match. With id "7" and time 100 stored, an answer with id "7" and time 101
        // counts as new and its creatives are downloaded again.
        return stored.id == campaign.id && stored.time == campaign.time;
    });
}

AdsCampaignStatus::AdsCampaignStatus(std::string appId, std::string campId, int act, int type)
    : appId(std::move(appId)),
      deviceId(Service<Device>().UniqueId()),
      campId(std::move(campId)),
      act(act),
      type(type) {}

// The controller

std::string VelmoraAdsController::Domain() {
    return HostUrl(FirebaseServiceController::IsTestDevice() ? "DOMAIN_DEV" : "DOMAIN_PROD");
}

void VelmoraAdsController::OnFirstFrame() {
    TakeSetting(zvmAppKey, "zvmAppKey");
    TakeSetting(androidPackageName, "androidPackageName");
    // Missing values are only logged; the fetch below goes ahead regardless.
    if (zvmAppKey.empty()) Log::Error("App key is null. Assign to Inspector!!!");
    if (androidPackageName.empty()) Log::Error("Android package name is null. Assign to Inspector!!!");
    FetchCampaigns();
}

Async VelmoraAdsController::FetchCampaigns() {
    co_await RealSeconds{START_DELAY_SECONDS};
    dataPath = (Runtime::Current().dataFolder().path() / FILE_NAME).string();
    // Has to run before the answer is compared, because it gives `campaigns` the value that is
    // dereferenced below.
    LoadData();

    const std::string host = Domain();
    if (!IsFetchableUrl(host)) {
        Log::Warning("Not asking {:?} for campaigns: it is no http or https address", host);
        co_return;
    }
    HttpRequest request{.url =
                            fmt::format("{}/api/camp/get?appId={}&os={}", host, PercentEncode(zvmAppKey), VELMORA_OS)};
    const HttpResponse response = co_await Service<HttpClient>().Send(std::move(request));
    if (!response.Succeeded()) {
        Log::Info("{}", response.Failure());
        co_return;
    }
    AdsCampaignCollection answer;
    try {
        answer = FromJson<AdsCampaignCollection>(response.body);
    } catch (const JsonError& error) {
        Log::Error("{}", error.what());
        co_return;
    }
    // An answer without a list leaves the stored campaigns and their file as they were.
    if (!answer.result) co_return;

    std::vector<AdsElement> downloads;
    for (const AdsCampaign& campaign : *answer.result) {
        // Compares with the stored list, so this has to come before `campaigns` is replaced. One
        // missing file is enough to queue all of the campaign's creatives again.
        if (campaigns->IsCampaignNew(campaign) || !campaign.IsCampaignCached()) {
            downloads.insert(downloads.end(), campaign.arrImages.begin(), campaign.arrImages.end());
        }
    }
    // The queue holds copies, so the answer can be moved away. Saving comes before the downloads;
    // if they are cut short, the next start finds the missing files through `IsCampaignCached`.
    campaigns = std::move(answer);
    SaveData();
    for (AdsElement& element : downloads) co_await CacheElement(std::move(element));
}

// Taken by value, so the coroutine owns the creative while it waits for the download.
Routine VelmoraAdsController::CacheElement(AdsElement element) {
    const std::string path = element.GetAdsPath();
    if (path.empty()) {
        Log::Warning("Skipped a creative whose name gives no file of its own: {:?}", element.name);
        co_return;
    }
    const Downloaded done = co_await DownloadFile(element.url, path);
    // A failed transfer and an error after a finished one are told apart only in the log. Neither
    // stops the loop in `FetchCampaigns` from going on to the next creative.
    if (!done.fetched) {
        Log::Info("{}", done.error);
    } else if (!done.error.empty()) {
        Log::Info("Fail to cache ads{}", done.error);
    }
}

void VelmoraAdsController::SaveData() const {
    try {
        const AdsCampaignCollection nothing;
        // The file holds JSON text wrapped by `nrbf::WriteString`; `LoadData` undoes the two steps
        // in reverse, so both have to change together.
        Runtime::Current().dataFolder().Replace(FILE_NAME, nrbf::WriteString(ToJson(campaigns ? *campaigns : nothing)));
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

void VelmoraAdsController::LoadData() {
    // Set first, so a missing or unreadable file leaves an empty collection rather than none. A
    // failed parse throws before the assignment and does not leave half a list.
    campaigns = AdsCampaignCollection{};
    try {
        if (const std::optional<std::string> stream = Runtime::Current().dataFolder().Read(FILE_NAME)) {
            campaigns = FromJson<AdsCampaignCollection>(nrbf::ReadString(*stream));
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

std::vector<AdsElement> VelmoraAdsController::GetAdsElementWithType(std::string_view type) {
    std::vector<AdsElement> found;
    if (!campaigns || !campaigns->result) return found;
    for (AdsCampaign& campaign : *campaigns->result) {
        for (AdsElement& element : campaign.arrImages) {
            if (element.type != type || !element.IsAdsAvaiable()) continue;
            // Writes into the stored creative before copying it, which is why the loops take
            // non-const references. From here on `id` is the campaign's, as the reports need.
            element.targetUrl = campaign.targetUrl;
            element.id = campaign.id;
            element.pknId = campaign.pknId;
            found.push_back(element);
        }
    }
    return found;
}

std::optional<AdsElement> VelmoraAdsController::PickCreative(std::string_view first, std::string_view second) {
    std::vector<AdsElement> found = GetAdsElementWithType(first);
    std::vector<AdsElement> more = GetAdsElementWithType(second);
    found.insert(found.end(), more.begin(), more.end());
    // An empty list has no valid index to draw.
    if (found.empty()) return std::nullopt;
    // Draws from both kinds together: one landscape and three portrait creatives make four
    // candidates. The order of the arguments decides only their places in the list.
    return found[std::size_t(Random().Int(0, int(found.size())))];
}

bool VelmoraAdsController::IsInterstitialAdsReady() {
    // The network is asked first, so no files are looked up while offline. Otherwise each call
    // goes through the stored campaigns and checks files on disk.
    return IsNetworkReachable() && (!GetAdsElementWithType(VelmoraAdsType::FULL_LANDSCAPE).empty() ||
                                    !GetAdsElementWithType(VelmoraAdsType::FULL_PORTRAIT).empty());
}

bool VelmoraAdsController::IsVideoRewardAdsReady() {
    return IsNetworkReachable() && (!GetAdsElementWithType(VelmoraAdsType::VIDEO_LANDSCAPE).empty() ||
                                    !GetAdsElementWithType(VelmoraAdsType::VIDEO_PORTRAIT).empty());
}

void VelmoraAdsController::ShowInterstitial() {
    if (!IsNetworkReachable()) return;
    const std::optional<AdsElement> picked =
        PickCreative(VelmoraAdsType::FULL_LANDSCAPE, VelmoraAdsType::FULL_PORTRAIT);
    if (!picked) return;
    adsData = *picked;
    // `PickCreative` was given just two kinds, so whatever is not landscape is portrait.
    const Template& view = adsData.type == VelmoraAdsType::FULL_LANDSCAPE ? landscapeInterstitialAdsTemplate
                                                                          : verticalInterstitialAdsTemplate;
    if (!view) {
        Log::Warning("No view for a cross-promotion picture of kind {}", adsData.type);
        return;
    }
    VelmoraInterstitialAds::Spawn(view, adsData);
    // Reported only once a view has been spawned; a missing template returns earlier and counts no
    // show.
    UpdateAdsCampaign(adsData.id, AdsCampaignStatus::Shown, adsData.TypeNumber());
}

void VelmoraAdsController::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
    if (!IsNetworkReachable()) return;
    const std::optional<AdsElement> picked =
        PickCreative(VelmoraAdsType::VIDEO_LANDSCAPE, VelmoraAdsType::VIDEO_PORTRAIT);
    if (!picked) return;
    adsData = *picked;
    const Template& view =
        adsData.type == VelmoraAdsType::VIDEO_LANDSCAPE ? landscapeVideoAdsTemplate : verticalVideoAdsTemplate;
    if (!view) {
        Log::Warning("No view for a cross-promotion video of kind {}", adsData.type);
        return;
    }
    // The actions pass to the view here. The returns above, a missing template included, drop them
    // without calling either.
    VelmoraVideoAds::Spawn(view, adsData, std::move(onUserEarnedReward), std::move(onAdClosed));
    UpdateAdsCampaign(adsData.id, AdsCampaignStatus::Shown, adsData.TypeNumber());
}

void VelmoraAdsController::LoadInterstitial() {
    throw NotImplementedError("The cross-promotion source loads its creatives at the start");
}

void VelmoraAdsController::LoadRewardedVideo() {
    throw NotImplementedError("The cross-promotion source loads its creatives at the start");
}

void VelmoraAdsController::CheckInternetDevice(const std::function<void()>& action) {
    // Calling an empty `std::function` would throw, so it is tested first.
    if (action && IsNetworkReachable()) action();
}

void VelmoraAdsController::UpdateAdsCampaign(std::string campId, int act, int type) {
    // Does not wait for the answer, so callers never learn whether the report arrived.
    SendAdsCampaignStatus(zvmAppKey, std::move(campId), act, type);
}

// The strings are taken by value because the coroutine may outlive the caller's own.
Async VelmoraAdsController::SendAdsCampaignStatus(std::string appId, std::string campId, int act, int type) {
    const std::string host = Domain();
    if (!IsFetchableUrl(host)) {
        Log::Warning("Not reporting to {:?}: it is no http or https address", host);
        co_return;
    }
    // The constructor adds the device id, and `os` keeps its default for this platform.
    HttpRequest request{.method = "POST",
                        .url = host + "/api/camp/update",
                        .headers = {{"Content-Type", "application/json"}},
                        .body = ToJson(AdsCampaignStatus(std::move(appId), std::move(campId), act, type))};
    const HttpResponse response = co_await Service<HttpClient>().Send(std::move(request));
    // Logged whatever the status is; a failed report is not sent again.
    Log::Info("Status Code: {}", response.status);
}

}  // namespace corvessa
