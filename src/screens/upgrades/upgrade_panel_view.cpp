/*
 * Builds the object tree of the upgrade screen and hands its parts to the UpgradePanelState that
 * drives them. One pass makes the dialog, the well for the hotel's list and the detail card,
 * storing each part in the state as soon as it exists and tying the buttons to the state's click
 * methods. Whatever depends on an item, such as names, pictures, prices and values, is left empty
 * here. The buy, delivery and highest-level groups share the foot of the detail card and start
 * hidden, as do the rows of values and the VIP button, so the state has to show what the chosen
 * item calls for.
 */
#include "screens/upgrades/upgrade_panel_view.h"

#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "screens/upgrades/no_coin_panel.h"
#include "screens/upgrades/upgrade_list.h"
#include "screens/upgrades/upgrade_panel_state.h"
#include "screens/upgrades/upgrade_tutorial.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// The rows and texts inside the card are sized 40 less than this, which makes them 400 wide.
constexpr float DETAIL_WIDTH = 440;
// Chosen together with the other widths of a row: 38 for the icon, 190 here, 52, 24 and 52 for the
// values and their arrow, and four gaps of 10 make 396 of the 400. A wider bar needs room taken
// from one of these.
constexpr float BAR_WIDTH = 190;
constexpr Vec2 ACTION{210, 80};

using Stat = UpgradePanelState::StatType;

// The row returned holds only references; the objects themselves hang under the parent. The label
// and both values stay empty until FillStatPanel takes the row.
UpgradePanelState::StatRow BuildStatRow(Object& parent, int index) {
    UpgradePanelState::StatRow row;
    Stack& line = kit::Row(parent, 10, fmt::format("Stat{}", index));
    Box::Of(line).Sized(DETAIL_WIDTH - 40, 44);
    row.statPanel = line.object();
    row.icon = kit::Icon(line, "Icon", "ui/icon_clock", 38);
    Stack& named = kit::Column(line, 2, "Named");
    row.statText = kit::Text(named, "Label", "", theme::HEADING.Sized(19).Aligned(Align::Start));
    Box::Of(*row.statText).Sized(BAR_WIDTH, 22);
    Image& current = kit::Bar(named, "Bar", BAR_WIDTH, kit::Secondary);
    Object& track = *current.object().parent();
    // The next level's share, drawn under this level's.
    Image& next = kit::Picture(track, "Next", "ui/bar_green");
    next.fill = Image::Fill::Bar;
    next.color.a = 0.55f;
    Box::Of(next).Fill({3, 3, 3, 3});
    // Created after the current bar, this picture would otherwise be drawn over it. As the first
    // child it lies behind, and only the part that reaches past the current value shows.
    next.object().SetSiblingIndex(0);
    row.currentBar = current;
    row.upgradeBar = next;
    Image& sweep = kit::Icon(track, "Sweep", "upgrades/arrow", 18);
    // The centre lies 12 inside the track's right end, so the 18 wide arrow ends 3 before the
    // edge, in line with the inset of the bar beneath it.
    Box::Of(sweep).CenteredOn(Anchor::RIGHT, {-12, 0});
    row.upgradeBarGraphic = sweep.object();
    row.currentValueText = kit::Text(line, "Now", "", theme::HEADING.Sized(22));
    // A fixed width for both values keeps the columns of the three rows in line, however many
    // digits a value has.
    Box::Of(*row.currentValueText).Sized(52, 30);
    Image& arrow = kit::Icon(line, "Arrow", "upgrades/arrow", 24);
    row.upgradeValueArrow = arrow.object();
    row.upgradeValueText = kit::Text(line, "Next", "", theme::HEADING.Sized(22).Colored(Color::Hex(0x3c9a3a)));
    Box::Of(*row.upgradeValueText).Sized(52, 30);
    return row;
}

/// A button whose caption is a number beside an icon.
Button& PriceButton(Object& parent, std::string name, kit::Style style, std::string_view icon, Ref<Label>& caption) {
    // The button is returned for its click to be tied, while the number's label goes back through
    // the reference, because the state writes the price later.
    Button& button = kit::BlankButton(parent, std::move(name), style, ACTION);
    button.object().Add<Stack>(Stack::Flow::Row, 8, Insets{14, 0, 14, 6});
    kit::Icon(button, "Icon", icon, 42);
    caption = kit::Text(button, "Label", "", theme::BUTTON.Sized(30));
    return button;
}

}  // namespace

UpgradePanelState& BuildUpgradePanelState(Object& machine) {
    Object& root = kit::Screen(machine, "UpgradePanelState", theme::PANEL);
    auto& panel = root.Add<UpgradePanelState>();
    panel.openClip = FindSound("sfx/panel_open");
    // Kept as functions: neither the panel nor the tutorial is built until the state calls for it.
    panel.noCoinPanelTemplate = BuildNoCoinPanel;
    panel.upgradeTutorialTemplate = BuildUpgradeTutorial;
    // Each of the seven kinds of value has an entry, so a new StatType needs one here too.
    panel.iconDictionary = {
        {Stat::ProductionTime, FindSprite("ui/icon_clock")}, {Stat::Cost, FindSprite("ui/icon_coin")},
        {Stat::Slot, FindSprite("upgrades/slot")},           {Stat::Patience, FindSprite("ui/icon_heart_clock")},
        {Stat::CheckInCost, FindSprite("ui/icon_key")},      {Stat::CheckOutCost, FindSprite("ui/icon_coin")},
        {Stat::CompletionTime, FindSprite("ui/icon_clock")}};
    // The position is the kind of value, so the order must stay blue for counts, gold for coins,
    // green for times.
    panel.progressSprites = {FindSprite("ui/bar_blue"), FindSprite("ui/bar_gold"), FindSprite("ui/bar_green")};

    Stack& body = kit::Dialog(root, "", 1130, kit::Buy);
    // The dialog is made with an empty title, and its ribbon's label then serves for the hotel's
    // name. Without such a label hotelTittle stays unset.
    if (Object* title = root.Find("Ribbon/Title")) panel.hotelTittle = title->Get<Label>();
    // Below the currency bar, which stays shown over the screen.
    Box::Of(root.Need("Window")).CenteredOn(Anchor::CENTER, {0, -44});
    Stack& halves = kit::Row(body, 20, "Halves");
    halves.align = Align::Start;

    Stack& listWell = kit::Well(halves, "List");
    listWell.padding = 10;
    panel.listHolder = listWell.object();
    // The order of the lists is the order of the hotels: hotel 1 is found at index 0. Each
    // function keeps its own copy of the list, since it runs long after the loop variable has
    // gone.
    for (const auto& list : AllUpgradeLists()) {
        panel.upgradePanels.push_back([list](Object& parent) -> Object& { return BuildUpgradeList(parent, list); });
    }

    Stack& detail = kit::Card(halves, "Detail");
    detail.align = Align::Center;
    detail.gap = 10;
    Box::Of(detail).Sized(DETAIL_WIDTH, AUTO);
    panel.machineTittle = kit::Text(detail, "ItemName", "", theme::HEADING.Sized(30));
    Box::Of(*panel.machineTittle).Sized(DETAIL_WIDTH - 40, 38);

    Stack& pictures = kit::Row(detail, 14, "Pictures");
    // A plain object rather than a stack, so that the glow and the picture lie on top of each
    // other instead of side by side. The glow is added first and so stays behind.
    Object& now = pictures.object().AddChild("Now");
    Box::Of(now).Sized(120, 112);
    Image& glow = kit::Picture(now, "Glow", "ui/glow");
    // Negative insets let the glow reach 10 beyond the box on each side, 140 by 132 around a box
    // of 120 by 112.
    Box::Of(glow).Fill({-10, -10, -10, -10});
    glow.color.a = 0.6f;
    panel.upgradeBackground = glow.object();
    panel.currentItemImage = kit::Icon(now, "Picture", nullptr, 112);
    panel.arrowUpgrade = kit::Icon(pictures, "Arrow", "upgrades/arrow", 44).object();
    panel.nextItemImage = kit::Icon(pictures, "NextPicture", nullptr, 112);

    Stack& stats = kit::Column(detail, 6, "Stats");
    for (int index = 0; index < UpgradePanelState::STAT_ROWS; ++index) {
        panel.statRows[std::size_t(index)] = BuildStatRow(stats, index);
        // FillStatPanel looks for the first hidden row, so a row left shown here would be passed
        // over and stay blank.
        panel.statRows[std::size_t(index)].statPanel->SetActive(false);
    }

    // To buy the next level.
    Stack& buy = kit::Column(detail, 6, "UpgradeGroup");
    panel.upgradeBtnPanel = buy.object();
    panel.durationText = kit::Text(buy, "Duration", "", theme::HEADING.Sized(22));
    Box::Of(*panel.durationText).Sized(DETAIL_WIDTH - 40, 28);
    // One button carries both prices, each in a row of its own, so that the coins or the gems can
    // be hidden without touching the other.
    Button& upgrade = kit::BlankButton(buy, "Upgrade", kit::Buy, {300, 84});
    upgrade.object().Add<Stack>(Stack::Flow::Row, 8, Insets{14, 0, 14, 6});
    panel.upgradeBtn = upgrade.object();
    Stack& coins = kit::Row(upgrade, 4, "Coins");
    panel.coinUpgradePanel = coins.object();
    panel.coinIcon = kit::Icon(coins, "Icon", "ui/icon_coin", 40).object();
    panel.coinText = kit::Text(coins, "Label", "", theme::BUTTON.Sized(30));
    Stack& gems = kit::Row(upgrade, 4, "Gems");
    panel.gemUpgradePanel = gems.object();
    kit::Icon(gems, "Icon", "ui/icon_gem", 36);
    panel.gemText = kit::Text(gems, "Label", "", theme::BUTTON.Sized(30));
    upgrade.onClick.Add(panel, &UpgradePanelState::OnClickUpgrade);

    // While it is delivered.
    Stack& delivering = kit::Column(detail, 8, "FinishGroup");
    panel.upgradeBtnFinishPanel = delivering.object();
    panel.deliverText = kit::Text(delivering, "Deliver", "", theme::HEADING.Sized(22));
    Box::Of(*panel.deliverText).Sized(DETAIL_WIDTH - 40, 28);
    Stack& clock = kit::Row(delivering, 10, "Clock");
    kit::Icon(clock, "Truck", "upgrades/truck", 44);
    panel.waitBar = kit::Bar(clock, "WaitBar", 220, kit::Primary);
    panel.waitTime = kit::Text(clock, "WaitTime", "", theme::HEADING.Sized(24));
    Box::Of(*panel.waitTime).Sized(96, 30);
    Stack& skip = kit::Row(delivering, 14, "Skip");
    Button& finish = PriceButton(skip, "Finish", kit::Buy, "ui/icon_gem", panel.gemTextFinish);
    finish.onClick.Add(panel, &UpgradePanelState::OnClickFinish);
    Button& video = kit::BlankButton(skip, "WatchAd", kit::Primary, ACTION);
    video.object().Add<Stack>(Stack::Flow::Row, 8, Insets{14, 0, 14, 6});
    kit::Icon(video, "Icon", "ui/icon_video", 42);
    // The caption is fixed text, so it must be changed together with the time that a video takes
    // off the delivery.
    kit::Text(video, "Label", Tr("upgrade_video", "-30 min"), theme::BUTTON.Sized(28));
    video.onClick.Add(panel, &UpgradePanelState::OnClickWatchAd);
    panel.watchAdButton = video.object();

    // At the top.
    Stack& done = kit::Row(detail, 10, "DoneGroup");
    panel.upgradeBtnDonePanel = done.object();
    kit::Icon(done, "Icon", "ui/icon_check", 48);
    kit::Text(done, "Label", Tr("max_level", "Highest level"), theme::HEADING.Sized(28));

    Button& vip = kit::IconButton(root, "Vip", kit::Buy, "ui/icon_star", 72);
    // Placed on the root rather than in the dialog, so it keeps to the corner of the screen
    // whatever the dialog's size.
    Box::Of(vip).At(Anchor::BOTTOM_LEFT, {60, 40});
    vip.onClick.Add(panel, &UpgradePanelState::OnClickVIP);
    panel.vipIcon = vip.object();

    kit::CloseButton(body).onClick.Add(panel, &UpgradePanelState::OnClickClose);
    // No item is chosen yet and the buy and delivery groups still have empty captions, so they
    // must not show before the state has filled them.
    for (Object* group : {panel.upgradeBtnPanel.get(), panel.upgradeBtnFinishPanel.get(),
                          panel.upgradeBtnDonePanel.get(), panel.vipIcon.get()}) {
        group->SetActive(false);
    }
    return panel;
}

}  // namespace corvessa
