/*
 * Puts downloaded cross-promotion creatives on screen as an icon, a full-screen picture or a
 * video, and turns taps into click reports. The icon picks its own creative whenever it is
 * enabled, while the two full-screen views are spawned with one and then run a countdown from
 * their first frame. All three share the same click path: a tap opens the link and sets
 * `shouldUpdateAdsStatus`, and the next resume of the app sends the report through
 * `VelmoraAdsController`. Only the icon reports its own show here.
 */
#include "online/ads/velmora_ad_views.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "core/config/level_data_controller.h"
#include "engine/base/log.h"
#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "engine/ui/picture_file.h"
#include "engine/ui/video_player.h"
#include "online/hosted/firebase_service_controller.h"
#include "sdk/nuvex_ad_views.h"

namespace corvessa {
namespace {

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const Ref<Image>& image, bool active) {
    if (image) image->object().SetActive(active);
}

// `element.id` holds the campaign's id, which `GetAdsElementWithType` copies in, so the report
// counts for the campaign. Without a controller the report is dropped.
void Report(const AdsElement& element, AdsCampaignStatus::Act act) {
    if (const Ref<VelmoraAdsController> source = VelmoraAdsController::Find()) {
        source->UpdateAdsCampaign(element.id, act, element.TypeNumber());
    }
}

/// Opens the campaign's link, and marks the click for the app's return.
void Open(const std::optional<AdsElement>& element, bool& shouldUpdateAdsStatus) {
    if (!element) return;
    // Set before the link opens, so the mark is already there when the app is sent to the
    // background and comes back.
    shouldUpdateAdsStatus = true;
    Service<Device>().OpenLink(element->targetUrl);
}

/// At the app's return, the click that a tap left waiting.
void ReportWaitingClick(bool paused, const std::optional<AdsElement>& element, bool& shouldUpdateAdsStatus) {
    // The call for going into the background leaves the mark alone. The resume clears it before
    // reporting, so several taps before one return give a single click.
    if (paused || !shouldUpdateAdsStatus) return;
    shouldUpdateAdsStatus = false;
    if (element) Report(*element, AdsCampaignStatus::Clicked);
}

// The whole text must be a number: "10" passes, while "", "10a" and " 10" fail. A number too large
// for an int fails too.
bool ParseDecimal(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

/// A hotel and a level, as "<hotel>_<level>" names them: where adverts begin.
struct Gate {
    int chapter = 0, level = 0;
};

/// "<hotel>_<level>", both decimal.
std::optional<Gate> ParseGate(std::string_view text) {
    // Cuts at the first underscore: "1_10" gives chapter 1 and level 10, while "1_2_3" is refused
    // because "2_3" is not a number.
    const auto cut = text.find('_');
    Gate gate;
    if (cut == std::string_view::npos || !ParseDecimal(text.substr(0, cut), gate.chapter) ||
        !ParseDecimal(text.substr(cut + 1), gate.level)) {
        return std::nullopt;
    }
    return gate;
}

}  // namespace

// The icon

bool VelmoraAdsIcon::IsUnlocked(const LevelData& latest, std::string_view unlock) {
    std::optional<Gate> gate = ParseGate(unlock);
    if (!gate) {
        Log::Warning("\"inhouse_unlock\" is {:?}, not <hotel>_<level>: the cross-promotion icon opens at {}", unlock,
                     DEFAULT_UNLOCK);
        // The default parses to a gate, so the dereferences below need no further check.
        gate = ParseGate(DEFAULT_UNLOCK);
    }
    // The chapter counts before the level. With the gate 1_10, level 9 of chapter 1 is still
    // locked, level 10 of chapter 1 is open, and so is level 1 of chapter 2.
    return latest.chapter > gate->chapter || (latest.chapter == gate->chapter && latest.id >= gate->level);
}

void VelmoraAdsIcon::OnEnable() {
    const Ref<VelmoraAdsController> source = VelmoraAdsController::Find();
    const std::vector<AdsElement> icons =
        source ? source->GetAdsElementWithType(VelmoraAdsType::ICON) : std::vector<AdsElement>();
    if (icons.empty() || !Service<Device>().IsNetworkReachable()) return Hide();
    adsData = icons[std::size_t(Random().Int(0, int(icons.size())))];

    const Ref<FirebaseServiceController> configuration = FirebaseServiceController::Find();
    const std::string unlock = configuration ? configuration->GetAdsInhouseUnlockData() : std::string(DEFAULT_UNLOCK);
    const Ref<LevelDataController> levels = LevelDataController::Find();
    const LevelData* latest = levels ? levels->GetLatestLevel() : nullptr;
    if (!latest || !IsUnlocked(*latest, unlock)) return Hide();

    // A file that is no picture shows nothing, so it is not reported as shown.
    if (!adsData->IsAdsAvaiable() || !adsImage || !ShowPictureFile(*adsImage, adsData->GetAdsPath())) return Hide();
    // Without a background this does nothing, and the icon shows through its own object.
    SetActive(iconBackground, true);
    Report(*adsData, AdsCampaignStatus::Shown);
}

void VelmoraAdsIcon::Hide() {
    // With a background only that part is switched off and this component's object is left as it
    // is; without one the whole object goes.
    if (iconBackground) {
        iconBackground->SetActive(false);
    } else {
        object().SetActive(false);
    }
}

void VelmoraAdsIcon::OnClickAds() {
    Open(adsData, shouldUpdateAdsStatus);
}

void VelmoraAdsIcon::OnAppPause(bool paused) {
    ReportWaitingClick(paused, adsData, shouldUpdateAdsStatus);
}

// The full-screen picture

VelmoraInterstitialAds& VelmoraInterstitialAds::Spawn(const Template& view, const AdsElement& element) {
    auto& copy = Instantiate(view).Need<VelmoraInterstitialAds>();
    // Has to happen before the first frame, because `OnFirstFrame` reads `adsData` once and shows
    // no picture without it.
    copy.Init(element);
    return copy;
}

void VelmoraInterstitialAds::OnFirstFrame() {
    if (adsData && adsImage) {
        const bool shown = adsData->IsAdsAvaiable() && ShowPictureFile(*adsImage, adsData->GetAdsPath());
        SetActive(adsImage, shown);
    }
    // Started even when the picture could not be shown, so the countdown does not depend on the
    // creative. It is given the address of `eslapseTime`, which therefore has to stay in place
    // while the routine runs.
    Start(RunAdCountdown({.closeBtn = closeBtn,
                          .countDownText = countDownText,
                          .countDownCircle = countDownCircle,
                          .waitTime = waitTime},
                         &eslapseTime));
}

void VelmoraInterstitialAds::OnClickAds() {
    Open(adsData, shouldUpdateAdsStatus);
}

void VelmoraInterstitialAds::OnClickClose() {
    // A second tap while the view is already being removed does nothing.
    if (!object().Doomed()) Destroy(object());
}

void VelmoraInterstitialAds::OnAppPause(bool paused) {
    ReportWaitingClick(paused, adsData, shouldUpdateAdsStatus);
}

// The video

VelmoraVideoAds& VelmoraVideoAds::Spawn(const Template& view, const AdsElement& element, Action onCloseAndReward,
                                        Action onClose) {
    auto& copy = Instantiate(view).Need<VelmoraVideoAds>();
    copy.Init(element, std::move(onCloseAndReward), std::move(onClose));
    return copy;
}

void VelmoraVideoAds::Init(const AdsElement& element, Action closeAndReward, Action close) {
    adsData = element;
    onCloseAndReward = std::move(closeAndReward);
    onClose = std::move(close);
}

void VelmoraVideoAds::OnFirstFrame() {
    if (adsData && adsData->IsAdsAvaiable() && videoPlayer) videoPlayer->Play(adsData->GetAdsPath());
    // Ten seconds, whatever the template says.
    waitTime = WAIT_SECONDS;
    // Comes after `waitTime` is overwritten, so the countdown and the reward test in
    // `OnClickClose` work with the same length.
    Start(RunAdCountdown({.closeBtn = closeBtn,
                          .installBtn = installBtn,
                          .countDownText = countDownText,
                          .countDownCircle = countDownCircle,
                          .waitTime = waitTime,
                          .shortestText = true},
                         &eslapseTime));
}

void VelmoraVideoAds::OnClickAds() {
    Open(adsData, shouldUpdateAdsStatus);
}

void VelmoraVideoAds::OnClickClose() {
    // Keeps a second tap from running the callbacks, and so from giving the reward, twice.
    if (object().Doomed()) return;
    // The callbacks may open another view or change scene, so they run after this view is on its way out.
    const bool rewarded = eslapseTime > waitTime - 1;
    // Local copies, so the calls below do not depend on the members of a view that is being
    // destroyed.
    const Action reward = onCloseAndReward, close = onClose;
    Destroy(object());
    // With a `waitTime` of 10 the count has to be above 9: closing at 10 gives the reward, closing
    // at 9 does not. The close callback follows in both cases.
    if (rewarded && reward) reward();
    if (close) close();
}

void VelmoraVideoAds::OnAppPause(bool paused) {
    ReportWaitingClick(paused, adsData, shouldUpdateAdsStatus);
}

}  // namespace corvessa
