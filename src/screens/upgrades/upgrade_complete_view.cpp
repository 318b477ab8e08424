/*
 * Builds the finished-upgrades panel and the switched-off template that spawns it. Both go through
 * Configure, which supplies the upgrade lists, the fallback picture and the builders for rows and
 * panels. The panel starts with an empty row container, and Spawn adds one card to it for each
 * finished item.
 */
#include "screens/upgrades/upgrade_complete_view.h"

#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "screens/upgrades/upgrade_complete_panel.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr float ROW_PICTURE = 104;

// Used as itemTemplate: Spawn finds the UpgradeCompleteItem on the returned card and gives it the
// picture, which is empty until then.
Object& BuildRow(Object& parent) {
    Stack& card = kit::Card(parent, "Finished");
    card.align = Align::Center;
    auto& item = card.object().Add<UpgradeCompleteItem>();
    Object& picture = card.object().AddChild("Picture");
    Box::Of(picture).Sized(ROW_PICTURE, ROW_PICTURE);
    Image& glow = kit::Picture(picture, "Glow", "ui/glow");
    // Negative insets widen the glow to 104 + 2 * 12 = 128 across, so that it shows around the
    // picture.
    Box::Of(glow).Fill({-12, -12, -12, -12});
    glow.color = theme::GOLD;
    item.itemImage = kit::Icon(picture, "Image", nullptr, ROW_PICTURE);
    Box::Of(kit::Icon(card, "Check", "ui/icon_check", 34)).CenteredOn(Anchor::TOP_RIGHT, {-6, -6});
    return card.object();
}

void Configure(UpgradeCompletePanel& panel) {
    panel.defaultSprite = FindSprite("upgrades/truck");
    panel.hotelItems = AllUpgradeLists();
    panel.itemTemplate = BuildRow;
    panel.self = BuildUpgradeCompletePanel;
}

}  // namespace

Object& BuildUpgradeCompletePanel(Object& parent) {
    Object& root = kit::Screen(parent, "UpgradeCompletePanel", theme::POPUP);
    auto& panel = root.Add<UpgradeCompletePanel>();
    Configure(panel);
    Stack& body = kit::Dialog(root, Tr("upgrade_complete_title", "Upgrades delivered"), 760, kit::Buy);
    body.align = Align::Center;
    kit::Paragraph(body, Tr("upgrade_complete_des", "These upgrades have arrived while you were away."));
    Stack& rows = kit::Row(body, 16, "Items");
    // Spawn adds its rows here; without this reference it would show the panel with no items.
    panel.itemList = rows.object();
    kit::Button(body, "Ok", kit::Primary, Tr("ok", "OK"), panel, &UpgradeCompletePanel::OnClickOk);
    return root;
}

UpgradeCompletePanel& BuildUpgradeCompleteTemplate(Object& parent) {
    Object& holder = parent.AddChild("UpgradeCompleteTemplate");
    holder.SetActive(false);
    auto& panel = holder.Add<UpgradeCompletePanel>();
    Configure(panel);
    // Copies go under the holder's parent, since anything placed under the inactive holder would
    // stay hidden.
    panel.spawnParent = parent;
    return panel;
}

}  // namespace corvessa
