/*
 * Keeps a store of advert creatives and opens them through the views' templates. After a login it
 * first reads the saved index and then asks for the campaign, whose items enter the store at once
 * when they are available and otherwise after their download. A show takes its creative from the
 * store by type, opens it through the function given, reports it and asks for the campaign again.
 * A single instance does this work, and it must have set its paths before the first load.
 */
#include "sdk/ad_inhouse_controller.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "engine/services/download.h"
#include "engine/storage/data_folder.h"
#include "sdk/nuvex_ad_manager.h"
#include "sdk/nuvex_ad_views.h"
#include "sdk/nuvex_core.h"

namespace corvessa {

void AdInhouseController::OnFirstFrame() {
    // A second controller removes its own object and leaves before it subscribes to anything, so
    // logins are not handled twice.
    if (instance && instance.get() != this) {
        Destroy(object());
        return;
    }
    instance = this;
    const std::string folder = Runtime::Current().dataFolder().path().string();
    dataPath_ = (std::filesystem::path(folder) / INDEX_FILE).string();
    adsFolder_ = NuvexCreativeFolder();

    const Ref<NuvexCore> core = NuvexCore::Instance();
    core->OnLoginSuccess.Add(*this, [this] { LoadAds(); });
    // The login may have come before the subscription above, in which case its event has already
    // passed.
    if (core->IsLoggedIn()) LoadAds();
    RemoveFile(adsFolder_, 30);
}

void AdInhouseController::LoadAds() {
    // The index comes first, so that there is something to show while the campaign is still on its
    // way.
    LoadNuvexAdsData();
    RequestAds();
}

void AdInhouseController::LoadNuvexAdsData() {
    try {
        const std::optional<std::string> text = ReadFile(dataPath_);
        // A missing or empty index leaves the store as it is. So does one that cannot be parsed,
        // because the exception comes before the assignment.
        if (text && !text->empty()) adsStore_ = FromJson<NuvexAdsStore>(*text);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void AdInhouseController::SaveNuvexAdsData() const {
    try {
        // A failed write costs only the index on disk; the store in memory goes on as before.
        ReplaceFile(dataPath_, ToJson(adsStore_));
    } catch (const FileError& error) {
        Log::Warning("The index of the creatives was not saved: {}", error.what());
    }
}

void AdInhouseController::RemoveFile(const std::string& folder, int limit) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return;
    // The paths are gathered first because the decision needs the full count, and because removing
    // files during the walk could change what the walk still finds. Subfolders are neither counted
    // nor removed.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    // It is all or nothing: with a limit of 30, 29 files all stay and 30 files all go.
    if (files.empty() || int(files.size()) < limit) return;
    for (const auto& file : files) std::filesystem::remove(file, error);
}

void AdInhouseController::RequestAds() {
    // The answer can come after this component has gone, so both callbacks hold a reference and
    // check it before they touch the store.
    const Ref<AdInhouseController> self = this;
    NuvexAds::RequestAdsCampaign(
        [self](const std::optional<Campaign>& campaign) {
            if (self) self->OnCampaign(campaign);
        },
        [self](std::int64_t, const std::string&) {
            // Only the store in memory is emptied here; the index on disk keeps its content.
            if (self) self->adsStore_ = {};
        });
}

void AdInhouseController::OnCampaign(const std::optional<Campaign>& campaign) {
    if (!campaign) {
        adsStore_ = {};
        return;
    }
    for (const AdsItem& item : campaign->ads) {
        if (item.IsAdsAvaiable()) {
            adsStore_.UpdateAdsData(*campaign, item, adsFolder_);
            continue;
        }
        // The campaign is copied into the callback because the reference given to OnCampaign does
        // not last until the download ends. The index is saved after every finished download, so
        // those already done are kept if a later one fails.
        DownloadFile(item, adsFolder_, [this, campaign = *campaign](const AdsItem& downloaded) {
            adsStore_.UpdateAdsData(campaign, downloaded, adsFolder_);
            SaveNuvexAdsData();
        });
    }
}

// The item and the folder are taken by value: the coroutine goes on after the caller's loop has
// moved past the item, and a reference would then point at nothing.
Async AdInhouseController::DownloadFile(AdsItem ads, std::string folderPath,
                                        std::function<void(const AdsItem&)> onComplete) {
    // Only the last part of the name is used, so that the file lands directly in the folder:
    // "set/pic.png" becomes "pic.png". With no last part the target would be the folder itself, so
    // the item is skipped.
    const std::string file = LastPathComponent(ads.name);
    if (file.empty()) {
        Log::Error("Skipped a creative whose name gives no file name: \"{}\"", ads.name);
        co_return;
    }
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    const Downloaded done = co_await corvessa::DownloadFile(ads.url, std::filesystem::path(folderPath) / file);
    // A file that cannot be written is passed over in silence, as the store then keeps what it had.
    if (!done.fetched) Log::Error("{}", done.error);
    if (done.Succeeded()) onComplete(ads);
}

void AdInhouseController::ShowAd(NuvexAdsType type, const OpenAction& onOpenAd) {
    const std::optional<NuvexAdsData> data = adsStore_.GetAdsData(type);
    // A missing creative is announced here, yet the call still goes on to the other overload,
    // which then asks for a new campaign.
    if (!data && OnAdLoadFailEvent.HasListeners()) OnAdLoadFailEvent(fmt::format("Load Ad {} failed", Name(type)));
    ShowAd(data, onOpenAd);
}

void AdInhouseController::ShowAd(const std::optional<NuvexAdsData>& data, const OpenAction& onOpenAd) {
    if (!data) {
        RequestAds();
        return;
    }
    // The view is opened before the event is raised, so listeners hear of an opening only if the
    // function given did not throw. An exception from it or from a listener ends in the fail
    // event, with its text.
    try {
        if (onOpenAd) onOpenAd(*data);
        OnAdOpenedEvent(*data);
    } catch (const std::exception& error) {
        if (OnAdOpenFailEvent.HasListeners()) OnAdOpenFailEvent(*data, error.what());
    }
    NuvexAds::ActionAds(ActionAdsData::Show, data->type, data->id);
    RequestAds();
}

void AdInhouseController::OnShowInterstitialAd(const OpenAction& onOpenAd) {
    // Any orientation other than LandscapeLeft counts as portrait.
    const bool landscape = NuvexAdManager::Orientation() == ScreenOrientation::LandscapeLeft;
    ShowAd(landscape ? NuvexAdsType::AdFullLandscape : NuvexAdsType::AdFullPortrait, onOpenAd);
}

void AdInhouseController::OnShowVideoAd(const OpenAction& onOpenAd) {
    const bool landscape = NuvexAdManager::Orientation() == ScreenOrientation::LandscapeLeft;
    ShowAd(landscape ? NuvexAdsType::VideoAdLandscape : NuvexAdsType::VideoAdPortrait, onOpenAd);
}

void AdInhouseController::OnClickAd(const NuvexAdsData& data) {
    OnAdClickEvent(data);
    Service<Device>().OpenLink(data.urlRedirect);
}

void AdInhouseController::OnCLoseAd(const NuvexAdsData& data) {
    OnAdCloseEvent(data);
}

bool AdInhouseController::IsNetworkEnabled() {
    return Service<Device>().IsNetworkReachable();
}

bool AdInhouseController::IsVideoRewardAdsReady() {
    // A creative of either orientation is enough to be ready.
    return IsNetworkEnabled() && (adsStore_.GetAdsData(NuvexAdsType::VideoAdPortrait) ||
                                  adsStore_.GetAdsData(NuvexAdsType::VideoAdLandscape));
}

bool AdInhouseController::IsInterstitialAdsReady() {
    return IsNetworkEnabled() &&
           (adsStore_.GetAdsData(NuvexAdsType::AdFullPortrait) || adsStore_.GetAdsData(NuvexAdsType::AdFullLandscape));
}

void AdInhouseController::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
    OnShowVideoAd([this, onUserEarnedReward, onAdClosed](const NuvexAdsData& data) {
        // The creative's own type picks the view, not the screen's present orientation, so the two
        // match even if the device is turned meanwhile.
        const Template& view =
            data.type == NuvexAdsType::VideoAdLandscape ? landscapeVideoAdsTemplate : verticalVideoAdsTemplate;
        if (view) NuvexVideoAds::Spawn(view, data, onUserEarnedReward, onAdClosed);
    });
}

void AdInhouseController::ShowInterstitial() {
    OnShowInterstitialAd([this](const NuvexAdsData& data) {
        // As with videos, the view follows the type of the creative.
        const Template& view = data.type == NuvexAdsType::AdFullLandscape ? landscapeInterstitialAdsTemplate
                                                                          : verticalInterstitialAdsTemplate;
        if (view) NuvexInterstitialAds::Spawn(view, data);
    });
}

}  // namespace corvessa
