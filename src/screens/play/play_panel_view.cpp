/*
 * Builds the play panel's object tree and stores the parts that PlayPanelState fills in its public
 * fields. BuildPlayPanelState makes the dialog, and helpers add the goal card, the gift bar, the
 * boosts and the popups, each binding its buttons to the panel's methods. Texts and sprites that
 * depend on the level are placeholders until the panel is enabled. Several lists are read by
 * index, so the order in which they are filled matters as much as their content.
 */
#include "screens/play/play_panel_view.h"

#include <fmt/format.h>

#include "core/animation_controllers.h"
#include "core/utils.h"
#include "engine/motion/rig.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "flow/level/boost_controls.h"
#include "flow/tutorial/lobby_tutorials.h"
#include "liveops/skins/skin_picker_view.h"
#include "screens/play/play_panel_state.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// These counts fix how many numbered sprites are looked up and how many markers and slots exist. A
// gift box with more than REWARD_SLOTS rewards is cut short by SetUIGiftBox.
constexpr int OBJECTIVES = 4, CONDITIONS = 3, REWARD_SLOTS = 4, HOTELS = 6;
constexpr float WIDTH = 660, RIGHT_WIDTH = 320, INFO = 64;
// This order is used both for the toggles and for the lines of their explanation, which keeps the
// two alike.
constexpr BoostType WHOLE_LEVEL_BOOSTS[] = {BoostType::MoveSpeed, BoostType::WorkSpeed, BoostType::DoubleCoin};

// `first` is where the names start, while the list itself still starts at 0. For "ui/hotel_item_",
// 6 and 1 it finds ui/hotel_item_1 to ui/hotel_item_6, with hotel 1 at index 0.
std::vector<const Sprite*> Numbered(std::string_view prefix, int count, int first = 0) {
    std::vector<const Sprite*> sprites;
    for (int i = first; i < first + count; ++i) sprites.push_back(FindSprite(fmt::format("{}{}", prefix, i)));
    return sprites;
}

/// The small blue "i" that opens a card's explanation, on the card's top right corner.
corvessa::Button& InfoButton(Object& card, std::string name) {
    corvessa::Button& info = kit::IconButton(card, std::move(name), kit::Secondary, "ui/icon_info", INFO);
    // The card lays out its children in a stack; floating lets the button sit on the corner
    // instead of taking a place in it.
    Box::Of(info).floating = true;
    Box::Of(info).CenteredOn(Anchor::TOP_RIGHT, {-10, -12});
    return info;
}

/// An explanation over the whole window that goes at a tap anywhere on it.
Stack& InfoPopup(Object& window, std::string name, Phrase title, PlayPanelState& panel,
                 void (PlayPanelState::*hide)()) {
    Object& popup = kit::Blocker(window, std::move(name));
    Box::Of(popup).floating = true;
    corvessa::Button& tap = popup.AddChild("Tap").Add<corvessa::Button>();
    Box::Of(tap).Fill();
    // `hide` may be the same method that opens the popup: it flips the state, and a tap here can
    // come only while the popup is shown.
    tap.onClick.Add(panel, hide);
    Stack& card = kit::Card(popup, "Card");
    card.align = Align::Stretch;
    card.gap = 10;
    Box::Of(card).Fill({30, 34, 30, 30});
    kit::Text(card, "Title", std::move(title), theme::HEADING.Sized(32));
    // Callers get the card to fill and reach the popup as its parent, so the card has to stay a
    // direct child of the popup.
    return card;
}

/// A rule or a boost with a line on it.
void InfoLine(Stack& card, std::string name, const Sprite* icon, Phrase text) {
    Stack& line = kit::Row(card, 14, std::move(name));
    line.justify = Align::Start;
    kit::Icon(line, "Icon", icon, 56);
    Box::Of(kit::Text(line, "Text", std::move(text), theme::BODY.Sized(22).Aligned(Align::Start))).Sized(460, 60);
}

void BuildGoal(Stack& column, PlayPanelState& panel) {
    Stack& card = kit::Card(column, "Goal");
    card.gap = 6;
    Box::Of(card).Sized(RIGHT_WIDTH, AUTO);
    kit::Text(card, "Title", Tr("lose_goal", "Goal"), theme::HEADING.Sized(26));
    InfoButton(card, "InfoGoals").onClick.Add(panel, &PlayPanelState::btnInfoGoals_Onclick);

    Stack& line = kit::Row(card, 12, "Objective");
    // The names start at 0 here, so a sprite's index is the objective's id.
    panel.objectiveSprites = Numbered("level/objective_", OBJECTIVES);
    corvessa::Button& icon = kit::BlankButton(line, "ObjectiveButton", kit::Secondary, {64, 64});
    // The button's own face is made transparent, which leaves the icon as the visible part of a 64
    // × 64 tap area.
    icon.object().visual->color.a = 0;
    icon.onClick.Add(panel, &PlayPanelState::OnClickObjective);
    // The first sprite stands in until OnEnable puts in the one for the level.
    panel.objectiveIcon = kit::Icon(icon, "Icon", panel.objectiveSprites.front(), 62);
    Label& amount = kit::Text(line, "Amount", "", theme::HEADING.Sized(46));
    Box::Of(amount).Sized(150, 60);
    panel.objectiveText = amount;

    Stack& markers = kit::Row(card, 10, "Conditions");
    Box::Of(markers).Sized(AUTO, 44);
    for (int id = 0; id < CONDITIONS; ++id) {
        corvessa::Button& marker = kit::BlankButton(markers, fmt::format("Condition{}", id), kit::Secondary, {64, 44});
        marker.object().visual->color.a = 0;
        kit::Icon(marker, "Icon", fmt::format("level/condition_{}", id), 44);
        marker.onClick.Add(panel, [&panel, id] { panel.OnClickCondition(id); });
        // Appended in order of id, as OnEnable asks the level about condition 0 for entry 0, and
        // so on. The whole button is stored, so hiding a marker takes its tap area away too.
        panel.conditions.emplace_back(marker.object());
    }
}

void BuildGiftBar(Stack& column, PlayPanelState& panel) {
    Stack& card = kit::Card(column, "Gift");
    card.gap = 8;
    Box::Of(card).Sized(RIGHT_WIDTH, AUTO);
    panel.txtStateGift = kit::Text(card, "State", "", theme::HEADING.Sized(24));
    Box::Of(*panel.txtStateGift).Sized(RIGHT_WIDTH - 90, 30);

    Stack& line = kit::Row(card, 6, "Line");
    // The names count hotels from 1, which matches the chapter − 1 that OnEnable uses as the
    // index.
    panel.spriteItemHotel = Numbered("ui/hotel_item_", HOTELS, 1);
    panel.imgItemHotel = kit::Icon(line, "Hotel", panel.spriteItemHotel.front(), 52);
    Image& filling = kit::Bar(line, "Bar", 176);
    panel.imgValueGiftBar = filling;
    // The numbers hang on the bar that holds the filling, not on the filling, so they are laid out
    // over the bar's full width however little of it is filled.
    Label& value = kit::Text(*filling.object().parent(), "Value", "", theme::ON_COLOR.Sized(22));
    Box::Of(value).Fill({8, 0, 8, 2});
    panel.txtValueGiftBar = value;
    // SetStateGiftBar takes the front of this list for whichever box is next.
    panel.spriteItemBox = {FindSprite("ui/icon_gift")};
    corvessa::Button& box = kit::BlankButton(line, "GiftBox", kit::Secondary, {64, 64});
    box.object().visual->color.a = 0;
    panel.imgItemBoxGift = kit::Icon(box, "Icon", panel.spriteItemBox.front(), 60);
    box.onClick.Add(panel, &PlayPanelState::btnInfoGift_Onclick);
}

void BuildBoosts(Stack& body, PlayPanelState& panel) {
    Stack& row = kit::Row(body, 22, "BoostLine");
    // The template below is stored and called later, so it holds a Ref to the panel and one to the
    // toggle instead of references to this function's locals.
    const Ref<PlayPanelState> owner = &panel;
    for (BoostType type : WHOLE_LEVEL_BOOSTS) {
        BoostScript& toggle = BuildBoostToggle(row, type);
        // The paths as they are when the tutorial comes, with the panel in its place.
        toggle.tutorialTemplate = [owner, toggle = Ref(toggle), type](Object& parent) -> Object& {
            // The Play button does not exist yet while this loop runs: BuildPlayPanelState adds it
            // after the boosts. Reading btnPlay here in the call, not at capture, is what makes
            // its path available.
            return BuildBoosterTutorial(parent, type, toggle->object().Path(), owner->btnPlay->Path());
        };
    }
    Object& spot = row.object().AddChild("InfoSpot");
    Box::Of(spot).Sized(INFO, 112);
    corvessa::Button& info = kit::IconButton(spot, "InfoBoosts", kit::Secondary, "ui/icon_info", INFO);
    info.onClick.Add(panel, &PlayPanelState::btnInfoBooster_Onclick);
}

void BuildInfoPopups(Object& window, PlayPanelState& panel) {
    Stack& goals = InfoPopup(window, "InfoGoalsPopup", Tr("info_goals_title", "Goals and Rules"), panel,
                             &PlayPanelState::btnInfoGoals_Onclick);
    kit::Paragraph(goals, Tr("info_goals_text")).object().box->Sized(AUTO, 96);
    // The ids are those of the markers on the goal card, so each rule shows the icon of its
    // marker.
    for (int id = 0; id < CONDITIONS; ++id) {
        InfoLine(goals, fmt::format("Rule{}", id), FindSprite(fmt::format("level/condition_{}", id)),
                 Tr(fmt::format("level_rule_{}", id)));
    }
    // The panel flips the whole popup, tap area included, so it is given the card's parent.
    panel.popupInfoGoald = goals.object().parent();

    Stack& boosts = InfoPopup(window, "InfoBoostsPopup", Tr("info_boosts_title", "Boosts"), panel,
                              &PlayPanelState::btnInfoBooster_Onclick);
    kit::Paragraph(boosts, Tr("info_boosts_text", "Pick them before you play: each one works for the whole level."));
    for (BoostType type : WHOLE_LEVEL_BOOSTS) {
        // The enum's number picks the name, the icon and the phrase, so renumbering BoostType
        // would change what each line shows.
        InfoLine(boosts, fmt::format("Boost{}", int(type)), FindSprite(fmt::format("SpriteItems/boost_{}", int(type))),
                 Tr(fmt::format("boost_{}", int(type))));
    }
    panel.popupInfoBooster = boosts.object().parent();
}

void BuildGiftPopup(Object& window, PlayPanelState& panel) {
    // The gift popup comes in two parts: this blocker over the window, and the small card beside
    // the bar. Both close through closeGift, which hides the two together, so a tap on the card or
    // outside it has the same effect.
    Object& close = kit::Blocker(window, "GiftClose");
    Box::Of(close).floating = true;
    close.Add<corvessa::Button>().onClick.Add(panel, &PlayPanelState::closeGift);
    panel.popupInfoGiftClose = close;

    Object& popup = window.AddChild("GiftPopup");
    Box& place = Box::Of(popup);
    place.floating = true;
    place.blocksInput = true;
    place.Sized(380, 170).CenteredOn(Anchor::RIGHT, {-210, -20});
    Stack& card = kit::Card(popup, "Card");
    Box::Of(card).Fill();
    card.gap = 8;
    card.object().Add<corvessa::Button>().onClick.Add(panel, &PlayPanelState::closeGift);
    Box::Of(kit::Text(card, "Title", Tr("gift_next_title", "In the next gift"), theme::HEADING.Sized(24)))
        .Sized(330, 32);
    Stack& slots = kit::Row(card, 10, "Rewards");
    for (int slot = 0; slot < REWARD_SLOTS; ++slot) {
        Stack& item = kit::Well(slots, fmt::format("Reward{}", slot));
        item.gap = 0;
        item.padding = {8, 8, 8, 8};
        // The icon has to be a direct child of its slot, because the panel shows and hides a slot
        // through the image's parent. Its sprite is empty until SetUIGiftBox knows the reward.
        panel.imageItemsBonus.emplace_back(&kit::Icon(item, "Icon", nullptr, 58));
        Label& amount = kit::Text(item, "Amount", "", theme::HEADING.Sized(22));
        Box::Of(amount).Sized(70, 28);
        // Appended once a slot like the images, so that one index finds both halves of a reward.
        panel.textAmountItemsBonus.emplace_back(&amount);
    }
    panel.popupInfoGift = popup;
}

/// The hint on how the daily reward's skin is earned, over the wardrobe, popping up as its animation starts.
void BuildSkinTip(Object& window, PlayPanelState& panel) {
    Object& tip = window.AddChild("SkinTip");
    Box& place = Box::Of(tip).Sized(300, 132);
    place.floating = true;
    place.CenteredOn(Anchor::TOP_LEFT, {400, -330});
    AddUiRig(tip, "skin_tip");
    panel.tipGetSkin = tip.Add<UiSkeletonAnimationController>();
    Image& bubble = kit::Picture(tip, "Bubble", "ui/toast");
    Box::Of(bubble).Fill();
    // The button is on the bubble, so a tap on the tip itself dismisses it.
    bubble.object().Add<corvessa::Button>().onClick.Add(panel, &PlayPanelState::CloseTip_Onclick);
    Label& words =
        kit::Text(bubble, "Text", Tr("skin_tip_daily", "Log in every day: the daily reward brings this uniform."),
                  theme::ON_COLOR.Sized(22).Wrapping());
    Box::Of(words).Fill({26, 16, 40, 18});
    kit::Icon(bubble, "Gift", "ui/icon_gift", 44).object().box->CenteredOn(Anchor::TOP_RIGHT, {-10, -8});
    // Hidden until ShowTipGetSkin activates it and starts its animation; OnEnable hides it again
    // at each opening.
    tip.SetActive(false);
}

}  // namespace

PlayPanelState& BuildPlayPanelState(Object& machine) {
    Object& root = kit::Screen(machine, "PlayPanelState", theme::PANEL);
    auto& panel = root.Add<PlayPanelState>();
    panel.openClip = FindSound("sfx/panel_open");

    // The title is left empty because the ribbon's own label serves as `levelText`, into which
    // OnEnable writes the level's number.
    Stack& body = kit::Dialog(root, "", WIDTH, kit::Primary);
    body.gap = 10;
    body.padding.top = 72;
    body.padding.bottom = 34;
    Object& window = *body.object().parent();
    // The ribbon and its title are found by the names the dialog gives them, so this depends on
    // those names staying as they are.
    Image& ribbon = window.Need("Ribbon").Need<Image>();
    panel.titleBanner = ribbon;
    // The index is the difficulty: 0 green, 1 plain, 2 gold. A difficulty beyond these leaves the
    // banner as it was.
    panel.titleBanners = {FindSprite("ui/ribbon_green"), FindSprite("ui/ribbon"), FindSprite("ui/ribbon_gold")};
    panel.levelText = ribbon.object().Need("Title").Need<Label>();

    Image& tag = kit::Picture(window, "DifficultyTag", "ui/pill");
    Box::Of(tag).floating = true;
    Box::Of(tag).Sized(150, 32).CenteredOn(Anchor::TOP, {0, -52});
    panel.difficultyText = kit::Text(tag, "Difficulty", "", theme::ON_COLOR.Sized(20));
    Box::Of(*panel.difficultyText).Fill({10, 0, 10, 2});

    Stack& top = kit::Row(body, 16, "Top");
    top.align = Align::Start;
    panel.skinController = BuildSkinPicker(top, panel);
    Stack& right = kit::Column(top, 10, "Right");
    BuildGoal(right, panel);
    BuildGiftBar(right, panel);

    BuildBoosts(body, panel);

    Stack& buttons = kit::Row(body, 24, "Buttons");
    corvessa::Button& upgrade = kit::Button(buttons, "Upgrade", kit::Buy, Tr("play_panel_upgrade", "Upgrade"), panel,
                                            &PlayPanelState::OnClickUpgrade);
    // Stored so that OnEnable can hide it where the machine has no upgrade screen to go to.
    panel.btnUpgrade = upgrade.object();
    corvessa::Button& play =
        kit::Button(buttons, "Play", kit::Primary, Tr("play", "Play"), panel, &PlayPanelState::OnClickPlay);
    Box::Of(play).Sized(260, 78);
    // SetPlayInSkin greys this object and its effect, and the boosts' tutorial asks for its path.
    panel.btnPlay = play.object();

    kit::CloseButton(body).onClick.Add(panel, &PlayPanelState::OnClickClose);
    // The popups and the tip hang on the window, not on the body's stack, so they can cover the
    // dialog without pushing its rows about.
    BuildInfoPopups(window, panel);
    BuildGiftPopup(window, panel);
    BuildSkinTip(window, panel);
    return panel;
}

}  // namespace corvessa
