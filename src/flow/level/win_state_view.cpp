/*
 * Builds the won level's screen and fills the public references of WinState with the parts it
 * makes. BuildWinState sets up the root, the dialog, the component and its condition sprites
 * first, then passes the component to a builder for each region, which stores labels and objects
 * in it and binds its handlers to the buttons. The breakdown hangs from the root beside the
 * dialog; the rest goes into the dialog's body. Nothing here computes a reward: the numbers are
 * starting texts.
 */
#include <fmt/format.h>

#include "flow/level/level_views.h"
#include "flow/level/result_views.h"
#include "flow/level/win_state.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// A line of the breakdown: an icon, what it counts, and how many coins that gave.
Ref<Label> BreakdownLine(Stack& card, std::string name, std::string_view icon, Phrase caption) {
    Stack& line = kit::Row(card, 12, std::move(name));
    Box::Of(line).Sized(AUTO, 50);
    kit::Icon(line, "Icon", icon, 44);
    // The caption grows into the width left over, which pushes the coin and the value to the right
    // end. With the value's fixed width and end alignment, the numbers of all lines form one
    // column, whatever their digits.
    Box::Of(kit::Text(line, "Caption", std::move(caption), theme::HEADING.Aligned(Align::Start))).Grow();
    kit::Icon(line, "Coin", "SpriteItems/coin", 30);
    Label& value = kit::Text(line, "Value", "0", theme::HEADING.Sized(30).Aligned(Align::End));
    Box::Of(value).Sized(96, 40);
    return value;
}

// The four lines above the divider cover coins, likes, happy guests and rooms. The conditions and
// the clerk's bonus have no line here, so these four need not add up to the total below.
void BuildBreakdown(Object& root, WinState& win) {
    Object& info = kit::Blocker(root, "InfoPanel");
    info.Add<Image>(FindSprite("ui/white")).color = theme::DIMMER;
    // The handler sits on the panel object that holds the card, not on a close button of its own.
    info.Add<Button>().onClick.Add(win, &WinState::OnClickCloseInfo);
    win.infoPanel = info;

    Stack& card = kit::Card(info, "Breakdown");
    Box::Of(card).Sized(460, AUTO).CenteredOn(Anchor::CENTER, {0, -10});
    card.align = Align::Stretch;
    card.gap = 4;
    kit::Text(card, "Title", Tr("win_breakdown"), theme::HEADING.Sized(32));
    win.coinGainInfo = BreakdownLine(card, "Coins", "SpriteItems/coin", Tr("win_info_coins"));
    win.likeGain = BreakdownLine(card, "Likes", "level/prop_like", Tr("win_info_likes"));
    win.happyGain = BreakdownLine(card, "Happy", "level/prop_happy", Tr("win_info_happy"));
    win.serveGain = BreakdownLine(card, "Rooms", "level/prop_key", Tr("win_info_rooms"));
    Box::Of(kit::Picture(card, "Divider", "ui/divider")).Sized(AUTO, 6);
    win.coinBonus = BreakdownLine(card, "Total", "ui/icon_star", Tr("win_info_total"));
}

// Reads `conditionOffSprites` by index without a check, so that list must already hold
// CONDITION_COUNT entries. Each card starts with the picture for a condition that is not part of
// the level.
void BuildConditions(Stack& column, WinState& win) {
    Stack& row = kit::Row(column, 14, "Conditions");
    for (int id = 0; id < WinState::CONDITION_COUNT; ++id) {
        Stack& card = kit::Card(row, fmt::format("Condition{}", id));
        Box::Of(card).Sized(112, 112);
        card.gap = 2;
        WinState::ConditionSlot& slot = win.conditions[std::size_t(id)];
        slot.image = kit::Icon(card, "Icon", win.conditionOffSprites[std::size_t(id)], 60);
        Stack& bonus = kit::Row(card, 4, "Bonus");
        kit::Icon(bonus, "Coin", "SpriteItems/coin", 26);
        // A literal that matches the default of `conditionBonusMultiplier`; changing that field
        // does not change this text.
        slot.text = kit::Text(bonus, "Value", "+50", theme::HEADING.Sized(24));
        // Only the bonus row is listed, so hiding the slot's children takes the coin and its
        // amount away together and leaves the condition's picture in view.
        slot.children = {bonus.object()};
    }
}

void BuildReward(Stack& top, WinState& win) {
    Stack& column = kit::Column(top, 14, "Reward");
    Stack& well = kit::Well(column, "CoinWell");
    Box::Of(well).Sized(372, 168);
    well.gap = 0;
    kit::Text(well, "Caption", Tr("win_reward"), theme::HEADING.Sized(28));
    Stack& amount = kit::Row(well, 10, "Amount");
    kit::Icon(amount, "Coin", "SpriteItems/coin", 70);
    win.coinGain = kit::Text(amount, "CoinGain", "0", theme::HEADING.Sized(58).Aligned(Align::Start));
    Box::Of(*win.coinGain).Sized(180, 70);
    win.textBonus = kit::Text(well, "Bonus", "", theme::ON_COLOR.Sized(26).Colored(theme::GOLD));
    Box::Of(*win.textBonus).Sized(300, 34);

    Button& info = kit::IconButton(well, "Info", kit::Secondary, "ui/icon_info", 52);
    Box& place = Box::Of(info).CenteredOn(Anchor::TOP_RIGHT, {-14, -14});
    // Floating, the button hangs on the well's top right corner instead of taking a place in its
    // column below the bonus text.
    place.floating = true;
    info.onClick.Add(win, &WinState::OnClickInfo);

    BuildConditions(column, win);
}

void BuildButtons(Stack& body, WinState& win) {
    // A plain object rather than a row, so both buttons are placed by hand around its middle. With
    // the default of 140, the offer stands at x = -165 and Continue at x = 140.
    Object& buttons = body.object().AddChild("Buttons");
    Box::Of(buttons).Sized(560, 86);
    Button& offer = kit::WithIcon(kit::Button(buttons, "Double", kit::Buy, Tr("reward_double")), "ui/icon_video");
    // It is wider than Continue by its icon.
    offer.object().position.x = -win.continueBesideOffer - 25;
    offer.onClick.Add(win, &WinState::ClickAd);
    win.x2RewardBtn = offer.object();
    Button& go = kit::Button(buttons, "Continue", kit::Primary, Tr("continue"));
    go.object().position.x = win.continueBesideOffer;
    go.onClick.Add(win, &WinState::ClickContinue);
    win.continueBtn = go.object();
}

}  // namespace

void BuildWinState(Object& machine) {
    Object& root = kit::Screen(machine, "WinState", theme::PANEL);
    Stack& body = kit::Dialog(root, Tr("level_won"), 720, kit::Primary);
    auto& win = root.Add<WinState>();
    win.openClip = FindSound("sfx/level_win");
    // The index in both lists is the condition id, so they are filled in id order: id 2 loads
    // "level/condition_2" and "level/condition_off_2". This has to come before BuildReward, which
    // reads the second list.
    for (int id = 0; id < WinState::CONDITION_COUNT; ++id) {
        win.conditionSprites.push_back(FindSprite(fmt::format("level/condition_{}", id)));
        win.conditionOffSprites.push_back(FindSprite(fmt::format("level/condition_off_{}", id)));
    }

    Stack& top = kit::Row(body, 22, "Top");
    win.skeletonController = result_views::Portrait(top, true);
    BuildReward(top, win);
    BuildButtons(body, win);
    BuildBreakdown(root, win);
}

}  // namespace corvessa
