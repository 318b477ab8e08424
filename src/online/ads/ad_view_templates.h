#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

class NuvexAdsIcon;
class NuvexInterstitialAds;
class NuvexVideoAds;
class VelmoraAdsIcon;
class VelmoraInterstitialAds;
class VelmoraVideoAds;
class VideoPlayer;

/// The shapes of an advert's view. A full-screen one follows its creative's orientation, not the screen's.
enum class AdLayout { PictureLandscape, PicturePortrait, VideoLandscape, VideoPortrait, Icon };

/// The widgets of one advert's view, for its component to hold. What a shape has not is empty.
struct AdWidgets {
    /// Where the view's component goes.
    Ref<Object> root;
    /// The creative: its picture, or the picture that its video plays into.
    Ref<Image> creative;
    Ref<VideoPlayer> videoPlayer;
    /// The creative itself, or the icon.
    Ref<Button> creativeButton;
    /// Hidden until the countdown has run.
    Ref<Object> closeBtn;
    Ref<Button> closeButton;
    /// A circle that empties clockwise, with the seconds left inside.
    Ref<Image> countDownCircle;
    Ref<Label> countDownText;
    /// Hidden until the countdown has run.
    Ref<Object> installBtn;
    Ref<Button> installButton;
    /// What the player sees of an icon.
    Ref<Object> iconBackground;
};

/// Builds an advert's view below `parent`: for a full-screen one, a canvas over the whole screen with a backdrop that
/// keeps the finger from everything behind it, the creative large in the middle, the countdown and the close button
/// in its top right corner, and for a video an install button under it; for an icon, a small square button. Each
/// carries a small "Ad" tag. Nothing in it follows game time.
AdWidgets BuildAdLayout(Object& parent, std::string name, AdLayout layout);

// The view templates, whose buttons call the views' `OnClickAds` and `OnClickClose`.

VelmoraInterstitialAds& BuildVelmoraInterstitialLandscape(Object& parent);
VelmoraInterstitialAds& BuildVelmoraInterstitialPortrait(Object& parent);
VelmoraVideoAds& BuildVelmoraVideoLandscape(Object& parent);
VelmoraVideoAds& BuildVelmoraVideoPortrait(Object& parent);
VelmoraAdsIcon& BuildVelmoraAdsIcon(Object& parent);

NuvexInterstitialAds& BuildNuvexInterstitialLandscape(Object& parent);
NuvexInterstitialAds& BuildNuvexInterstitialPortrait(Object& parent);
NuvexVideoAds& BuildNuvexVideoLandscape(Object& parent);
NuvexVideoAds& BuildNuvexVideoPortrait(Object& parent);
NuvexAdsIcon& BuildNuvexAdsIcon(Object& parent);

}  // namespace corvessa
