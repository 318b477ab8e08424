/*
 * Builds the full gift box screen from kit widgets and hands the parts that change to
 * `PanelFullGiftBox`. Titles and texts set here are placeholders until `SetPanel` fills them, and
 * the bar and the rig are then driven by its `PopUp`. The rays, the card layout and the gift icon
 * stay outside the panel's reach.
 */
#include <fmt/format.h>

#include "engine/motion/tween.h"
#include "liveops/gifts/gift_views.h"
#include "liveops/gifts/panel_full_gift_box.h"
#include "liveops/rewards/reward_panel.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr int HOTEL_PICTURES = 6;
constexpr Vec2 CARD_SIZE{230, 214};
constexpr float BAR_WIDTH = 430;

}  // namespace

PanelFullGiftBox& BuildFullGiftBoxState(Object& machine) {
    Object& root = kit::Screen(machine, "FullGiftBoxState", theme::PANEL);
    auto& panel = root.Add<PanelFullGiftBox>();
    panel.rewardPanelTemplate = RewardPanelTemplate;
    // Hotel ids count from 1, so "gifts/hotel_1" lands at index 0, where `SetPanel` looks for id −
    // 1.
    for (int hotel = 1; hotel <= HOTEL_PICTURES; ++hotel) {
        panel.spriteItemHotel.push_back(FindSprite(fmt::format("gifts/hotel_{}", hotel)));
    }

    Stack& body = kit::Dialog(root, Tr("gift_box_hotel", "Hotel {0}").With(1), 700, kit::Buy);
    body.align = Align::Center;
    panel.txtTitle = root.Need("Ribbon/Title").Need<Label>();

    Stack& prize = kit::Row(body, 26, "Prize");
    Stack& hotelCard = kit::Card(prize, "Hotel");
    Box::Of(hotelCard).Sized(CARD_SIZE.x, CARD_SIZE.y);
    hotelCard.align = Align::Center;
    // `front()` needs the loop above to have loaded at least one entry.
    panel.imgItemHotel = kit::Icon(hotelCard, "Picture", panel.spriteItemHotel.front(), 170);

    Stack& boxCard = kit::Card(prize, "Box");
    Box::Of(boxCard).Sized(CARD_SIZE.x, CARD_SIZE.y);
    Image& rays = kit::Picture(boxCard, "Rays", "ui/rays");
    Box& raysBox = Box::Of(rays).Sized(250, 250).CenteredOn(Anchor::CENTER, {0, 6});
    raysBox.floating = true;
    rays.color = Color::Hex(0xffd45c, 0.55f);
    // One turn takes 16 seconds on the real clock, whatever the game time does.
    tween::Rotate(rays.object(), -360, {.seconds = 16, .clock = TimeBase::Real, .loop = Loop::Restart});
    Object& lootBox = boxCard.object().AddChild("LootBox");
    Box::Of(lootBox).Sized(0, 0).CenteredOn(Anchor::BOTTOM, {0, 40}).floating = true;
    lootBox.scale = Vec2{1.35f};
    panel.imgItemBox = AddUiRig(lootBox, "loot_box");
    // The same number as `BOX_SKIN`, which the panel gives to the reward panel.
    panel.imgItemBox->SetSkin("2");

    Stack& progress = kit::Well(body, "Progress");
    progress.align = Align::Center;
    // 430 + 120 = 550 units, of which the bar and the gift icon take 430 + 56 = 486.
    Box::Of(progress).Sized(BAR_WIDTH + 120, AUTO);
    panel.txtState = kit::Text(progress, "State", "", theme::HEADING.Sized(30));
    Box::Of(*panel.txtState).Sized(BAR_WIDTH, 40);
    Stack& line = kit::Row(progress, 6, "Line");
    panel.imgValueGiftBar = kit::Bar(line, "Bar", BAR_WIDTH);
    // The text hangs on the bar's parent, not on the fill image itself.
    Object& track = *panel.imgValueGiftBar->object().parent();
    panel.txtValueGiftBar = kit::Text(track, "Value", "", theme::ON_COLOR.Sized(22));
    Box::Of(*panel.txtValueGiftBar).Fill();
    kit::Icon(line, "Gift", "ui/icon_gift", 56);
    return panel;
}

}  // namespace corvessa
