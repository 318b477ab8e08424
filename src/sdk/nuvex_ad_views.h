#pragma once

#include <functional>
#include <optional>

#include "engine/base/ref.h"
#include "engine/runtime/component.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/nuvex_ads.h"

namespace corvessa {

class VideoPlayer;

/// What an advert's countdown drives, and how.
struct AdCountdown {
    Ref<Object> closeBtn;
    /// Shown with the close button at the end, when there is one.
    Ref<Object> installBtn;
    Ref<Label> countDownText;
    /// Empties clockwise as the seconds go.
    Ref<Image> countDownCircle;
    float waitTime = 5;
    /// The seconds left as a number in its shortest form (10, 9.5), rather than whole.
    bool shortestText = false;
    /// Shows the circle, and hides the install button, as the count begins.
    bool resetsAtStart = true;
};

/// Counts `waitTime` down in whole seconds of real time, adding each to `*elapsed` (which starts at 0), then hides
/// the circle and shows the close and install buttons. It runs on while the game's time stands still.
Routine RunAdCountdown(AdCountdown countdown, float* elapsed);

/// A small advert in a screen for the backend's icon creative. It looks for one once, `delay` seconds of real time
/// after it starts, and stays hidden when there is none.
class NuvexAdsIcon final : public Component {
public:
    std::optional<NuvexAdsData> adsData;
    Ref<Image> adsImage;
    /// What the player sees of the icon.
    Ref<Object> iconBackground;
    /// The tap has been reported.
    bool shouldUpdateAdsStatus = false;
    int delay = 10;

    void OnClickAds();
    void OnFirstFrame() override;

private:
    Routine Appear();
};

/// A full-screen picture that can be closed once its countdown has run, in real time.
class NuvexInterstitialAds final : public Component {
public:
    /// A copy of the template at the scene's root, showing the creative.
    static NuvexInterstitialAds& Spawn(const Template& view, const NuvexAdsData& adsData);
    void Init(const NuvexAdsData& data) { adsData = data; }

    std::optional<NuvexAdsData> adsData;
    Ref<Image> adsImage;
    Ref<Object> closeBtn;
    Ref<Label> countDownText;
    Ref<Image> countDownCircle;
    bool shouldUpdateAdsStatus = false;
    float eslapseTime = 0;
    float waitTime = 5;

    void OnClickAds();
    void OnClickClose();
    void OnFirstFrame() override;
};

/// A rewarded video that can be closed once its countdown has run. Closing then gives the reward; closing earlier
/// only closes.
class NuvexVideoAds final : public Component {
public:
    using Action = std::function<void()>;

    static NuvexVideoAds& Spawn(const Template& view, const NuvexAdsData& element, Action onCloseAndReward,
                                Action onClose);
    void Init(const NuvexAdsData& element, Action closeAndReward, Action close);

    std::optional<NuvexAdsData> adsData;
    Ref<VideoPlayer> videoPlayer;
    Ref<Object> closeBtn, installBtn;
    Ref<Label> countDownText;
    Ref<Image> countDownCircle;
    bool shouldUpdateAdsStatus = false;
    Action onClose, onCloseAndReward;
    float eslapseTime = 0;
    float waitTime = 10;

    void OnClickAds();
    void OnClickClose();
    void OnFirstFrame() override;
};

}  // namespace corvessa
