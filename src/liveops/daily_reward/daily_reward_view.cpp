/*
 * Builds the object tree of the daily reward popup and stores the parts that change later in a
 * controller on its root. The controller is added first; the day cells, the bonus bar, the two
 * bonus blocks and the claim buttons are then created top to bottom and handed to it as
 * references. Each day goes through one helper, which fills a cell element with its icons,
 * amounts, glow and tick. Texts and states set here are only starting values, such as empty
 * amounts and a count of 0/30.
 */
#include "liveops/daily_reward/daily_reward_view.h"

#include <string>

#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "liveops/daily_reward/daily_reward_controller.h"
#include "liveops/rewards/reward_icon.h"
#include "liveops/rewards/reward_panel.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr float WIDTH = 860;
// The first row takes 4 x 156 plus three gaps of 12, which is 660; the second takes 2 x 156 + 232
// plus two gaps, 568. Both must stay within WIDTH.
constexpr Vec2 CELL{156, 142};
constexpr Vec2 LAST_CELL{232, 142};
/// The seventh day's cell is wider, with room for one more.
constexpr int SLOTS = 2, LAST_SLOTS = 3;
constexpr float BAR_WIDTH = 420;

// `index` counts from 0, while the object name and the caption count from 1. Icons and amounts are
// appended in the same loop pass, so position n of `icons` and of `contents` belongs to the same
// slot.
DailyRewardElement& Cell(Object& parent, int index) {
    Stack& card = kit::Card(parent, "Day_" + std::to_string(index + 1));
    card.align = Align::Center;
    card.gap = 4;
    const bool isLast = index == DailyRewardController::CYCLE_DAYS - 1;
    Box::Of(card).Sized(isLast ? LAST_CELL.x : CELL.x, CELL.y);
    auto& cell = card.object().Add<DailyRewardElement>();
    cell.index = index;
    cell.itemIcons = RewardIconSprites();

    Image& glow = kit::Picture(card, "Glow", "wheel/day_glow");
    Box::Of(glow).Fill({-18, -18, -18, -18});
    // Keeps the glow first among the card's children, ahead of the texts and icons added after it.
    glow.object().SetSiblingIndex(0);
    cell.effects.emplace_back(glow.object());

    kit::Text(card, "Day", Tr("daily_reward_day", "Day {0}").With(index + 1), theme::HEADING.Sized(24));
    Stack& slots = kit::Row(card, 6, "Slots");
    for (int slot = 0; slot < (isLast ? LAST_SLOTS : SLOTS); ++slot) {
        Stack& entry = kit::Column(slots, 0, "Slot_" + std::to_string(slot));
        entry.align = Align::Center;
        cell.icons.emplace_back(kit::Icon(entry, "Icon", "SpriteItems/coin", 46));
        Label& amount = kit::Text(entry, "Amount", "", theme::ON_COLOR.Sized(22));
        // In the last cell three amounts of 70 and two gaps of 6 take 222 of its 232; at 76 they
        // would need 240.
        Box::Of(amount).Sized(isLast ? 70 : 76, 30);
        cell.contents.emplace_back(amount);
    }
    Image& tick = kit::Icon(card.object(), "Tick", "wheel/tick", 46);
    Box::Of(tick).CenteredOn(Anchor::TOP_RIGHT, {-14, -14});
    cell.tickIcon = tick.object();
    return cell;
}

}  // namespace

DailyRewardController& BuildDailyRewardPanel(Object& parent) {
    Object& root = kit::Screen(parent, "DailyRewardPanel", theme::POPUP);
    Stack& body = kit::Dialog(root, Tr("daily_reward_title", "Daily Reward"), WIDTH, kit::Buy);
    // Must exist before the content, since the buttons below bind their click handlers to it.
    auto& panel = root.Add<DailyRewardController>();
    panel.rewardPanelTemplate = RewardPanelTemplate;
    panel.openClip = FindSound("sfx/panel_open");
    body.align = Align::Center;
    body.gap = 10;
    // Changes the padding the dialog came with instead of replacing it, so a new dialog default
    // carries through.
    body.padding.top -= 8;
    body.padding.bottom -= 12;

    kit::Text(body, "Intro", Tr("daily_reward_intro", "Come back every day for a present!"), theme::HEADING.Sized(26));
    Stack& week = kit::Row(body, 12, "FirstDays");
    Stack& rest = kit::Row(body, 12, "LastDays");
    for (int day = 0; day < DailyRewardController::CYCLE_DAYS; ++day) {
        // Days 1 to 4 go to the upper row and 5 to 7 to the lower one; the position in `elements`
        // is the day counted from 0.
        panel.elements[std::size_t(day)] = Cell(day < 4 ? week.object() : rest.object(), day);
    }

    Stack& bonus = kit::Well(body, "Bonus");
    bonus.flow = Stack::Flow::Row;
    bonus.gap = 14;
    kit::Icon(bonus, "Skin", "SpriteItems/premium_skin", 56);
    Stack& words = kit::Column(bonus, 4, "Words");
    Label& caption = kit::Text(words, "Caption", Tr("daily_reward_bonus", "Claim 30 times for a premium skin!"),
                               theme::HEADING.Sized(24));
    // As wide as the line below it: the bar's 420, a gap of 10 and the count's 90 make 520.
    Box::Of(caption).Sized(BAR_WIDTH + 100, 32);
    Stack& line = kit::Row(words, 10, "Line");
    panel.maskBonusBar = kit::Bar(line, "Bar", BAR_WIDTH, kit::Buy);
    panel.txtCountDayBonus = kit::Text(line, "Count", "0/30", theme::HEADING.Sized(26));
    Box::Of(*panel.txtCountDayBonus).Sized(90, 36);
    panel.popUpBonus = bonus.object();

    Stack& done = kit::Well(body, "BonusDone");
    done.flow = Stack::Flow::Row;
    done.gap = 14;
    kit::Icon(done, "Skin", "SpriteItems/premium_skin", 64);
    kit::Text(done, "Caption", Tr("daily_reward_bonus_done", "Premium skin collected: thank you for coming back!"),
              theme::HEADING.Sized(24));
    // This block and `popUpBonus` are both built, and nothing here chooses between them.
    panel.popUpDefault = done.object();

    Stack& buttons = kit::Row(body, 24, "Buttons");
    panel.buttonClaim =
        kit::Button(buttons, "Claim", kit::Primary, Tr("claim", "Claim"), panel, &DailyRewardController::OnClickClaim)
            .object();
    panel.buttonX2 = kit::WithIcon(kit::Button(buttons, "ClaimX2", kit::Secondary, Tr("claim_x2", "Claim x2"), panel,
                                               &DailyRewardController::OnclickClaimX2),
                                   "ui/icon_video")
                         .object();
    return panel;
}

}  // namespace corvessa
