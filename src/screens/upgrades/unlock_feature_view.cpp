/*
 * Builds the unlock panel in two forms that share Configure: a full panel with widgets, and a bare
 * template that serves to spawn such panels. The full panel holds one hidden row for each possible
 * number of entries, and UseLayout later shows the row that fits. The builders for the flying
 * picture and the landing effect are stored here and run when the panel leaves.
 */
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/visual.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "screens/upgrades/unlock_feature_panel.h"
#include "widgets/effects/movers.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// The most entries shown at once; Init leaves out further ids.
constexpr int LAYOUTS = 4;
constexpr float PICTURE = 112;

// Each entry carries an UnlockFeatureItem, which is how UseLayout finds it under the chosen row.
// Picture and name start empty and are filled by Init.
void BuildEntry(Object& parent, int index, float width) {
    Stack& card = kit::Card(parent, fmt::format("Entry{}", index));
    card.align = Align::Center;
    Box::Of(card).Sized(width, AUTO);
    auto& item = card.object().Add<UnlockFeatureItem>();
    Object& picture = card.object().AddChild("Picture");
    Box::Of(picture).Sized(PICTURE, PICTURE);
    Image& rays = kit::Picture(picture, "Effect", "ui/rays");
    // Negative insets let the rays reach 26 past the picture on each side: 112 + 2 * 26 = 164
    // across.
    Box::Of(rays).Fill({-26, -26, -26, -26});
    rays.color = theme::GOLD;
    rays.object().Add<MoveObject>(40.f);
    // Glow and Leave switch this object, so the rays come and go while the picture stays.
    item.effect = rays.object();
    item.itemImage = kit::Icon(picture, "Image", nullptr, PICTURE);
    item.itemName = kit::Text(card, "Name", "", theme::HEADING.Sized(24));
    Box::Of(*item.itemName).Sized(width - 20, 30);
}

/// The picture that flies to the lobby's button.
Object& Prop(Object& parent) {
    Object& prop = parent.AddChild("UnlockProp");
    prop.Add<SortingGroup>(theme::FLIGHTS);
    // Left without a sprite: Leave sets the picture of the entry that this copy stands for.
    prop.Add<SpriteRenderer>();
    prop.scale = Vec2{0.8f};
    return prop;
}

/// Sparkles where the pictures land.
Object& Click(Object& parent) {
    Object& burst = parent.AddChild("UnlockClick");
    burst.Add<SortingGroup>(theme::FLIGHTS);
    burst.Add<ParticleEmitter>(ParticleStyle{.sprite = FindSprite("fx/star"),
                                             .burst = 16,
                                             .seconds = {0.4f, 0.8f},
                                             .speed = {120, 240},
                                             .scale = {0.35f, 0.7f},
                                             .colors = {theme::GOLD, WHITE},
                                             .clock = TimeBase::Real});
    return burst;
}

// Sets what does not depend on widgets. The template needs self in order to spawn, and each panel
// built needs the pictures, lists and flight builders for its own use.
void Configure(UnlockFeaturePanel& panel) {
    panel.defaultSprite = FindSprite("ui/icon_gift");
    panel.hotelItems = AllUpgradeLists();
    panel.prop = Prop;
    panel.click = Click;
    // Stores the builder without calling it, so the builder can itself call Configure without
    // recursing.
    panel.self = BuildUnlockFeaturePanel;
}

}  // namespace

Object& BuildUnlockFeaturePanel(Object& parent) {
    Object& root = kit::Screen(parent, "UnlockFeaturePanel", theme::POPUP);
    auto& panel = root.Add<UnlockFeaturePanel>();
    Configure(panel);
    Stack& body = kit::Dialog(root, "", 900, kit::Primary);
    body.align = Align::Center;
    // The dialog makes the title label, so it is looked up by its path. If the path finds nothing,
    // title stays unset and Init skips it.
    if (Object* title = root.Find("Ribbon/Title")) panel.title = title->Get<Label>();
    Object& layouts = body.object().AddChild("Layouts");
    Box::Of(layouts).Sized(800, 210);
    panel.itemPositions = layouts;
    // The order matters: UseLayout shows the child at index count - 1, so the rows must be added
    // from one entry upwards with no other child among them.
    for (int count = 1; count <= LAYOUTS; ++count) {
        Stack& row = kit::Row(layouts, 18, fmt::format("Layout{}", count));
        Box::Of(row).Fill();
        row.justify = Align::Center;
        // Four entries take 4 * 180 + 3 * 18 = 774, which fits the width of 800; a single entry
        // can be wider.
        const float width = count == 1 ? 240.f : 180.f;
        for (int entry = 0; entry < count; ++entry) BuildEntry(row, entry, width);
        row.object().SetActive(false);
    }
    panel.unlockDescription = kit::Paragraph(body, "", "Description");
    Box::Of(*panel.unlockDescription).Sized(760, AUTO);
    kit::Button(body, "Continue", kit::Primary, Tr("continue", "Continue"), panel,
                &UnlockFeaturePanel::OnClickContinue);
    return root;
}

UnlockFeaturePanel& BuildUnlockFeatureTemplate(Object& parent) {
    Object& holder = parent.AddChild("UnlockFeatureTemplate");
    // The holder has no widgets and stays off; the copies go under parent, beside it, and so are
    // not hidden with it.
    holder.SetActive(false);
    auto& panel = holder.Add<UnlockFeaturePanel>();
    Configure(panel);
    panel.spawnParent = parent;
    return panel;
}

}  // namespace corvessa
