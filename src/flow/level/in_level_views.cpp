/*
 * Builds the screens of a level: the goal, the play screen, the pause panel and the question
 * before giving up. Each public function makes one screen under the given machine object, adds its
 * state component to the root, then lays out the widgets and stores those the state must change in
 * its fields. Labels left empty and first sprites are placeholders for the state to replace.
 * Buttons are bound straight to the state's methods, so no game logic runs here. The helpers above
 * them build the pieces that are shared or too long to stand inline.
 */
#include <fmt/core.h>

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/stack.h"
#include "flow/level/boost_controls.h"
#include "flow/level/level_views.h"
#include "flow/level/pause_state.h"
#include "flow/level/play_state.h"
#include "flow/level/quit_state.h"
#include "flow/level/target_state.h"
#include "simulation/characters/assistant_character.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// These bound the numbered sprites and texts asked for below, so raising one needs a further
// sprite for each new number, and for a condition also a level_rule_ text.
constexpr int OBJECTIVES = 4, CONDITIONS = 3;

std::vector<const Sprite*> Numbered(std::string_view prefix, int count) {
    std::vector<const Sprite*> sprites;
    sprites.reserve(std::size_t(count));
    // The place in the list equals the number in the sprite's name: "level/objective_" with a
    // count of 4 gives level/objective_0 to level/objective_3.
    for (int i = 0; i < count; ++i) sprites.push_back(FindSprite(fmt::format("{}{}", prefix, i)));
    return sprites;
}

/// The conditions of the level in a row, each shown only when the level lists it.
std::vector<Ref<Object>> ConditionRow(Object& parent, float size) {
    Stack& row = kit::Row(parent, 10, "Conditions");
    std::vector<Ref<Object>> icons;
    icons.reserve(CONDITIONS);
    for (int id = 0; id < CONDITIONS; ++id) {
        // An icon is made for each condition, whether the level has it or not, so that a
        // condition's id is also its index in the returned list.
        icons.emplace_back(
            kit::Icon(row, fmt::format("Condition{}", id), fmt::format("level/condition_{}", id), size).object());
    }
    return icons;
}

/// A dark rounded pill with an icon and a text, as on the top of the play screen.
Label& Pill(Stack& row, std::string name, Object*& iconSpot, float width) {
    Object& pill = row.object().AddChild(std::move(name));
    Box::Of(pill).Sized(width, 56);
    pill.Add<Image>(FindSprite("ui/pill"));
    Stack& inside = kit::Row(pill, 10);
    Box::Of(inside).Fill({6, 0, 18, 0});
    // The spot is handed back empty through the reference, so the caller can put in one icon or,
    // for the clock, several layers. It is added before the text and so comes first in the row.
    iconSpot = &inside.object().AddChild("Icon");
    Box::Of(*iconSpot).Sized(50, 50);
    return kit::Text(inside, "Value", "", theme::ON_COLOR.Sized(30));
}

void BuildClock(Object& spot, PlayState& play) {
    // Three layers of the same size, added from back to front: the face, the radial fill and the
    // hand. All are 50 wide to match the spot made by Pill.
    kit::Icon(spot, "Face", "level/hud_clock_face", 50);
    Image& fill = kit::Icon(spot, "Fill", "level/hud_clock_fill", 50);
    fill.fill = Image::Fill::Radial;
    // The clock starts with nothing filled, and the play state gets the fill and the hand to move
    // them.
    fill.fillAmount = 0;
    play.clockForeground = fill;
    Image& hand = kit::Picture(spot, "Hand", "level/hud_clock_hand");
    Box::Of(hand).Sized(50, 50);
    play.clockHand = hand;
}

void BuildObjective(Stack& top, PlayState& play) {
    Object& goal = top.object().AddChild("Objective");
    Box::Of(goal).Sized(420, 56);
    goal.Add<Image>(FindSprite("ui/pill"));
    Image& track = kit::Picture(goal, "Track", "ui/bar_track");
    // The track runs from 80 to 380 within the 420 of the pill. That leaves the left end to the
    // icon, 70 wide around 40, and the right end to the check mark, centred 22 from the edge.
    Box::Of(track).Sized(300, 34).At({0, 0.5f}, {80, 0});
    Object& mask = track.object().AddChild("Mask");
    // The mask is 12 narrower than the track, so it leaves a rim of 6 at each end when full.
    Box& maskBox = Box::Of(mask).Sized(288, 24).At({0, 0.5f}, {6, 0});
    // The pivot on the left edge keeps that edge in place when the width changes, so the bar grows
    // to the right and not from its middle.
    maskBox.pivot = {0, 0.5f};
    // The filling stretches with the mask, so setting the mask's size is enough to show progress.
    Box::Of(kit::Picture(mask, "Filling", "ui/bar_gold")).Fill();
    play.objectiveProgressMask = mask;

    // The numbers hang on the track and not on the mask, so they stay centred while the bar grows.
    // Gain and goal are separate labels so that each can be set without rewriting the other.
    Stack& numbers = kit::Row(track, 2, "Numbers");
    Box::Of(numbers).CenteredOn(Anchor::CENTER);
    play.objectiveProgress = kit::Text(numbers, "Gain", "0", theme::ON_COLOR.Sized(26));
    kit::Text(numbers, "Slash", "/", theme::ON_COLOR.Sized(26));
    play.objective = kit::Text(numbers, "Goal", "", theme::ON_COLOR.Sized(26));

    // No sprite yet: the goal's kind is known only for a given level, and the sprites to choose
    // from are stored just below.
    Image& icon = kit::Icon(goal, "Icon", nullptr, 70);
    Box::Of(icon).CenteredOn({0, 0.5f}, {40, 2});
    play.objectiveIcon = icon;
    play.objectiveSprites = Numbered("level/objective_", OBJECTIVES);
    Image& full = kit::Icon(goal, "Full", "ui/icon_check", 44);
    Box::Of(full).CenteredOn({1, 0.5f}, {-22, 0});
    play.progressFull = full.object();

    Object& conditions = goal.AddChild("Under");
    // The row is as wide as its icons need. Its centre lies 30 below the pill, so with a height of
    // 44 it starts 8 under the edge.
    Box::Of(conditions).Sized(AUTO, 44).CenteredOn({0.5f, 0}, {0, -30});
    play.conditions = ConditionRow(conditions, 40);
}

void BuildHands(Object& root, PlayState& play, AssistantCharacter& clerk) {
    Stack& hands = kit::Row(root, 28, "Hands");
    Box::Of(hands).At({0.5f, 0}, {0, 46});
    for (int hand = 0; hand < 2; ++hand) {
        Object& slot = hands.object().AddChild(hand == 0 ? "LeftHand" : "RightHand");
        Box::Of(slot).Sized(84, 84);
        slot.Add<Image>(FindSprite("level/hand_slot"));
        auto& handSlot = slot.Add<HandItemSlot>();
        // Index 0 is the left hand and 1 the right, and each slot needs the clerk as well as the
        // index to know which item it stands for.
        handSlot.itemIndex = hand;
        handSlot.assistant = clerk;
        Image& ring = kit::Picture(slot, "Held", "level/clock_ring");
        // The ring reaches 6 past the slot on each side, 96 against 84, so it frames the slot.
        Box::Of(ring.object()).Fill({-6, -6, -6, -6});
        handSlot.spriteRenderer = ring.object();
        slot.Add<Button>().onClick.Add(handSlot, &HandItemSlot::OnClickThrowItem);
    }
    // The row is stored as a whole, so both hands can be reached through one object.
    play.handSlots = hands.object();
}

/// A switch of the pause panel: one button when it is on, a greyed one when it is off.
void SwitchPair(Stack& row, std::string name, std::string_view icon, PauseState& pause, void (PauseState::*flip)(),
                Ref<Object>& on, Ref<Object>& off) {
    // Both buttons fill the same spot and call the same flip, so a tap works whichever is showing.
    // They come back through on and off, and the pause state must show just one of them at a time.
    Object& spot = row.object().AddChild(std::move(name));
    Box::Of(spot).Sized(96, 96);
    corvessa::Button& onButton = kit::IconButton(spot, "On", kit::Secondary, icon, 96);
    onButton.onClick.Add(pause, flip);
    corvessa::Button& offButton = kit::IconButton(spot, "Off", kit::Secondary, icon, 96);
    offButton.onClick.Add(pause, flip);
    // The off button has the same style and icon as the other, so the grey tint and the cross are
    // what tell them apart.
    offButton.object().Get<Image>()->color = Color::Hex(0x9a9a9a);
    Box::Of(kit::Icon(offButton, "Cross", "ui/icon_close", 36)).CenteredOn(Anchor::BOTTOM_RIGHT, {-14, 14});
    on = onButton.object();
    off = offButton.object();
}

}  // namespace

void BuildTargetState(Object& machine) {
    Object& root = kit::Screen(machine, "TargetState", theme::PANEL);
    auto& target = root.Add<TargetState>();
    Stack& body = kit::Dialog(root, Tr("target_title", "Today's Goal"), 720, kit::Primary);
    Stack& row = kit::Row(body, 24, "Row");
    // The sprites have to be loaded before the next line takes the first as a placeholder. The
    // same holds for the objective sprites below.
    target.clerkSkins = Numbered("level/clerk_portrait_", 3);
    target.clerkImg = kit::Icon(row, "Clerk", target.clerkSkins[0], 170);

    Stack& right = kit::Column(row, 14, "Goal");
    Image& board = kit::Picture(right, "Board", "level/goal_board");
    Box::Of(board).Sized(420, 130);
    Stack& line = kit::Row(board, 10, "Line");
    Box::Of(line).Fill({24, 10, 24, 10});
    target.objectiveSprites = Numbered("level/objective_", OBJECTIVES);
    target.objectiveImg = kit::Icon(line, "Objective", target.objectiveSprites[0], 96);
    Stack& words = kit::Column(line, 0, "Words");
    // Both labels start empty and are stored for the target state to fill in for the level.
    target.objectiveText = kit::Text(words, "Text", "", theme::ON_COLOR.Sized(26));
    target.objectiveNumber = kit::Text(words, "Number", "", theme::TITLE.Sized(48));
    // Larger icons than on the play screen, 64 against 40, but in the same order by id.
    target.conditions = ConditionRow(right, 64);

    kit::Button(body, "Start", kit::Primary, Tr("level_start", "Start"), target, &TargetState::ClosePanel);
    target.openClip = FindSound("sfx/panel_open");
    target.closeClip = FindSound("sfx/panel_close");
}

void BuildPlayState(Object& machine, AssistantCharacter& clerk) {
    Object& root = kit::Screen(machine, "PlayState", theme::SCREEN);
    auto& play = root.Add<PlayState>();
    Stack& top = kit::Row(root, 20, "Top");
    Box::Of(top).At({0.5f, 1}, {0, -34});
    // Pill sets this pointer, so it may be followed only after the call. The same goes for the
    // guests' spot.
    Object* clockSpot = nullptr;
    play.timeCountDown = Pill(top, "Time", clockSpot, 170);
    BuildClock(*clockSpot, play);
    Object* guestSpot = nullptr;
    play.customerCountDown = Pill(top, "Guests", guestSpot, 140);
    kit::Icon(*guestSpot, "Guest", "level/happy_icon", 46);
    BuildObjective(top, play);

    corvessa::Button& pause = kit::IconButton(root, "Pause", kit::Secondary, "ui/icon_pause", 84);
    Box::Of(pause).CenteredOn(Anchor::TOP_LEFT, {64, -62});
    pause.onClick.Add(play, &PlayState::OnClickPause);
    play.pauseBtn = pause.object();

    // The hands need the clerk, which is why this screen alone takes one as a parameter.
    BuildHands(root, play, clerk);
    BuildInLevelBoosts(root, play);
    play.objtiveCompletedClip = FindSound("sfx/objective");
    play.useItemClip = FindSound("sfx/reward");
    // The props are stored as builders and not as objects, so nothing is made until one is used,
    // and then under the parent given at that time.
    play.candyProp = [](Object& parent) -> Object& {
        return kit::Icon(parent, "CandyProp", "SpriteItems/boost_5000000", 1).object();
    };
    play.hatProp = [](Object& parent) -> Object& {
        return kit::Icon(parent, "HatProp", "SpriteItems/boost_4000000", 1).object();
    };
}

void BuildPauseState(Object& machine) {
    Object& root = kit::Screen(machine, "PauseState", theme::PANEL);
    auto& pause = root.Add<PauseState>();
    Stack& body = kit::Dialog(root, Tr("pause_title", "Paused"), 620, kit::Secondary);
    // The ribbon is looked up with Find and may be missing; the banner and the level label are
    // then left empty, so code that uses them must test them first.
    if (Object* ribbon = root.Find("Ribbon")) pause.titleBanner = ribbon->Get<Image>();
    // A banner is picked by its place in this list, so the order must stay as it is.
    pause.titleBanners = {FindSprite("ui/ribbon_blue"), FindSprite("ui/ribbon"), FindSprite("ui/ribbon_gold")};
    if (pause.titleBanner) pause.levelText = pause.titleBanner->object().Need("Title").Get<Label>();

    Stack& switches = kit::Row(body, 28, "Switches");
    // The last two arguments are filled in by the call, and the pair must match the method:
    // Music's objects go with ChangeMusic.
    SwitchPair(switches, "Music", "ui/icon_music", pause, &PauseState::ChangeMusic, pause.musicOnPanel,
               pause.musicOffPanel);
    SwitchPair(switches, "Sound", "ui/icon_sound", pause, &PauseState::ChangeSfx, pause.sfxOnPanel, pause.sfxOffPanel);
    SwitchPair(switches, "Vibration", "ui/icon_vibration", pause, &PauseState::ChangeVibration, pause.vibrationOnPanel,
               pause.vibrationOffPanel);

    // The toggles sit in the dialog's body but are also given the root of the pause panel.
    pause.boosts = BuildBoostToggles(body.object(), &root);

    Stack& buttons = kit::Row(body, 24, "Buttons");
    kit::Button(buttons, "Quit", kit::Danger, Tr("quit", "Quit"), pause, &PauseState::ClickQuit);
    kit::Button(buttons, "Continue", kit::Primary, Tr("continue", "Continue"), pause, &PauseState::ClickContinue);
    // The cross has a handler of its own, apart from Continue, so a change to one way of leaving
    // the panel may be needed in the other too.
    kit::CloseButton(body).onClick.Add(pause, &PauseState::OnClickClose);
    pause.openClip = FindSound("sfx/panel_open");
}

void BuildQuitState(Object& machine) {
    Object& root = kit::Screen(machine, "QuitState", theme::PANEL);
    auto& quit = root.Add<QuitState>();
    Stack& body = kit::Dialog(root, Tr("quit_title", "Give Up?"), 600, kit::Danger);
    kit::Paragraph(body, Tr("quit_text", "You will lose this level and the progress you made."));
    Stack& well = kit::Well(body);
    Stack& progress = kit::Row(well, 8, "Progress");
    quit.objectiveSprites = Numbered("level/objective_", OBJECTIVES);
    // The icon and the two labels repeat the goal and the gain so far, so the player sees what
    // would be lost.
    quit.objectiveIcon = kit::Icon(progress, "Objective", quit.objectiveSprites[0], 80);
    quit.objectiveCurrent = kit::Text(progress, "Current", "", theme::HEADING.Sized(44));
    quit.objectiveTarget = kit::Text(progress, "Target", "", theme::HEADING.Sized(44));
    quit.conditionImages = ConditionRow(well, 56);
    corvessa::Button& info = kit::IconButton(well, "Info", kit::Secondary, "ui/icon_info", 52);
    // A floating box is left out of the well's own layout, so the button can sit in the corner
    // without pushing the other content aside.
    Box::Of(info).floating = true;
    Box::Of(info).CenteredOn(Anchor::TOP_RIGHT, {-6, -6});
    info.onClick.Add(quit, &QuitState::btnShowInfoGoals);

    // What the goal and the rules mean, over the question until it is tapped.
    Object& popup = kit::Blocker(*body.object().parent(), "InfoGoals");
    // The popup hangs on the parent of the body, not on the body, so it lies over the dialog's
    // content and is not laid out as one more row of it.
    Stack& card = kit::Card(popup, "Card");
    Box::Of(card).Fill({24, 24, 24, 24});
    kit::Text(card, "Title", Tr("info_goals_title", "Goals and Rules"), theme::HEADING.Sized(32));
    kit::Paragraph(card, Tr("info_goals_text",
                            "Reach the goal before the day is over. The rules shown under it must "
                            "not be broken, or the day ends early."));
    // Icon and text are matched by id: rule 1 shows level/condition_1 beside the text of
    // level_rule_1, so both must speak of the same condition.
    for (int id = 0; id < CONDITIONS; ++id) {
        Stack& rule = kit::Row(card, 10, fmt::format("Rule{}", id));
        kit::Icon(rule, "Icon", fmt::format("level/condition_{}", id), 44);
        // No fallback text is given here, unlike in the other texts of the popup, so each id needs
        // its own entry among the translations.
        kit::Paragraph(rule, Tr(fmt::format("level_rule_{}", id)));
    }
    // Added after the card and stretched over the whole popup, so a tap on the card closes it as
    // well as one beside it.
    popup.AddChild("Tap").Add<corvessa::Button>().onClick.Add(quit, &QuitState::btnHideInfoGoals);
    Box::Of(popup.Need("Tap")).Fill();
    // Stored so that the info button's handler and the tap's handler act on the same popup.
    quit.infoGoalsPopup = popup;

    Stack& buttons = kit::Row(body, 24, "Buttons");
    kit::Button(buttons, "Cancel", kit::Secondary, Tr("cancel", "Cancel"), quit, &QuitState::ClickCancel);
    kit::Button(buttons, "Confirm", kit::Danger, Tr("quit", "Quit"), quit, &QuitState::ClickConfirm);
    quit.openClip = FindSound("sfx/panel_open");
}

}  // namespace corvessa
