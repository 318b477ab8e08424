#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/stack.h"
#include "flow/game_controller.h"
#include "flow/level/level_views.h"
#include "flow/level_screens.h"
#include "simulation/characters/assistant_character.h"
#include "widgets/currency/currency_state.h"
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

void BuildOverlay(Object& states) {
    kit::Group(states, "Idle");
    BuildViolateState(states);

    Object& offer = kit::Screen(states, "SecondChanceState", theme::PANEL);
    auto& secondChance = offer.Add<SecondChanceState>();
    Stack& body = kit::Dialog(offer, Tr("level_play_on"), 560);
    kit::Paragraph(body, Tr("level_play_on_text"));
    kit::Button(body, "Close", kit::Danger, Tr("no_thanks"), secondChance, &SecondChanceState::OnClickClose);
}

}  // namespace

void BuildLevelScreens(Object& scene, AssistantCharacter& clerk) {
    auto& game = *scene.Need("GameController").Get<GameController>();
    Object& main = scene.AddChild("MainStates");
    BuildTarget(main);
    BuildPlay(main, clerk);
    BuildWinState(main);
    BuildLoseState(main);
    game.mainStateMachine = main.Add<StateMachine>();

    // The result screens show the coins and gems there, and fly the reward to it.
    BuildCurrencyBar(scene);

    Object& overlay = scene.AddChild("OverlayStates");
    BuildOverlay(overlay);
    game.subStateMachine = overlay.Add<StateMachine>();
}

}  // namespace corvessa
