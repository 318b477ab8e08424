#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/runtime/component.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/ads/velmora_ads_controller.h"

namespace corvessa {

struct LevelData;
class VideoPlayer;

/// A small cross-promotion advert in a screen. Each time it is shown it takes a random downloaded icon and reports
/// the show; it stays hidden offline, without an icon, and until the player has reached the level that the remote
/// value "inhouse_unlock" names ("<hotel>_<level>", "1_10" by default).
class VelmoraAdsIcon final : public Component {
public:
    /// The default gate, which also stands in for a remote value of another form.
    static constexpr std::string_view DEFAULT_UNLOCK = "1_10";

    std::optional<AdsElement> adsData;
    Ref<Image> adsImage;
    /// What the player sees of the icon; its own object when none is given.
    Ref<Object> iconBackground;
    /// A tap waits for the app's return to be reported.
    bool shouldUpdateAdsStatus = false;

    /// Whether a player whose next level is `latest` has reached the gate `unlock`.
    static bool IsUnlocked(const LevelData& latest, std::string_view unlock);

    /// Opens the campaign's link. The click is reported when the app comes back.
    void OnClickAds();
    void OnEnable() override;
    void OnAppPause(bool paused) override;

private:
    void Hide();
};

/// A full-screen cross-promotion picture that can be closed once its countdown has run, in real time.
class VelmoraInterstitialAds final : public Component {
public:
    /// A copy of the template at the scene's root, showing the creative.
    static VelmoraInterstitialAds& Spawn(const Template& view, const AdsElement& element);
    void Init(const AdsElement& element) { adsData = element; }

    std::optional<AdsElement> adsData;
    Ref<Image> adsImage;
    Ref<Object> closeBtn;
    Ref<Label> countDownText;
    Ref<Image> countDownCircle;
    bool shouldUpdateAdsStatus = false;
    /// Whole seconds counted.
    float eslapseTime = 0;
    float waitTime = 3;

    void OnClickAds();
    /// Removes the view; nothing is reported or called.
    void OnClickClose();
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
};

/// A rewarded cross-promotion video that can be closed once its ten-second countdown has run, in real time. Closing
/// it then gives the reward and then the close; closing it earlier only the close.
class VelmoraVideoAds final : public Component {
public:
    using Action = std::function<void()>;

    /// The countdown is always this long, whatever the template says.
    static constexpr float WAIT_SECONDS = 10;

    static VelmoraVideoAds& Spawn(const Template& view, const AdsElement& element, Action onCloseAndReward,
                                  Action onClose);
    void Init(const AdsElement& element, Action closeAndReward, Action close);

    std::optional<AdsElement> adsData;
    Ref<VideoPlayer> videoPlayer;
    Ref<Object> closeBtn, installBtn;
    Ref<Label> countDownText;
    Ref<Image> countDownCircle;
    bool shouldUpdateAdsStatus = false;
    Action onClose, onCloseAndReward;
    float eslapseTime = 0;
    float waitTime = WAIT_SECONDS;

    void OnClickAds();
    void OnClickClose();
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
};

}  // namespace corvessa
