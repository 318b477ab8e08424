#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/stack.h"
#include "flow/game_controller.h"
#include "flow/level/boost_controls.h"
#include "flow/level/level_views.h"
#include "flow/level/second_chance_state.h"
#include "flow/level_screens.h"
#include "simulation/characters/assistant_character.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// A dark rounded pill with an icon and a text, as on the top of the play screen.
Label& Pill(Stack& row, std::string name, std::string_view icon, float width) {
    Object& pill = row.object().AddChild(std::move(name));
    Box::Of(pill).Sized(width, 52);
    pill.Add<Image>(FindSprite("ui/pill"));
    Stack& inside = kit::Row(pill, 10);
    Box::Of(inside).Fill({6, 0, 16, 0});
    kit::Icon(inside, "Icon", icon, 46);
    return kit::Text(inside, "Value", "", theme::ON_COLOR.Sized(28));
}

void BuildPlay(Object& states, AssistantCharacter& clerk) {
    Object& root = kit::Screen(states, "PlayState", theme::SCREEN);
    auto& play = root.Add<PlayState>();
    Stack& top = kit::Row(root, 24, "Top");
    Box::Of(top).At({0.5f, 1}, {0, -36});
    play.timeLabel = Pill(top, "Time", "ui/icon_clock", 160);
    play.guestLabel = Pill(top, "Guests", "level/happy_icon", 140);
    Object& goal = top.object().AddChild("Objective");
    Box::Of(goal).Sized(400, 52);
    Image& fill = kit::Bar(goal, "Bar", 360);
    Box::Of(*fill.object().parent()).At({0.5f, 0.5f}, {20, 0});
    play.objectiveFill = fill;
    play.objectiveLabel = kit::Text(goal, "Value", "", theme::ON_COLOR.Sized(28));
    Box::Of(play.objectiveLabel->object()).At({0.5f, 0.5f}, {20, 0});
    Image& icon = kit::Icon(goal, "Icon", "SpriteItems/coin", 58);
    Box::Of(icon.object()).At({0, 0.5f}, {12, 0});
    play.targetIcon = icon.object();

    Stack& hands = kit::Row(root, 28, "Hands");
    Box::Of(hands).At({0.5f, 0}, {0, 46});
    for (int hand = 0; hand < 2; ++hand) {
        Object& slot = hands.object().AddChild(hand == 0 ? "LeftHand" : "RightHand");
        Box::Of(slot).Sized(84, 84);
        slot.Add<Image>(FindSprite("level/hand_slot"));
        auto& handSlot = slot.Add<HandItemSlot>();
        handSlot.itemIndex = hand;
        handSlot.assistant = clerk;
        Image& ring = kit::Picture(slot, "Held", "level/clock_ring");
        Box::Of(ring.object()).Fill({-6, -6, -6, -6});
        handSlot.spriteRenderer = ring.object();
        slot.Add<Button>().onClick.Add(handSlot, &HandItemSlot::OnClickThrowItem);
    }
    BuildInLevelBoosts(root, play);
}

void BuildTarget(Object& states) {
    Object& root = kit::Screen(states, "TargetState", theme::PANEL);
    auto& target = root.Add<TargetState>();
    Stack& body = kit::Dialog(root, Tr("level_goal_title"), 560, kit::Primary);
    Stack& well = kit::Well(body);
    kit::Icon(well, "Icon", "SpriteItems/coin", 84);
    target.goal = kit::Paragraph(well, "");
    kit::Button(body, "Start", kit::Primary, Tr("level_start"), target, &TargetState::OnClickStart);
}

void BuildResult(Object& states, bool won) {
    Object& root = kit::Screen(states, won ? "WinState" : "LoseState", theme::PANEL);
    auto& result = root.Add<ResultState>();
    result.won = won;
    Stack& body = kit::Dialog(root, Tr(won ? "level_won" : "level_lost"), 560, won ? kit::Primary : kit::Danger);
    Stack& well = kit::Well(body);
    kit::Icon(well, "Icon", won ? "SpriteItems/coin" : "level/anger", 84);
    result.summary = kit::Paragraph(well, "");
    kit::Button(body, "Continue", kit::Primary, Tr("continue"), result, &ResultState::OnClickContinue);
}

void BuildOverlay(Object& states) {
    kit::Group(states, "Idle");
    Object& violate = kit::Screen(states, "ViolateState", theme::PANEL);
    auto& reason = violate.Add<ViolateState>();
    Stack& banner = kit::Dialog(violate, Tr("level_stopped"), 560);
    reason.reason = kit::Paragraph(banner, "");
    BuildSecondChance(states);
}

}  // namespace

void BuildLevelScreens(Object& scene, AssistantCharacter& clerk) {
    auto& game = *scene.Need("GameController").Get<GameController>();
    Object& main = scene.AddChild("MainStates");
    BuildTarget(main);
    BuildPlay(main, clerk);
    BuildResult(main, true);
    BuildResult(main, false);
    game.mainStateMachine = main.Add<StateMachine>();

    Object& overlay = scene.AddChild("OverlayStates");
    BuildOverlay(overlay);
    game.subStateMachine = overlay.Add<StateMachine>();

    StateMachine& shop = BuildShopOverlay(scene);
    for (SecondChanceState* offer : overlay.GetAllInChildren<SecondChanceState>()) offer->sub2StateMachine = shop;
}

}  // namespace corvessa
