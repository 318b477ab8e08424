/*
 * Builds three pieces of interface for the lucky wheel from the widget kit: the wheel's own
 * dialog, its button at the side of the lobby and its row in the shop. Each builder adds one
 * controller component, hands it the objects and labels it works on, binds the clicks to its
 * methods and returns it. Nothing here reads the spin counter or the prizes, so the price texts
 * are only starting values.
 */
#include "liveops/wheel/lucky_wheel_view.h"

#include <cmath>
#include <string>

#include "engine/motion/animator.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "liveops/rewards/reward_icon.h"
#include "liveops/rewards/reward_panel.h"
#include "liveops/wheel/lucky_wheel.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr float WIDTH = 620;
constexpr float WHEEL = 318;
/// From the middle of the wheel to the middle of a prize.
constexpr float PRIZE_RADIUS = 99;
/// The width of a prize's picture; its height keeps the picture's proportions.
constexpr float PRIZE_ICON = 46;
constexpr Vec2 BUTTON_SIZE{270, 80};

/// A sector's prize along its spoke, on the turning disk.
LuckyWheelElement& Prize(Object& disk, int sector) {
    // The half sector puts the prize in the middle of its sector, not on a dividing line. With ten
    // sectors of 36 degrees, sector 2 sits at 2 × 36 + 18 = 90 degrees, which gives the offset
    // (−99, 0), straight to the left of the disk's middle.
    const float degrees = LuckyWheel::SECTOR_DEGREES * float(sector) + LuckyWheel::SECTOR_DEGREES / 2;
    const float radians = degrees * float(M_PI) / 180;
    Object& spoke = disk.AddChild("Prize_" + std::to_string(sector));
    Box::Of(spoke.Add<Box>())
        .Sized(72, 84)
        .CenteredOn(Anchor::CENTER, {-PRIZE_RADIUS * std::sin(radians), PRIZE_RADIUS * std::cos(radians)});
    // Sectors go round against the wheel's turn, so that a turn of −(36 × i + 18) degrees brings sector i to the
    // pointer.
    spoke.rotation = degrees;
    spoke.Add<Stack>(Stack::Flow::Column, 0, Insets{}).align = Align::Center;
    auto& prize = spoke.Add<LuckyWheelElement>();
    prize.index = sector;
    prize.itemIcons = RewardIconSprites();
    prize.iconWidth = PRIZE_ICON;
    prize.icon = kit::Icon(spoke, "Icon", "SpriteItems/coin", PRIZE_ICON);
    prize.amount = kit::Text(spoke, "Amount", "", theme::ON_COLOR.Sized(20));
    Box::Of(*prize.amount).Sized(72, 26);
    return prize;
}

// The row layout lines up whatever a caller adds after the label: the paid button gets its coin
// and price this way and reads caption, coin, price.
Button& SpinButton(Object& parent, std::string name, kit::Style style, Phrase caption) {
    Button& button = kit::BlankButton(parent, std::move(name), style, BUTTON_SIZE);
    button.object().Add<Stack>(Stack::Flow::Row, 10, Insets{18, 0, 18, 6});
    kit::Text(button, "Label", std::move(caption), theme::BUTTON.Sized(32));
    return button;
}

}  // namespace

LuckyWheel& BuildLuckyWheelState(Object& machine) {
    Object& root = kit::Screen(machine, "LuckyWheel", theme::PANEL);
    Stack& body = kit::Dialog(root, Tr("lucky_wheel_title", "Lucky Wheel"), WIDTH, kit::Secondary);
    auto& wheel = root.Add<LuckyWheel>();
    wheel.rewardPanel = RewardPanelTemplate;
    wheel.spinClip = FindSound("sfx/wheel_spin");
    body.align = Align::Center;
    body.gap = 12;
    body.padding.top -= 12;
    body.padding.bottom -= 14;

    Object& stand = body.object().AddChild("Stand");
    // The extra 24 is room above the disk. In a box 342 high, a disk of 318 centred 12 below the
    // middle ends flush with the bottom edge and leaves all 24 at the top, for the pointer.
    Box::Of(stand.Add<Box>()).Sized(WHEEL, WHEEL + 24);
    stand.Add<Animator>("lucky_wheel", TimeBase::Real);
    Image& disk = kit::Picture(stand, "Circle", "wheel/disk");
    Box::Of(disk).Sized(WHEEL, WHEEL).CenteredOn(Anchor::CENTER, {0, -12});
    // The disk is the parent, so the prizes turn with it. The loop's index is the sector number
    // that SpinDataController::PackAt takes.
    for (int sector = 0; sector < LuckyWheel::SECTORS; ++sector) Prize(disk.object(), sector);
    wheel.Circle = disk.object();
    // Hub and pointer hang on the stand, not on the disk, and so keep still while it turns. The
    // hub repeats the disk's offset of −12 to stay on its middle; the two must change together.
    Box::Of(kit::Icon(stand, "Hub", "wheel/hub", 66)).CenteredOn(Anchor::CENTER, {0, -12});
    Box::Of(kit::Icon(stand, "Pointer", "wheel/pointer", 62)).CenteredOn(Anchor::TOP, {0, -10});

    Stack& buttons = kit::Row(body, 0, "Buttons");
    Button& free = SpinButton(buttons, "FreeSpin", kit::Primary, Tr("lucky_wheel_free", "Free Spin"));
    free.onClick.Add(wheel, &LuckyWheel::btnFreeSpin_Onclick);
    wheel.FreeButton = free.object();
    Button& paid = SpinButton(buttons, "CoinSpin", kit::Buy, Tr("lucky_wheel_spin", "Spin"));
    kit::Icon(paid, "Coin", "ui/icon_coin", 46);
    wheel.txtCoinSpin = kit::Text(paid, "Price", "200", theme::BUTTON.Sized(32));
    paid.onClick.Add(wheel, &LuckyWheel::btnCoinSpin_Onclick);
    wheel.CoinSpinButton = paid.object();

    Stack& countDown = kit::Row(body, 10, "CountDown");
    kit::Icon(countDown, "Clock", "ui/icon_clock", 40);
    kit::Text(countDown, "Caption", Tr("lucky_wheel_next_free", "Free spin in"), theme::HEADING.Sized(26));
    wheel.txtTimeCountDown = kit::Text(countDown, "Time", "", theme::HEADING.Sized(26));
    Box::Of(*wheel.txtTimeCountDown).Sized(120, 36);
    // The controller gets the whole row, so that clock, caption and time can be shown or hidden as
    // one.
    wheel.countDownObject = countDown.object();

    Button& close = kit::CloseButton(body);
    close.onClick.Add(wheel, &LuckyWheel::OnClose);
    wheel.buttonClose = close.object();
    return wheel;
}

ItemSpin& BuildSpinButton(Object& sideBar) {
    Button& button =
        kit::CaptionedButton(sideBar, "WheelButton", kit::Secondary, "wheel/icon_wheel", Tr("lucky_wheel", "Wheel"));
    auto& item = button.object().Add<ItemSpin>();
    button.onClick.Add(item, &ItemSpin::btnBuySpin_Onclick);
    Label& free = kit::Badge(button, "FreeMark", Tr("lucky_wheel_free_mark", "Free"), kit::Primary);
    // The kit returns the label inside the mark. Its parent is kept instead, so that the whole
    // mark, not just its text, can be switched.
    item.buttonFreeSpin = *free.object().parent();
    Label& price = kit::Badge(button, "PriceMark", "200", kit::Buy);
    item.buttonBuySpin = *price.object().parent();
    item.textPriceSpin = price;
    return item;
}

// Here the ItemSpin sits on the row, while the click and both marks belong to the button inside
// it. The click goes to the same method as in BuildSpinButton, so both entrances act alike.
ItemSpin& BuildShopSpinRow(Object& spins) {
    Stack& row = kit::Well(spins, "ItemSpin");
    row.flow = Stack::Flow::Row;
    row.gap = 18;
    auto& item = row.object().Add<ItemSpin>();
    kit::Icon(row, "Wheel", "wheel/icon_wheel", 64);
    Box::Of(
        kit::Paragraph(row, Tr("shop_wheel_row", "Spin the lucky wheel: the first spin of each day is free."), "Note"))
        .Sized(440, 56);
    Button& spin = kit::Button(row, "Spin", kit::Buy, Tr("lucky_wheel_spin", "Spin"));
    spin.onClick.Add(item, &ItemSpin::btnBuySpin_Onclick);
    Label& free = kit::Badge(spin, "FreeMark", Tr("lucky_wheel_free_mark", "Free"), kit::Primary);
    item.buttonFreeSpin = *free.object().parent();
    Label& price = kit::Badge(spin, "PriceMark", "200", kit::Buy);
    item.buttonBuySpin = *price.object().parent();
    item.textPriceSpin = price;
    return item;
}

}  // namespace corvessa
