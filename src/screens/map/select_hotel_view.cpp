/*
 * Builds the object tree of the hotel map and hands its live parts to the SelectHotelState on the
 * root. BuildSelectHotelState makes the dialog with its sideways list, then calls BuildSlot for
 * the ids from 1 to WORLDS, and BuildSlot calls BuildCoinBonus. Along the way each hotel appends
 * its entries to the panel's vectors, so a hotel's parts stand at index id − 1 in all of them.
 * Names and level counts stay empty here and are left to the panel. Taps go back to the panel
 * through lambdas that carry the hotel's id.
 */
#include "screens/map/select_hotel_view.h"

#include <fmt/format.h>

#include "core/config/hotel_data_controller.h"
#include "engine/motion/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "screens/map/select_hotel_state.h"
#include "screens/worlds/world_view.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr Vec2 SLOT_SIZE{300, 404};
constexpr Vec2 BONUS_SIZE{208, 68};
constexpr Color VEIL = Color::Hex(0x43284a, 0.42f);

/// Rocks gently, for ever, in real time.
void Bob(Object& thing, float rise, float seconds) {
    // The end point is worked out from the position at the moment of this call, so the thing has
    // to be placed before it is made to bob.
    tween::MoveLocal(thing, thing.position + Vec2{0, rise},
                     {.seconds = seconds, .ease = Ease::InOut, .clock = TimeBase::Real, .loop = Loop::PingPong});
}

/// The coin bonus: the coins it pays, or the time until it pays again, and a shine while it is ready.
Button& BuildCoinBonus(Object& slot, SelectHotelState& panel, int hotelId) {
    Button& bonus = kit::BlankButton(slot, "CoinBonus", kit::Buy, BONUS_SIZE);
    Box::Of(bonus).CenteredOn(Anchor::BOTTOM, {0, 50});
    Image& shine = kit::Picture(bonus, "CompletedEffect", "ui/glow");
    Box::Of(shine).Sized(BONUS_SIZE.x + 70, BONUS_SIZE.y + 54).CenteredOn(Anchor::CENTER);
    shine.material = Material::Additive;
    shine.color = Color::Hex(0xfff2a8, 0.8f);
    tween::Fade(shine.object(), 0.35f,
                {.seconds = 0.8f, .ease = Ease::InOut, .clock = TimeBase::Real, .loop = Loop::PingPong});

    Stack& row = kit::Row(bonus, 8, "Row");
    Box::Of(row).Fill({14, 0, 14, 6});
    kit::Icon(row, "Coin", "ui/icon_coin", 44);
    // The amount is read and cut to a whole number while the map is built, so HotelDataController
    // has to exist by then.
    Label& amount = kit::Text(row, "Amount", std::to_string(int(HotelDataController::Instance()->coinBonus)),
                              theme::BUTTON.Sized(32));
    Box::Of(amount).Sized(112, 52);
    Label& countDown = kit::Text(row, "CountDown", "00:00:00", theme::BUTTON.Sized(28));
    Box::Of(countDown).Sized(124, 52);
    // The amount and the count-down share one row, and a new slot starts with the amount showing.
    countDown.object().SetActive(false);
    // These two lists are filled in step, one entry a call: hotel 1 lands at index 0, hotel 2 at
    // index 1.
    panel.TextCoinBonus.emplace_back(amount);
    panel.TextTimeCountDown.emplace_back(countDown);
    // The id is captured by value, so each button keeps its own hotel after the building loop has
    // moved on.
    bonus.onClick.Add(panel, [&panel, hotelId] { panel.btnBonusCoin_Onclick(hotelId); });
    return bonus;
}

/// One hotel: its picture on the sea under its banner, its progress, and its coin bonus. The slot is a button.
Object& BuildSlot(Object& list, SelectHotelState& panel, int hotelId) {
    Button& button = kit::BlankButton(list, fmt::format("Hotel_{}", hotelId), kit::Secondary, SLOT_SIZE);
    Object& slot = button.object();
    slot.Get<Image>()->sprite = FindSprite("worlds/slot");
    button.onClick.Add(panel, [&panel, hotelId] { panel.OnClickChangeWorld(hotelId); });

    // The names given to the parts of a slot are the ones SelectHotelState lists at `hotels`; a
    // rename here has to be made there too.
    Image& sea = kit::Picture(slot, "Sea", "worlds/slot_sea");
    Box::Of(sea).Sized(SLOT_SIZE.x - 28, 222).CenteredOn(Anchor::TOP, {0, -140});
    Image& picture = kit::Icon(sea, "Picture", fmt::format("worlds/postcard_{}", hotelId), 252);
    Box::Of(picture).CenteredOn(Anchor::CENTER, {4, 4});

    Image& boat = kit::Picture(sea, "Cano", "splash/boat");
    Box::Of(boat).CenteredOn(Anchor::BOTTOM_LEFT, {46, 30});
    boat.object().scale = Vec2{0.55f};
    Bob(boat.object(), 4, 1.3f);

    Image& mask = kit::Picture(slot, "Mask", "worlds/slot_mask");
    Box::Of(mask).Fill({6, 6, 6, 10});
    mask.color = VEIL;
    Stack& locked = kit::Row(mask, 8, "Caption");
    Box::Of(locked).CenteredOn(Anchor::BOTTOM, {0, 86});
    kit::Icon(locked, "Info", "ui/icon_info", 40);
    Box::Of(kit::Text(locked, "Label", Tr("map_locked", "Locked"), theme::ON_COLOR.Sized(30))).Sized(116, 44);
    Box::Of(kit::Icon(slot, "Lock", "ui/icon_lock", 92)).CenteredOn(Anchor::TOP, {0, -146});

    Image& selection = kit::Picture(slot, "Selection", "worlds/slot_selection");
    Box::Of(selection).Fill({-8, -8, -8, -6});

    Image& banner = kit::Picture(slot, "Banner", "ui/ribbon_blue");
    Box::Of(banner).Sized(276, 70).CenteredOn(Anchor::TOP, {0, -8});
    // The name has to stay the banner's first child, which is how `hotels` describes it, so put
    // nothing into the banner ahead of it.
    Box::Of(kit::Text(banner, "Name", "", theme::TITLE.Sized(32))).Fill({52, 4, 52, 18});

    Image& levelBg = kit::Picture(slot, "LevelBg", "ui/pill");
    Box::Of(levelBg).Sized(150, 46).CenteredOn(Anchor::BOTTOM, {0, 116});
    // The text is a sibling of its pill, not a child. Each has its own offset from the slot's
    // bottom, 118 and 116, so they have to be moved together.
    Label& levels = kit::Text(slot, "LevelText", "", theme::ON_COLOR.Sized(30));
    Box::Of(levels).Sized(140, 44).CenteredOn(Anchor::BOTTOM, {0, 118});

    Image& completed = kit::Picture(slot, "Completed", "ui/button_small_green");
    Box::Of(completed).Sized(176, 48).CenteredOn(Anchor::TOP, {40, -226});
    completed.object().rotation = 8;
    Stack& stamp = completed.object().Add<Stack>(Stack::Flow::Row, 4, Insets{10, 0, 12, 4});
    stamp.align = Align::Center;
    kit::Icon(completed, "Tick", "ui/icon_check", 34);
    Box::Of(kit::Text(completed, "Label", Tr("map_completed", "Completed"), theme::ON_COLOR.Sized(24))).Sized(118, 40);

    BuildCoinBonus(slot, panel, hotelId);

    Image& reputation = kit::Picture(slot, "Reputation", "ui/badge_red");
    Box::Of(reputation).Sized(56, 56).CenteredOn(Anchor::TOP_RIGHT, {-18, -74});
    kit::Icon(reputation, "Like", "ui/icon_like", 36);

    Image& info = kit::Picture(slot, "Info", "ui/bubble");
    Box::Of(info).Sized(262, 124).CenteredOn(Anchor::TOP, {0, -250});
    Box::Of(kit::Text(info, "Text", "", theme::BODY.Sized(22))).Fill({16, 10, 16, 14});
    info.object().SetActive(false);

    // Slots and bubbles are appended together, so one index serves both lists.
    panel.hotels.emplace_back(slot);
    panel.arrayInfo.emplace_back(info.object());
    return slot;
}

}  // namespace

SelectHotelState& BuildSelectHotelState(Object& machine) {
    Object& root = kit::Screen(machine, "SelectHotelState", theme::PANEL);
    auto& panel = root.Add<SelectHotelState>();
    panel.bannerOn = FindSprite("ui/ribbon_gold");
    panel.bannerOff = FindSprite("ui/ribbon_blue");

    Stack& body = kit::Dialog(root, Tr("map_title", "Hotels"), 1180, kit::Secondary);
    body.padding.top = 58;
    body.padding.bottom = 30;
    // Below the currency bar.
    root.Need("Window").box->CenteredOn(Anchor::CENTER, {0, -40});
    // The 44 above the slot's height is the list's own padding, 34 at the top and 10 at the
    // bottom, giving 448. Across, each slot takes 300 + 26, so the fourth starts at 14 + 3 × 326 =
    // 992 and peeks into the 1088, a hint that the list scrolls.
    ScrollView& scroll = kit::ScrollList(body, "Hotels", {1088, SLOT_SIZE.y + 44}, Stack::Flow::Row);
    Stack& list = scroll.content->object().Need<Stack>();
    list.gap = 26;
    // Room above for the banners, which stand out over the slots' tops.
    list.padding = {14, 34, 14, 10};
    panel.hotelScrollView = scroll;
    // The ids have to start at 1 and rise without gaps, as the index in the panel's vectors comes
    // from this order alone.
    for (int hotelId = 1; hotelId <= WORLDS; ++hotelId) BuildSlot(list, panel, hotelId);

    kit::CloseButton(body).onClick.Add(panel, [&panel] { panel.OnClickClose(); });
    return panel;
}

}  // namespace corvessa
