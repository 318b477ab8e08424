/*
 * Builds the locked-feature panel's object tree once and hands its parts to a `LockFeaturePanel`.
 * The title and description start empty and the picture is a placeholder, since
 * `LockFeaturePanel::Init` fills them for the feature at hand. The two buttons call straight into
 * the panel.
 */
#include "screens/lock/lock_feature_view.h"

#include "engine/motion/tween.h"
#include "screens/lock/lock_feature_panel.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// The order must follow `FeatureType` and `LockFeaturePanel::featureName`, because all are read
// with the same index.
constexpr std::array<std::string_view, 3> PICTURES = {"lock/feature_missions", "lock/feature_market",
                                                      "lock/feature_map"};

}  // namespace

LockFeaturePanel& BuildLockFeatureState(Object& machine) {
    Object& root = kit::Screen(machine, "LockFeatureState", theme::PANEL);
    auto& panel = root.Add<LockFeaturePanel>();
    for (std::size_t feature = 0; feature < PICTURES.size(); ++feature) {
        panel.featureSprites[feature] = FindSprite(PICTURES[feature]);
    }

    Stack& body = kit::Dialog(root, "", 640, kit::Secondary);
    body.align = Align::Center;
    // Looked up by path inside the dialog, so the dialog has to be built first.
    panel.title = root.Need("Ribbon/Title").Need<Label>();

    Object& stage = body.object().AddChild("Stage");
    Box::Of(stage).Sized(280, 210);
    Image& rays = kit::Picture(stage, "Rays", "ui/rays");
    Box::Of(rays).Sized(280, 280);
    rays.color = Color::Hex(0x6fd3ff, 0.45f);
    tween::Rotate(rays.object(), -360, {.seconds = 20, .clock = TimeBase::Real, .loop = Loop::Restart});
    panel.unlockImage = kit::Icon(stage, "Feature", panel.featureSprites.front(), 206);
    Box::Of(kit::Icon(stage, "Lock", "ui/icon_lock", 72)).CenteredOn(Anchor::BOTTOM_RIGHT, {-34, 26});

    Stack& well = kit::Well(body, "Hint");
    Box::Of(well).Sized(520, AUTO);
    panel.description = kit::Paragraph(well, "", "Description");
    Box::Of(*panel.description).Sized(476, 76);

    Button& go = kit::WithIcon(kit::Button(body, "Go", kit::Primary, Tr("play"), panel, &LockFeaturePanel::OnClickGo),
                               "ui/icon_play");
    // `Init` switches this object on each time it fills the panel.
    panel.buttonGotoUnlock = go.object();
    kit::CloseButton(body).onClick.Add(panel, &LockFeaturePanel::OnClickClose);
    return panel;
}

}  // namespace corvessa
