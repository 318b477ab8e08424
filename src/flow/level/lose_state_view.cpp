/*
 * Builds the lose screen under the state machine's object and hands its parts to a LoseState,
 * which later fills and toggles them. BuildLoseState loads the sprite lists first, because
 * BuildObjective and BuildCondition take their first entries as placeholders.
 */
#include <fmt/format.h>

#include "flow/level/level_views.h"
#include "flow/level/lose_state.h"
#include "flow/level/result_views.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

void BuildObjective(Stack& column, LoseState& lose) {
    Stack& well = kit::Well(column, "Objective");
    Box::Of(well).Sized(372, 150);
    well.gap = 2;
    // The whole well is the group, so toggling it hides the caption, icon and numbers together.
    lose.objectiveGroup = well.object();
    kit::Text(well, "Caption", Tr("lose_goal"), theme::HEADING.Sized(28));
    Stack& amount = kit::Row(well, 10, "Amount");
    lose.objectiveIcon = kit::Icon(amount, "Icon", lose.objectiveSprites.front(), 66);
    lose.objectiveCurrent = kit::Text(amount, "Current", "0", theme::HEADING.Sized(54).Colored(Color::Hex(0xe2445c)));
    // The width follows the text, so the amount can grow from "0" to several digits and the target
    // stays right beside it.
    Box::Of(*lose.objectiveCurrent).Sized(AUTO, 66);
    lose.objectiveTarget = kit::Text(amount, "Target", "/0", theme::HEADING.Sized(38).Colored(theme::MUTED));
    Box::Of(*lose.objectiveTarget).Sized(AUTO, 66);
}

void BuildCondition(Stack& column, LoseState& lose) {
    Stack& card = kit::Card(column, "Condition");
    card.flow = Stack::Flow::Row;
    card.gap = 12;
    Box::Of(card).Sized(372, 96);
    // LoseState toggles this card, and with it both the picture and the text.
    lose.conditionIcon = card.object();
    lose.conditionImage = kit::Icon(card, "Icon", lose.conditionSprites.front(), 64);
    lose.conditionText = kit::Text(card, "Text", "", theme::BODY.Sized(24).Aligned(Align::Start));
    Box::Of(*lose.conditionText).Sized(250, 70);
}

}  // namespace

void BuildLoseState(Object& machine) {
    Object& root = kit::Screen(machine, "LoseState", theme::PANEL);
    Stack& body = kit::Dialog(root, Tr("level_lost"), 720, kit::Danger);
    auto& lose = root.Add<LoseState>();
    lose.openClip = FindSound("sfx/level_lose");
    // The order is the objective id: id 2 shows "level/prop_happy".
    lose.objectiveSprites = {FindSprite("SpriteItems/coin"), FindSprite("level/prop_like"),
                             FindSprite("level/prop_happy"), FindSprite("level/prop_key")};
    // The order is the violated condition's id: id 1 shows "level/violate_thrown".
    lose.conditionSprites = {FindSprite("level/violate_guest_lost"), FindSprite("level/violate_thrown"),
                             FindSprite("level/violate_unserved")};

    Stack& top = kit::Row(body, 22, "Top");
    lose.skeletonController = result_views::Portrait(top, false);
    // Of a fixed size, so that the window keeps its size while its parts come and go.
    Stack& column = kit::Column(top, 14, "Result");
    // Exactly the objective's 150, the gap of 14 and the condition's 96: a change to one of them
    // needs a new sum here.
    Box::Of(column).Sized(372, 260);
    BuildObjective(column, lose);
    BuildCondition(column, lose);

    Stack& buttons = kit::Row(body, 24, "Buttons");
    kit::Button(buttons, "Continue", kit::Secondary, Tr("continue"), lose, &LoseState::ClickQuit);
    Button& retry = kit::Button(buttons, "Retry", kit::Primary, Tr("lose_retry"), lose, &LoseState::ClickRetry);
    // Retry alone is handed over for the delayed reveal; the Continue button is not toggled by
    // LoseState.
    lose.retryBtn = retry.object();
}

}  // namespace corvessa
