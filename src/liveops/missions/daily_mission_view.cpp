/*
 * Builds the object trees of the missions popup and of the lobby's missions button, and hands
 * their parts to the components that drive them. Texts and pictures that depend on the missions
 * are left empty or as placeholders, since DailyMissionState and its rows fill them when the popup
 * opens. The references set here are the contract: a part that is not assigned is skipped by the
 * popup's null checks instead of being reported. Taps are bound to the component methods, so no
 * mission logic runs in the builders.
 */
#include "liveops/missions/daily_mission_view.h"

#include <algorithm>

#include "engine/graphics/draw_order.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "liveops/missions/daily_mission_lobby.h"
#include "liveops/missions/daily_mission_state.h"
#include "liveops/rewards/reward_panel.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr float WIDTH = 860;
// Five rows of 112 with four gaps of 10 need a height of 600, so the list of 330 shows fewer than
// three at once and has to scroll.
constexpr float ROW_WIDTH = 740, ROW_HEIGHT = 112;
constexpr Vec2 LIST{768, 330};
constexpr Vec2 END_BUTTON{150, 66};
/// The flying gem's size in world units.
constexpr float GEM_UNITS = 0.6f;

/// A flying gem of a claim.
Object& FlyingGem(Object& parent) {
    // Serves as the rows' gemProp, from which SpawnEffect makes one gem at a time.
    Object& gem = parent.AddChild("FlyingGem").Add<SortingGroup>(theme::FLIGHTS);
    auto& picture = gem.Add<SpriteRenderer>(FindSprite("SpriteItems/gem"));
    const Vec2 size = picture.Bounds().Size();
    // One factor for both axes keeps the picture's shape and brings its longer side to GEM_UNITS.
    // A picture of 120 by 100 is divided by 120. The sprite must have a size above zero.
    gem.scale = Vec2{GEM_UNITS * PIXELS_PER_UNIT / std::max(size.x, size.y)};
    return gem;
}

// Without an icon the button holds its caption alone; with one, the icon is added first and so
// stands before the caption.
Button& EndButton(Object& parent, std::string name, kit::Style style, Phrase caption, std::string_view icon = {}) {
    Button& button = kit::BlankButton(parent, std::move(name), style, END_BUTTON);
    button.object().Add<Stack>(Stack::Flow::Row, 6, Insets{12, 0, 12, 6});
    if (!icon.empty()) kit::Icon(button, "Icon", icon, 36);
    kit::Text(button, "Label", std::move(caption), theme::BUTTON.Sized(26));
    return button;
}

// The index only names the card. Which mission the row shows is decided by InitPanel and can
// change after every claim.
DailyMissionElement& Row(Object& list, int index, DailyMissionState& panel) {
    Stack& card = kit::Card(list, "Mission" + std::to_string(index));
    card.flow = Stack::Flow::Row;
    card.gap = 16;
    card.padding = {18, 10, 18, 10};
    card.justify = Align::Start;
    Box::Of(card).Sized(ROW_WIDTH, ROW_HEIGHT);
    auto& row = card.object().Add<DailyMissionElement>();
    // The way back to the popup: without it a claim would not refresh the list, and Go would do
    // nothing.
    row.panel = panel;
    // A placeholder picture, replaced by the mission's own in InitElement.
    row.icon = kit::Icon(card, "Icon", "missions/mission_coins", 72);

    Stack& words = kit::Column(card, 2, "Words");
    words.align = Align::Start;
    row.title = kit::Text(words, "Title", "", theme::HEADING.Sized(26));
    // The fixed box keeps the columns of different rows in line, whatever the length of the
    // mission's name.
    Box::Of(*row.title).Sized(300, 32);
    row.description = kit::Paragraph(words, "", "Description");
    Box::Of(*row.description).Sized(300, 30);
    Stack& progress = kit::Row(words, 10, "Progress");
    row.progressMask = kit::Bar(progress, "Bar", 200);
    row.progressText = kit::Text(progress, "Count", "", theme::HEADING.Sized(22));
    Box::Of(*row.progressText).Sized(110, 28);

    Stack& ends = kit::Column(card, 4, "Ends");
    // Finishing at once is offered beside Go, so it goes with it.
    Stack& running = kit::Row(ends, 10, "Running");
    Button& go = EndButton(running, "Go", kit::Secondary, Tr("mission_go", "Go"));
    go.onClick.Add(row, &DailyMissionElement::OnClickGo);
    // This is the container of both buttons, not the Go button itself. With the button here,
    // Finish would stay visible on rows that are ready to claim or already claimed.
    row.goBtn = running.object();
    // The caption is written out, so it has to be changed together with
    // MissionController::CLAIM_GEMS, which is 3.
    Button& claim = EndButton(ends, "Claim", kit::Primary, "+3", "ui/icon_gem");
    claim.onClick.Add(row, &DailyMissionElement::OnClickClaim);
    row.claimBtn = claim.object();
    // Claimed gems fly out of the Claim button, which is still shown when SpawnEffect reads its
    // position.
    row.gemIcon = claim.object();
    Stack& done = kit::Row(ends, 6, "Completed");
    kit::Icon(done, "Tick", "missions/mission_done", 44);
    kit::Text(done, "Label", Tr("mission_done", "Done"), theme::HEADING.Sized(24));
    row.completedPanel = done.object();

    // The price comes from the same constant that FinishNow charges.
    Button& finish =
        EndButton(running, "Finish", kit::Buy, std::to_string(MissionController::FINISH_GEMS), "ui/icon_gem");
    finish.onClick.Add(row, &DailyMissionElement::OnClickFinish);
    row.finishBtn = finish.object();

    row.gemProp = FlyingGem;
    row.rewardClip = FindSound("sfx/reward");
    return row;
}

}  // namespace

DailyMissionState& BuildDailyMissionState(Object& machine) {
    Object& root = kit::Screen(machine, "DailyMissionState", theme::PANEL);
    auto& panel = root.Add<DailyMissionState>();
    Stack& body = kit::Dialog(root, Tr("mission_title", "Daily Missions"), WIDTH, kit::Primary);
    body.gap = 14;

    Stack& head = kit::Well(body, "Head");
    head.flow = Stack::Flow::Row;
    head.gap = 18;
    Stack& done = kit::Column(head, 4, "Claimed");
    Stack& barLine = kit::Row(done, 10, "BarLine");
    panel.progressMask = kit::Bar(barLine, "Bar", 300, kit::Buy);
    // Stands until InitPanel first runs, shortly after the popup is enabled.
    panel.progressTextMain = kit::Text(barLine, "Count", "0/5", theme::HEADING.Sized(28));
    Box::Of(*panel.progressTextMain).Sized(70, 34);
    Stack& bonus = kit::Row(done, 8, "Bonus");
    // The hint shares its line with the tick and the "all done" text below. InitPanel shows the
    // hint while a mission is unclaimed and the other two once none is.
    Label& hint = kit::Text(bonus, "GemCompleted",
                            Tr("mission_bonus", "Finish all five: +{0}").With(MissionController::BONUS_GEMS),
                            theme::HEADING.Sized(22));
    Box::Of(hint).Sized(250, 30);
    panel.gemCompletedText = hint.object();
    Image& tick = kit::Icon(bonus, "Tick", "missions/mission_done", 36);
    panel.tickCompleted = tick.object();
    Label& all = kit::Text(bonus, "AllDone", Tr("mission_all_done", "All done for today!"), theme::HEADING.Sized(22));
    Box::Of(all).Sized(250, 30);
    panel.completedMask = all.object();
    kit::Icon(bonus, "Gem", "ui/icon_gem", 34);

    Stack& clock = kit::Row(head, 8, "Clock");
    kit::Icon(clock, "Icon", "ui/icon_clock", 48);
    panel.timeText = kit::Text(clock, "Time", "", theme::HEADING.Sized(28));
    Box::Of(*panel.timeText).Sized(140, 36);

    ScrollView& list = kit::ScrollList(body, "Missions", LIST);
    list.content->object().Need<Stack>().gap = 10;
    panel.scrollRect = list;
    // The order of missionPanels is the order on screen, and InitPanel fills it from the front, so
    // claimable missions land in the top rows. There must be a row for each of the DAILY_COUNT
    // missions, as those beyond the last row would not be shown.
    for (int index = 0; index < MissionController::DAILY_COUNT; ++index) {
        panel.missionPanels.push_back(Row(list.content->object(), index, panel));
    }
    // The bonus for the last claim is spawned from this template.
    panel.rewardPanel = RewardPanelTemplate;
    kit::CloseButton(body).onClick.Add(panel, &DailyMissionState::OnClickClose);
    return panel;
}

DailyMissionLobby& BuildDailyMissionLobby(Object& sideBar, Object& screen, Ref<Button>& button) {
    Button& tap = kit::CaptionedButton(sideBar, "MissionButton", kit::Secondary, "missions/icon_missions",
                                       Tr("missions", "Missions"));
    button = tap;
    // The component goes on the button's parent, which also holds the caption, so it does not sit
    // on the button that it refers to as missionDailyBtnImage.
    Object& slot = *tap.object().parent();
    auto& lobby = slot.Add<DailyMissionLobby>();
    lobby.missionDailyBtnImage = tap.object();
    // Found by name, so this relies on CaptionedButton calling that child "Caption".
    lobby.missionRealText = slot.Need("Caption").Get<Label>();
    Label& lock = kit::Text(slot, "LockCaption", "", theme::ON_COLOR.Sized(20));
    Box::Of(lock).Sized(104, 28);
    lobby.unlockText = lock;

    Label& mark = kit::Badge(tap, "Noti", "!");
    // Badge returns the label inside the mark. Its parent is kept, so that switching it hides the
    // background along with the text.
    lobby.missionNoti = *mark.object().parent();
    lobby.missionNoti->SetActive(false);

    Label& time = kit::Badge(tap, "CountDown", "", kit::Secondary);
    time.SetStyle(theme::ON_COLOR.Sized(16));
    Box::Of(time).Sized(76, 22);
    Box::Of(*time.object().parent()).CenteredOn(Anchor::BOTTOM, {0, 18});
    lobby.countDownText = time;
    // As with the mark, the label takes the text and its parent is what gets shown or hidden.
    lobby.timeMask = *time.object().parent();

    // The toast stands beside the side bar, out of its scrolling window.
    Stack& toast = kit::Card(screen, "MissionToast");
    toast.flow = Stack::Flow::Column;
    toast.gap = 4;
    toast.padding = {14, 8, 14, 10};
    // The width is fixed and the height follows the content, a name line above a bar.
    Box::Of(toast).Sized(260, AUTO).CenteredOn(Anchor::RIGHT, {-310, 40});
    Stack& line = kit::Row(toast, 6, "Line");
    lobby.missionText = kit::Text(line, "Name", "", theme::HEADING.Sized(20));
    Box::Of(*lobby.missionText).Sized(190, 26);
    lobby.tick = kit::Icon(line, "Tick", "missions/mission_done", 28).object();
    lobby.progressMask = kit::Bar(toast, "Bar", 220);
    lobby.missionPanel = toast.object();
    // Starts hidden, like the mark on the button, until the lobby component shows it.
    lobby.missionPanel->SetActive(false);
    return lobby;
}

}  // namespace corvessa
