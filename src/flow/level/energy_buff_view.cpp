/*
 * Builds the canvas of the energy meter: the glow, the bar with its halo and bolt, and the
 * caption. Each part is stored in a field of the EnergyBuffController on the root, which later
 * switches, fills and fades them. The spark is not part of the canvas; its builder is passed on as
 * a template and run for each served order.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/rig.h"
#include "engine/ui/box.h"
#include "flow/level/energy_buff_controller.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr float BAR_WIDTH = 200;

/// The spark that flies from a served order to the meter, over everything in the world.
Object& BuildEnergySpark(Object& parent) {
    Object& spark = parent.AddChild("EnergySpark");
    spark.Add<SortingGroup>(theme::FLIGHTS, false);
    spark.Add<SpriteRenderer>(FindSprite("level/energy_spark"));
    return spark;
}

}  // namespace

EnergyBuffController& BuildEnergyBuffCanvas(Object& parent) {
    Object& root = kit::Screen(parent, "EnergyBuffCanvas", theme::SCREEN);
    auto& meter = root.Add<EnergyBuffController>();
    meter.energyBuffClip = FindSound("sfx/energy_buff");
    meter.energyBuffProp = BuildEnergySpark;

    Image& glow = kit::Picture(root, "FxEnergy", "level/energy_glow");
    Box::Of(glow).Fill();
    // Starts clear, because the controller fades it in from 0 when the buff begins.
    glow.color = WHITE.WithAlpha(0);
    meter.fxEnergy = glow;

    // Below the top row of the play screen, where it fits beside anything at every width.
    Object& bar = Box::Of(root.AddChild("EnergyBar")).Sized(BAR_WIDTH + 70, 60).At({1, 1}, {-24, -96}).object();
    // The bar is 270 wide: 200 for the meter at its right and 70 at its left for the bolt, which
    // takes 58.
    meter.energyBuffBar = bar;
    Image& halo = kit::Picture(bar, "Highlight", "level/energy_halo");
    // Negative insets let the halo reach past the bar, 30 at each side and 18 above and below,
    // which makes it 330 by 96.
    Box::Of(halo).Fill({-30, -18, -30, -18});
    meter.energyBuffBarHighlight = halo.object();
    Image& filling = kit::Bar(bar, "Meter", BAR_WIDTH, kit::Secondary);
    // The returned image is only the filling, so its parent is moved to place the whole meter.
    Box::Of(*filling.object().parent()).At({1, 0.5f}, {-4, 0});
    filling.fillAmount = 0;
    meter.energyBuffProgressMask = filling;
    kit::Icon(bar, "Bolt", "level/energy_bolt", 58).object().box->At({0, 0.5f}, {0, 2});

    Object& caption = Box::Of(root.AddChild("EnergyCaption")).Fill().object();
    AddUiRig(caption, "energy_caption");
    meter.textEnergyAnimation = caption.Add<UiSkeletonAnimationController>();
    // The words are a child of the caption, so they appear and vanish with it.
    Label& words = kit::Text(caption, "Caption", Tr("energy_buff_caption", "Energy Rush!"), theme::TITLE.Sized(72));
    Box::Of(words).Sized(720, 110).CenteredOn({0.5f, 0.66f});
    return meter;
}

}  // namespace corvessa
