/*
 * Keeps one creative for each kind and makes the calls to the ads host. Slots are filled without
 * looking at the disk; the check comes at each lookup, so a creative whose file has vanished reads
 * as absent. The calls go through the shared core and report through callbacks. Without a core
 * nothing is sent, and only GetAdSource tells its caller so.
 */
#include "sdk/nuvex_ads.h"

#include <charconv>
#include <filesystem>

#include "engine/base/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/services/download.h"
#include "engine/storage/data_folder.h"
#include "sdk/nuvex_core.h"
#include "sdk/nuvex_domain.h"

namespace corvessa {
namespace {

bool FileExists(const std::string& path) {
    // This overload reports errors through the code instead of throwing, so a file that cannot be
    // examined counts as missing. A directory does not count as a file.
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

std::optional<NuvexAdsData> Usable(const std::optional<NuvexAdsData>& slot) {
    if (slot && slot->IsAdsAvaiable()) return slot;
    return std::nullopt;
}

}  // namespace

std::string_view Name(NuvexAdsType type) {
    // The order must match the numbers of NuvexAdsType. The empty first entry is there because the
    // kinds start at 1.
    static constexpr std::string_view NAMES[] = {
        "", "Icon", "Banner", "Square", "AdFullPortrait", "AdFullLandscape", "VideoAdPortrait", "VideoAdLandscape"};
    // A negative number turns into a huge unsigned one, so the single upper bound below rejects it
    // too.
    const auto index = std::size_t(type);
    return index < std::size(NAMES) ? NAMES[index] : "";
}

std::string NuvexCreativeFolder() {
    return Runtime::Current().dataFolder().path().string() + "/adinhouse";
}

bool AdsItem::IsAdsAvaiable() const {
    // A name such as "a/b.png" is looked up as "b.png" in the creative folder, the same shortening
    // that UpdateAdsData applies when it builds a path.
    const std::string file = LastPathComponent(name);
    return !file.empty() && FileExists(NuvexCreativeFolder() + "/" + file);
}

bool NuvexAdsData::IsAdsAvaiable() const {
    return FileExists(filePath);
}

// Gives null for a number that is no kind. That can happen, because UpdateAdsData casts the
// backend's number without checking it.
std::optional<NuvexAdsData>* NuvexAdsStore::Slot(NuvexAdsType type) {
    switch (type) {
        case NuvexAdsType::Icon: return &icon;
        case NuvexAdsType::Banner: return &banner;
        case NuvexAdsType::Square: return &square;
        case NuvexAdsType::AdFullPortrait: return &adFullPortrait;
        case NuvexAdsType::AdFullLandscape: return &adFullLandscape;
        case NuvexAdsType::VideoAdPortrait: return &videoPortrait;
        case NuvexAdsType::VideoAdLandscape: return &videoLandscape;
    }
    return nullptr;
}

std::optional<NuvexAdsData> NuvexAdsStore::GetAdsData(NuvexAdsType type) const {
    // Slot only picks an address, and the result is just read here, so casting const away changes
    // nothing in the store.
    const auto* slot = const_cast<NuvexAdsStore*>(this)->Slot(type);
    return slot ? Usable(*slot) : std::nullopt;
}

// A later item of the same kind replaces the earlier one: of two icons in a campaign, the last is
// kept. A skipped item leaves the slot's old creative in place.
void NuvexAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& ads, const std::string& adsFolder) {
    std::optional<NuvexAdsData>* slot = Slot(NuvexAdsType(ads.type));
    const std::string file = LastPathComponent(ads.name);
    if (!slot) return;
    // Without a file name the path would point at the folder itself.
    if (file.empty()) {
        Log::Warning("Skipped a creative without a usable file name: \"{}\"", ads.name);
        return;
    }
    *slot = NuvexAdsData{.id = campaign.id,
                         .type = NuvexAdsType(ads.type),
                         .fileName = ads.name,
                         .urlRedirect = ads.installLink,
                         .filePath = adsFolder + "/" + file};
}

std::optional<NuvexAdsData> NuvexAdsStore::GetInterstitialAd(ScreenOrientation orientation) const {
    if (orientation == ScreenOrientation::Portrait) return Usable(adFullPortrait);
    if (orientation == ScreenOrientation::LandscapeLeft) return Usable(adFullLandscape);
    return std::nullopt;
}

std::optional<NuvexAdsData> NuvexAdsStore::GetVideoAd(ScreenOrientation orientation) const {
    if (orientation == ScreenOrientation::Portrait) return Usable(videoPortrait);
    if (orientation == ScreenOrientation::LandscapeLeft) return Usable(videoLandscape);
    return std::nullopt;
}

std::string NuvexAds::RequestAdsUrl() {
    return DomainHelper::Current().domainAds + "/api/ads/request";
}

std::string NuvexAds::ActionAdUrl() {
    return DomainHelper::Current().domainAds + "/api/ads/interact";
}

std::string NuvexAds::GetAdSourceUrl() {
    return DomainHelper::Current().domainAds + "/api/ads/getAdSource";
}

void NuvexAds::RequestAdsCampaign(std::function<void(std::optional<Campaign>)> onComplete,
                                  ErrorCallback errorCallback) {
    const Ref<NuvexCoreBase> core = NuvexCoreBase::GetInstance();
    // Neither callback runs in this case, so a caller must not wait for one.
    if (!core) return;
    core->SendRequest<std::optional<Campaign>>(RequestInfo(RequestAdsUrl(), "GET"), std::move(onComplete),
                                               std::move(errorCallback), true);
}

void NuvexAds::ActionAds(ActionAdsData::AdsActionType act, NuvexAdsType type, const std::string& campId,
                         std::function<void()> onComplete, ErrorCallback errorCallback) {
    const Ref<NuvexCoreBase> core = NuvexCoreBase::GetInstance();
    if (!core) return;
    RequestInfo request(ActionAdUrl(), "POST");
    // The report has to be put into the request before the request is moved into SendRequest.
    core->GetRequestResolver().Resolve(request, ActionAdsData{.campId = campId, .act = act, .type = int(type)});
    std::function<void(std::string)> done;
    // Wrapped only when set: a wrapper around an empty function would throw when called, while an
    // empty `done` can be recognised as such.
    if (onComplete) done = [onComplete = std::move(onComplete)](const std::string&) { onComplete(); };
    core->SendRequest<std::string>(std::move(request), std::move(done), std::move(errorCallback), true);
}

AdSourceType NuvexAds::ParseAdSource(std::string_view body) {
    body = Trim(body);
    // from_chars does not accept a leading plus, so one is dropped: "+1" reads as 1.
    if (body.starts_with('+')) body.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // The whole body must be a number that fits an int. "1x", an empty body and "99999999999" all
    // give OutHouse.
    if (body.empty() || error != std::errc() || end != body.data() + body.size()) return AdSourceType::OutHouse;
    // "0" gives InHouse. "7" is passed on as it is, so callers must cope with values that have no
    // enumerator; the ad manager treats them like OutHouse.
    return AdSourceType(value);
}

void NuvexAds::GetAdSource(NuvexAdsType type, const std::function<void(AdSourceType)>& onComplete,
                           const std::function<void()>& onNoAnswer) {
    const Ref<NuvexCoreBase> core = NuvexCoreBase::GetInstance();
    if (!core) {
        if (onNoAnswer) onNoAnswer();
        return;
    }
    RequestInfo request(GetAdSourceUrl() + "?type=" + std::to_string(int(type)), "GET");
    request.SetTimeout(1);
    // Shared by the three callbacks below, so the last can tell whether an answer was given. It
    // lives on the heap because the callbacks may run after this function returns.
    auto answered = std::make_shared<bool>(false);
    core->SendRequest<std::string>(
        std::move(request),
        [onComplete, answered](const std::string& body) {
            *answered = true;
            if (onComplete) onComplete(ParseAdSource(body));
        },
        [onComplete, answered](std::int64_t, const std::string&) {
            *answered = true;
            // A failure counts as an answer, so the show can go on with the outside sources.
            if (onComplete) onComplete(AdSourceType::OutHouse);
        },
        true,
        [onNoAnswer, answered] {
            // Held back once either handler above has run, so the caller does not get both an
            // answer and a no-answer.
            if (!*answered && onNoAnswer) onNoAnswer();
        });
}

}  // namespace corvessa
