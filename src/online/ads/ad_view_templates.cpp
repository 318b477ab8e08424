/*
 * Builds the widget trees of adverts and wires them to two families of view components. A public
 * builder picks a component and a layout; FullScreenView or IconView calls BuildAdLayout, which
 * makes the root and has FullScreen or Icon fill it and note the widgets in an AdWidgets. The
 * template then adds the component to that root, copies over the references the component has
 * fields for and connects the buttons to its click handlers.
 */
#include "online/ads/ad_view_templates.h"

#include "engine/ui/video_player.h"
#include "online/ads/velmora_ad_views.h"
#include "sdk/nuvex_ad_views.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// Darker than a dialog's dimmer: nothing behind an advert is in play.
constexpr Color BACKDROP = Color::Hex(0x24122b, 0.95f);
constexpr float MARGIN = 28;
/// A portrait creative's frame, 9:16, as tall as the screen allows.
constexpr Vec2 PORTRAIT_FRAME{378, 672};
constexpr float COUNTDOWN_SIZE = 80, CLOSE_SIZE = 64, ICON_SIZE = 112;
/// The countdown and the close button sit this far into the frame's top right corner.
constexpr Vec2 CORNER{-48, -48};

bool IsVideo(AdLayout layout) {
    return layout == AdLayout::VideoLandscape || layout == AdLayout::VideoPortrait;
}

bool IsPortrait(AdLayout layout) {
    return layout == AdLayout::PicturePortrait || layout == AdLayout::VideoPortrait;
}

/// The plain mark that tells a player that this is an advert.
void AdTag(Object& parent, Vec2 anchor, Vec2 offset, float height) {
    Image& tag = kit::Picture(parent, "AdTag", "ui/white");
    tag.color = theme::CREAM.WithAlpha(0.9f);
    Box::Of(tag).Sized(height * 1.8f, height).CenteredOn(anchor, offset);
    // At a height of 26 the tag is 46.8 wide and its text 18.2 high, with a minimum of about 12.7
    // that leaves some room for a longer translation.
    TextStyle style = theme::HEADING.Sized(height * 0.7f);
    style.minSize = style.size * 0.7f;
    Box::Of(kit::Text(tag, "Label", Tr("ads_tag"), style)).Fill();
}

/// A gold ring that empties clockwise round a plum face with the seconds left.
void CountDown(Object& frame, AdWidgets& widgets) {
    Image& ring = kit::Picture(frame, "CountDown", "ui/ring");
    ring.color = theme::GOLD;
    ring.fill = Image::Fill::Radial;
    // The centre lies 48 in from both edges, so a ring of 80 keeps 8 clear of the frame's top and
    // right.
    Box::Of(ring).Sized(COUNTDOWN_SIZE, COUNTDOWN_SIZE).CenteredOn(Anchor::TOP_RIGHT, CORNER);
    // Inside the ring's stroke, so that the empty part of the ring shows nothing.
    Image& face = kit::Picture(ring, "Face", "ui/disc");
    face.color = theme::PLUM.WithAlpha(0.85f);
    Box::Of(face).Sized(COUNTDOWN_SIZE * 0.68f, COUNTDOWN_SIZE * 0.68f);
    Label& number = kit::Text(ring, "Number", "", theme::ON_COLOR.Sized(30));
    Box::Of(number).Fill();
    widgets.countDownCircle = ring;
    widgets.countDownText = number;
}

// Fills the root for every layout but the icon. Widgets that a picture layout lacks, the video
// player and the install button, stay empty in `widgets`, and whoever reads them has to allow for
// that.
void FullScreen(Object& root, AdLayout layout, AdWidgets& widgets) {
    kit::Blocker(root, "Dimmer").Add<Image>(FindSprite("ui/white")).color = BACKDROP;

    Object& frame = root.AddChild("Frame");
    if (IsPortrait(layout)) {
        Box::Of(frame).Sized(PORTRAIT_FRAME.x, PORTRAIT_FRAME.y);
    } else {
        // A landscape frame has no fixed size: it stretches with the screen and leaves 28 free at
        // each side.
        Box::Of(frame).Fill(MARGIN);
    }

    Object& creative = frame.AddChild("Creative");
    Box::Of(creative).Fill();
    Image& picture = creative.Add<Image>();
    // The image covers the whole frame, but a creative of other proportions is shown undistorted
    // inside it.
    picture.keepsAspect = true;
    widgets.creative = picture;
    // On the same object as the picture and the button, so picture, video and click area share one
    // box.
    if (IsVideo(layout)) widgets.videoPlayer = creative.Add<VideoPlayer>();
    widgets.creativeButton = creative.Add<Button>();

    // Below the creative, clear of the mark that every creative carries in its top corner.
    AdTag(frame, Anchor::BOTTOM_LEFT, {40, 30}, 26);
    CountDown(frame, widgets);

    Button& close = kit::IconButton(frame, "Close", kit::Danger, "ui/icon_close", CLOSE_SIZE);
    Box::Of(close).CenteredOn(Anchor::TOP_RIGHT, CORNER);
    // It shares the countdown's corner, so only one of the two should be visible at a time. The
    // view gets both the object, to show or hide, and the button, for its click.
    close.object().SetActive(false);
    widgets.closeButton = close;
    widgets.closeBtn = close.object();

    if (IsVideo(layout)) {
        // Only videos get this button. It starts hidden like the close button, and its click leads
        // to the same OnClickAds as a click on the creative.
        Button& install = kit::Button(frame, "Install", kit::Primary, Tr("ads_install"));
        Box::Of(install).CenteredOn(Anchor::BOTTOM, {0, 70});
        install.object().SetActive(false);
        widgets.installButton = install;
        widgets.installBtn = install.object();
    }
}

void Icon(Object& root, AdWidgets& widgets) {
    Box::Of(root).Sized(ICON_SIZE, ICON_SIZE);
    Button& look = kit::BlankButton(root, "Look", kit::Secondary, {ICON_SIZE, ICON_SIZE});
    Image& picture = look.object().AddChild("Creative").Add<Image>();
    picture.keepsAspect = true;
    // Leaves a rim of 10 of the button visible all round: a picture of 92 in a tile of 112.
    Box::Of(picture).Fill(10);
    AdTag(look, Anchor::BOTTOM_LEFT, {28, 20}, 20);
    widgets.creative = picture;
    widgets.creativeButton = look;
    // The child rather than the root, so that the look can be hidden apart from the object that
    // carries the component.
    widgets.iconBackground = look.object();
}

// Serves picture and video views alike by testing at compile time which optional fields a View
// has. If one of these fields is renamed in a view, the code still compiles and the field is left
// unset. The close button, both countdown fields and the two click handlers are required of every
// View.
template <class View>
View& FullScreenView(Object& parent, std::string name, AdLayout layout) {
    const AdWidgets widgets = BuildAdLayout(parent, std::move(name), layout);
    auto& view = widgets.root->Add<View>();
    if constexpr (requires { view.adsImage; }) view.adsImage = widgets.creative;
    if constexpr (requires { view.videoPlayer; }) view.videoPlayer = widgets.videoPlayer;
    // A View with installBtn must be built with a video layout: only that fills installButton,
    // which is dereferenced here.
    if constexpr (requires { view.installBtn; }) {
        view.installBtn = widgets.installBtn;
        widgets.installButton->onClick.Add(view, &View::OnClickAds);
    }
    view.closeBtn = widgets.closeBtn;
    view.countDownText = widgets.countDownText;
    view.countDownCircle = widgets.countDownCircle;
    widgets.creativeButton->onClick.Add(view, &View::OnClickAds);
    widgets.closeButton->onClick.Add(view, &View::OnClickClose);
    return view;
}

template <class View>
View& IconView(Object& parent, std::string name) {
    const AdWidgets widgets = BuildAdLayout(parent, std::move(name), AdLayout::Icon);
    auto& icon = widgets.root->Add<View>();
    icon.adsImage = widgets.creative;
    icon.iconBackground = widgets.iconBackground;
    widgets.creativeButton->onClick.Add(icon, &View::OnClickAds);
    return icon;
}

}  // namespace

AdWidgets BuildAdLayout(Object& parent, std::string name, AdLayout layout) {
    AdWidgets widgets;
    // An icon becomes a plain child of the parent, while every other layout gets a screen of its
    // own.
    if (layout == AdLayout::Icon) {
        Object& root = parent.AddChild(std::move(name));
        widgets.root = root;
        Icon(root, widgets);
    } else {
        Object& root = kit::Screen(parent, std::move(name), theme::ADVERT);
        widgets.root = root;
        FullScreen(root, layout, widgets);
    }
    return widgets;
}

// The landscape and portrait versions give their objects the same name, so a search by name cannot
// tell them apart.
VelmoraInterstitialAds& BuildVelmoraInterstitialLandscape(Object& parent) {
    return FullScreenView<VelmoraInterstitialAds>(parent, "VelmoraInterstitialAds", AdLayout::PictureLandscape);
}

VelmoraInterstitialAds& BuildVelmoraInterstitialPortrait(Object& parent) {
    return FullScreenView<VelmoraInterstitialAds>(parent, "VelmoraInterstitialAds", AdLayout::PicturePortrait);
}

VelmoraVideoAds& BuildVelmoraVideoLandscape(Object& parent) {
    return FullScreenView<VelmoraVideoAds>(parent, "VelmoraVideoAds", AdLayout::VideoLandscape);
}

VelmoraVideoAds& BuildVelmoraVideoPortrait(Object& parent) {
    return FullScreenView<VelmoraVideoAds>(parent, "VelmoraVideoAds", AdLayout::VideoPortrait);
}

VelmoraAdsIcon& BuildVelmoraAdsIcon(Object& parent) {
    return IconView<VelmoraAdsIcon>(parent, "VelmoraAdsIcon");
}

NuvexInterstitialAds& BuildNuvexInterstitialLandscape(Object& parent) {
    return FullScreenView<NuvexInterstitialAds>(parent, "NuvexInterstitialAds", AdLayout::PictureLandscape);
}

NuvexInterstitialAds& BuildNuvexInterstitialPortrait(Object& parent) {
    return FullScreenView<NuvexInterstitialAds>(parent, "NuvexInterstitialAds", AdLayout::PicturePortrait);
}

NuvexVideoAds& BuildNuvexVideoLandscape(Object& parent) {
    return FullScreenView<NuvexVideoAds>(parent, "NuvexVideoAds", AdLayout::VideoLandscape);
}

NuvexVideoAds& BuildNuvexVideoPortrait(Object& parent) {
    return FullScreenView<NuvexVideoAds>(parent, "NuvexVideoAds", AdLayout::VideoPortrait);
}

NuvexAdsIcon& BuildNuvexAdsIcon(Object& parent) {
    return IconView<NuvexAdsIcon>(parent, "NuvexAdsIcon");
}

}  // namespace corvessa
