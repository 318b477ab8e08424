/*
 * Runs the in-house advert views: an icon that looks up its creative after a delay, and a
 * full-screen picture and video that share one countdown routine. Spawn copies a template and
 * fills in the creative, and the first frame then starts the countdown, which keeps the close
 * button hidden until it ends. The countdown writes into the view's own eslapseTime, which the
 * video reads on closing to decide between reward and plain close. The shouldUpdateAdsStatus flag
 * limits each view to one click report.
 */
#include "sdk/nuvex_ad_views.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "engine/ui/picture_file.h"
#include "engine/ui/video_player.h"
#include "sdk/ad_inhouse_controller.h"

namespace corvessa {
namespace {

void SetActive(const Ref<Object>& object, bool active) {
    // Templates may leave parts out, so an unset object is passed over.
    if (object) object->SetActive(active);
}

void ReportClick(const NuvexAdsData& data) {
    NuvexAds::ActionAds(ActionAdsData::Click, data.type, data.id);
}

/// Whole seconds left, as the picture's countdown shows them.
std::string WholeSeconds(float left) {
    // Rounds down, so 1.5 seconds left reads "1" and 0.5 reads "0".
    return fmt::format("{}", int(std::floor(left)));
}

}  // namespace

// The settings are taken by value because the routine goes on after the caller's temporary is
// gone. `elapsed` is only pointed to, so its owner must outlive the count.
Routine RunAdCountdown(AdCountdown countdown, float* elapsed) {
    *elapsed = 0;
    SetActive(countdown.closeBtn, false);
    if (countdown.resetsAtStart) {
        SetActive(countdown.installBtn, false);
        if (countdown.countDownCircle) countdown.countDownCircle->object().SetActive(true);
    }
    const float wait = countdown.waitTime;
    // Counts steps rather than reading a clock. A wait of 5 shows 5, 4, 3, 2, 1 with the circle at
    // 1, 0.8, 0.6, 0.4, 0.2, and leaves `*elapsed` at 5. A wait of 2.5 takes three steps and
    // leaves 3. With a wait of zero or less the loop is skipped, which also keeps the division
    // below from meeting a zero.
    while (*elapsed < wait) {
        const float left = wait - *elapsed;
        if (countdown.countDownText) {
            countdown.countDownText->SetText(countdown.shortestText ? fmt::format("{}", left) : WholeSeconds(left));
        }
        if (countdown.countDownCircle) countdown.countDownCircle->fillAmount = 1 - *elapsed / wait;
        co_await RealSeconds{1};
        *elapsed += 1;
    }
    if (countdown.countDownCircle) countdown.countDownCircle->object().SetActive(false);
    SetActive(countdown.closeBtn, true);
    SetActive(countdown.installBtn, true);
}

// The icon

void NuvexAdsIcon::OnFirstFrame() {
    Start(Appear());
}

Routine NuvexAdsIcon::Appear() {
    // Hidden before the wait, so the player never sees an icon without its picture during the
    // delay.
    SetActive(iconBackground, false);
    co_await RealSeconds{double(delay)};
    const Ref<AdInhouseController> source = AdInhouseController::Instance();
    // Looked up after the wait, so a creative downloaded during the delay is still found. One that
    // comes later is not, as this runs once.
    std::optional<NuvexAdsData> found = source ? source->GetAdsData(NuvexAdsType::Icon) : std::nullopt;
    if (!found) {
        SetActive(iconBackground, false);
        co_return;
    }
    adsData = found;
    const Ref<NuvexAdsIcon> self = this;
    source->ShowAd(NuvexAdsType::Icon, [self](const NuvexAdsData& data) {
        if (!self) return;
        // The background appears only if the file is still on disk, there is an image to draw on
        // and the picture loads.
        const bool shown =
            data.IsAdsAvaiable() && self->adsImage && ShowPictureFile(*self->adsImage, data.GetAdsPath());
        SetActive(self->iconBackground, shown);
    });
}

void NuvexAdsIcon::OnClickAds() {
    if (!shouldUpdateAdsStatus) {
        // Returns before the flag is set, so a tap with no creative does not use up the one
        // report. Later taps skip the report and just open the link.
        if (!adsData) return;
        shouldUpdateAdsStatus = true;
        ReportClick(*adsData);
    }
    if (adsData) Service<Device>().OpenLink(adsData->urlRedirect);
}

// The full-screen picture

NuvexInterstitialAds& NuvexInterstitialAds::Spawn(const Template& view, const NuvexAdsData& adsData) {
    auto& copy = Instantiate(view).Need<NuvexInterstitialAds>();
    copy.adsData = adsData;
    return copy;
}

void NuvexInterstitialAds::OnFirstFrame() {
    if (adsData && adsImage) {
        const bool shown = adsData->IsAdsAvaiable() && ShowPictureFile(*adsImage, adsData->GetAdsPath());
        // A picture that fails to load hides only the image's object; the countdown still starts,
        // so the close button still comes.
        adsImage->object().SetActive(shown);
    }
    Start(RunAdCountdown({.closeBtn = closeBtn,
                          .countDownText = countDownText,
                          .countDownCircle = countDownCircle,
                          .waitTime = waitTime},
                         &eslapseTime));
}

void NuvexInterstitialAds::OnClickAds() {
    if (!adsData) return;
    if (!shouldUpdateAdsStatus) {
        shouldUpdateAdsStatus = true;
        ReportClick(*adsData);
    }
    if (const Ref<AdInhouseController> source = AdInhouseController::Instance()) source->OnClickAd(*adsData);
}

void NuvexInterstitialAds::OnClickClose() {
    // A second tap while the view is already being destroyed does nothing, so the controller hears
    // of one close.
    if (object().Doomed()) return;
    const Ref<AdInhouseController> source = AdInhouseController::Instance();
    if (source && adsData) source->OnCLoseAd(*adsData);
    Destroy(object());
}

// The video

NuvexVideoAds& NuvexVideoAds::Spawn(const Template& view, const NuvexAdsData& element, Action onCloseAndReward,
                                    Action onClose) {
    auto& copy = Instantiate(view).Need<NuvexVideoAds>();
    copy.Init(element, std::move(onCloseAndReward), std::move(onClose));
    return copy;
}

void NuvexVideoAds::Init(const NuvexAdsData& element, Action closeAndReward, Action close) {
    adsData = element;
    onCloseAndReward = std::move(closeAndReward);
    onClose = std::move(close);
}

void NuvexVideoAds::OnFirstFrame() {
    // The countdown below starts whether or not the video could be played, and the reward depends
    // on its seconds alone.
    if (adsData && adsData->IsAdsAvaiable() && videoPlayer) videoPlayer->Play(adsData->GetAdsPath());
    // The video's count leaves the circle as the template has it, and ends with the install button.
    Start(RunAdCountdown({.closeBtn = closeBtn,
                          .installBtn = installBtn,
                          .countDownText = countDownText,
                          .countDownCircle = countDownCircle,
                          .waitTime = waitTime,
                          .shortestText = true,
                          .resetsAtStart = false},
                         &eslapseTime));
}

void NuvexVideoAds::OnClickAds() {
    if (!adsData) return;
    if (!shouldUpdateAdsStatus) {
        shouldUpdateAdsStatus = true;
        ReportClick(*adsData);
    }
    if (const Ref<AdInhouseController> source = AdInhouseController::Instance()) source->OnClickAd(*adsData);
}

void NuvexVideoAds::OnClickClose() {
    if (object().Doomed()) return;
    // The callbacks may open another view or change scene, so they run after this view is on its way out.
    const bool rewarded = eslapseTime > waitTime - 1;
    // Copied out before Destroy, so that nothing after it reads this view's members.
    const Action reward = onCloseAndReward, close = onClose;
    const std::optional<NuvexAdsData> data = adsData;
    Destroy(object());
    const Ref<AdInhouseController> source = AdInhouseController::Instance();
    if (source && data) source->OnCLoseAd(*data);
    // With a wait of 10 the count must be above 9: closing at 9 runs the close callback, closing
    // at 10 the reward. Only one of the two is considered, so a rewarded close without a reward
    // callback runs neither.
    if (rewarded) {
        if (reward) reward();
    } else if (close) {
        close();
    }
}

}  // namespace corvessa
