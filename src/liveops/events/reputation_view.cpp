/*
 * Builds the object trees of the event panel, the warning, the result screen and the explaining
 * panels, and wires their buttons and fields to the components. The components later rely on this
 * structure: they find slots by child name, move effects into a star's parent, and index their
 * arrays by milestone. Builders leave the state of the event out; InitPanel or OnFirstFrame fills
 * it in afterwards. BuildReputationEvent hands the builders over as templates, and
 * OpenReputationConfirm uses the warning's template, or the builder directly when there is none.
 */
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "liveops/events/reputation_event.h"
#include "liveops/events/reputation_panels.h"
#include "liveops/rewards/reward_icon.h"
#include "liveops/rewards/reward_panel.h"
#include "widgets/kit.h"
#include "widgets/panels/simple_panel.h"

namespace corvessa {
namespace {

// Also the size of the star that plays at a claim, so that it covers the slot's own star exactly.
constexpr float STAR_SIZE = 64;
/// The event panel's bar, and the room of one milestone along it.
constexpr float TRACK_WIDTH = 600, MILESTONE_WIDTH = 150;
/// The goal's place beside the badge: as wide as its text, and as high as a milestone's preview at the least, which
/// shows there.
constexpr float GOAL_WIDTH = 480, GOAL_HEIGHT = 112, PREVIEW_CHEST = 64;

/// An empty star's place, with the gold star that lands on it and, behind both, the glow of a reached milestone.
/// The slot is the star's parent.
struct StarSlot {
    Ref<Object> star, glow;
};

// The glow is added first and the gold star last, which sets the order they are stacked in. All
// three float, so the slot keeps its own size although the glow is 1.9 times as wide: 121.6 for a
// slot of 64. The gold star has to stay a direct child of the slot, because other code reaches the
// slot through the star's parent.
StarSlot Star(Object& parent, std::string name, float size) {
    Object& slot = parent.AddChild(std::move(name));
    Box::Of(slot).Sized(size, size);
    Image& glow = kit::Icon(slot, "Glow", "events/glow", size * 1.9f);
    glow.object().Add<Animator>("reputation_glow", TimeBase::Real);
    Box::Of(glow).floating = true;
    Box::Of(kit::Icon(slot, "Empty", "ui/icon_star_empty", size)).floating = true;
    Image& star = kit::Icon(slot, "Star", "ui/icon_star", size);
    star.object().Add<Animator>("reputation_star", TimeBase::Real);
    Box::Of(star).floating = true;
    return {star.object(), glow.object()};
}

/// The preview of a milestone's pack: the milestone's chest and what it holds, in the place of the goal's text, which
/// fades out while it shows.
RewardBoxElement& RewardBox(Object& place, int packId, Object& goal) {
    Stack& card = kit::Card(place, "RewardBox");
    // The card hangs in the goal's row but fades only the paragraph handed in as `goal`, so the
    // two have to be separate objects.
    card.flow = Stack::Flow::Row;
    card.gap = 10;
    Box::Of(card).floating = true;
    Box::Of(card).CenteredOn(Anchor::CENTER);
    auto& box = card.object().Add<RewardBoxElement>();
    // Counts from 0 like the reward list, while the chest pictures count from 1: pack 0 goes with
    // "events/reward_1".
    box.packId = packId;
    box.itemIcons = RewardIconSprites();
    box.covers = goal;
    kit::Icon(card, "Chest", "events/reward_" + std::to_string(packId + 1), PREVIEW_CHEST);
    // RewardBoxElement::Fill uses the slots in the order they are added here, from left to right.
    // It looks for children named "Icon" and "Amount", so these names have to match on both sides.
    // The gift picture and the empty text are placeholders until then.
    for (int slot = 0; slot < 3; ++slot) {
        Stack& element = kit::Column(card, 2, "Element" + std::to_string(slot));
        element.align = Align::Center;
        Box::Of(element).Sized(96, AUTO);
        kit::Icon(element, "Icon", "ui/icon_gift", 48);
        Box::Of(kit::Text(element, "Amount", "", theme::HEADING.Sized(22))).Sized(96, 28);
        box.elements.push_back(element.object());
    }
    return box;
}

/// A panel that only explains, closed by its Ok and its close button.
SimplePanel& ExplainPanel(Object& parent, std::string name, Phrase title) {
    // Over the event panel that opens with it, which it explains.
    Object& root = kit::Screen(parent, std::move(name), theme::TUTORIAL);
    auto& panel = root.Add<SimplePanel>();
    panel.hasCustomTexts = false;
    kit::Dialog(root, std::move(title), 700, kit::Buy);
    // Returns the component and not the body, since Finish needs it as the target of the buttons;
    // BodyOf finds the body again.
    return panel;
}

void Line(Object& parent, std::string name, std::string_view icon, Phrase text) {
    Stack& line = kit::Row(parent, 18, std::move(name));
    kit::Icon(line, "Icon", icon, 64);
    // Icon, gap and text take 64 + 18 + 470 = 552, which fits the 700 wide dialog.
    Box::Of(kit::Paragraph(line, std::move(text))).Sized(470, AUTO);
}

// Called after the lines are added, so that the Ok button comes below them in the stack. Both
// buttons end in the same handler.
void Finish(SimplePanel& panel, Stack& body) {
    kit::Button(body, "Ok", kit::Primary, Tr("ok"), panel, &SimplePanel::OnClickClose);
    kit::CloseButton(body).onClick.Add(panel, &SimplePanel::OnClickClose);
}

// The path has to match the names that kit::Dialog gives its parts.
Stack& BodyOf(SimplePanel& panel) {
    return panel.object().Need("Window/Body").Need<Stack>();
}

}  // namespace

ReputationEventPanel& BuildReputationEventPanel(Object& parent) {
    Object& root = kit::Screen(parent, "ReputationEventPanel", theme::POPUP);
    auto& panel = root.Add<ReputationEventPanel>();
    // The return type is spelled out because deduction would drop the reference and return an
    // Object by value. The info button opens the longer explanation.
    panel.tutorialTemplate = [](Object& p) -> Object& { return BuildReputationTutorial(p, true); };
    panel.rewardPanel = RewardPanelTemplate;

    Stack& body = kit::Dialog(root, Tr("reputation_title", "Reputation Event"), 800, kit::Buy);
    body.align = Align::Center;
    Stack& top = kit::Row(body, 18, "Top");
    kit::Icon(top, "Badge", "events/icon_reputation", 96);
    Stack& goal = kit::Row(top, 0, "Goal");
    // A strut without width holds the row at 112 even when the goal's text is lower, so a preview
    // opening there does not push the layout.
    Box::Of(goal.object().AddChild("Strut")).Sized(0, GOAL_HEIGHT);
    Label& goalText = kit::Paragraph(goal, Tr("reputation_goal",
                                              "Win levels of this hotel in a row. Every 5 wins earn a star "
                                              "and its chest; a lost level breaks the streak!"));
    Box::Of(goalText).Sized(GOAL_WIDTH, AUTO);
    kit::IconButton(top, "Tutorial", kit::Secondary, "ui/icon_info", 64)
        .onClick.Add(panel, &ReputationEventPanel::OnClickTutorial);

    Stack& streak = kit::Well(body, "Streak");
    streak.align = Align::Center;
    streak.gap = 12;
    Stack& milestones = kit::Row(streak, 0, "Milestones");
    // The milestones stand over the bar at 5, 10 and 15 wins.
    Box::Of(milestones.object().AddChild("Lead")).Sized(TRACK_WIDTH - 3 * MILESTONE_WIDTH - 40, 10);
    // One column per milestone. Position i is shared by the star, the glow, the chest, the preview
    // and its pack, so the arrays must be filled in the same order.
    for (int i = 0; i < reputation::MILESTONES; ++i) {
        Stack& column = kit::Column(milestones, 4, "Milestone" + std::to_string(i + 1));
        column.align = Align::Center;
        Box::Of(column).Sized(MILESTONE_WIDTH, AUTO);
        const StarSlot star = Star(column, "StarSlot", STAR_SIZE);
        // The gold star is left switched on; InitPanel decides whether it shows, and
        // UpdateRewardProgress does the same for the glow and the chest.
        panel.stars[std::size_t(i)] = star.star;
        panel.highlights[std::size_t(i)] = star.glow;
        // The chest's place stays when a claimed chest goes, so that the milestones keep their height.
        Object& place = column.object().AddChild("ChestPlace");
        Box::Of(place).Sized(96, 84);
        Button& chest = kit::BlankButton(place, "RewardBtn", kit::Secondary, {96, 84});
        Box::Of(kit::Icon(chest, "Chest", "events/reward_" + std::to_string(i + 1), 76))
            .CenteredOn(Anchor::CENTER, {0, 4});
        // The position is captured by value, so each chest keeps its own number after the loop has
        // moved on.
        chest.onClick.Add(panel, [&panel, i] { panel.OnClickRewardBox(i); });
        panel.rewardBtns[std::size_t(i)] = chest.object();
        // Uses the same step as the panel's test for a claim. The goal's text and the tutorial
        // spell out 5, 10 and 15, and FULL_STREAK holds 15, so a new step has to be carried over
        // to them as well.
        kit::Text(column, "Wins", std::to_string((i + 1) * ReputationEvent::STREAK_STEP), theme::HEADING.Sized(26));
        // The previews all hang in the goal's row and cover the same paragraph, which is why only
        // one may be open at a time.
        panel.rewardBoxes[std::size_t(i)] = RewardBox(goal.object(), i, goalText.object());
    }
    panel.progressBar = kit::Bar(streak, "ProgressBar", TRACK_WIDTH, kit::Buy);

    // What plays at a claim, moved onto the milestone's star.
    Image& landing = kit::Icon(root, "StarAnim", "ui/icon_star", STAR_SIZE);
    landing.object().Add<Animator>("reputation_star", TimeBase::Real);
    Box::Of(landing).floating = true;
    panel.starAnim = landing.object();
    Image& burst = kit::Icon(root, "HighLightParticle", "fx/sparkle", STAR_SIZE * 2.4f);
    burst.color = theme::GOLD;
    burst.object().Add<Animator>("reputation_burst", TimeBase::Real);
    Box::Of(burst).floating = true;
    panel.highLightParticle = burst.object();
    panel.starAnim->SetActive(false);
    panel.highLightParticle->SetActive(false);

    Stack& time = kit::Row(body, 10, "Time");
    kit::Icon(time, "Clock", "ui/icon_clock", 44);
    panel.countDown = kit::Text(time, "CountDown", "", theme::HEADING.Sized(30));
    // A fixed width keeps the clock in place while the text changes from, say, "24h 00m" to "59m".
    Box::Of(*panel.countDown).Sized(130, 40);

    Button& play = kit::Button(body, "Play", kit::Primary, Tr("play", "Play"));
    kit::WithIcon(play, "ui/icon_play");
    play.onClick.Add(panel, &ReputationEventPanel::OnClickPlay);
    kit::CloseButton(body).onClick.Add(panel, &ReputationEventPanel::OnClickCloseBtn);
    return panel;
}

ReputationConfirmEvent& BuildReputationConfirmEvent(Object& parent) {
    Object& root = kit::Screen(parent, "ReputationConfirmEvent", theme::POPUP);
    auto& popup = root.Add<ReputationConfirmEvent>();
    // Runs up to and including MILESTONES, because the index is the number of milestones reached:
    // picture 0 stands for none and picture 3 for all.
    for (int milestone = 0; milestone <= reputation::MILESTONES; ++milestone) {
        popup.rewardSprite[std::size_t(milestone)] = FindSprite("events/reward_" + std::to_string(milestone));
    }

    Stack& body = kit::Dialog(root, Tr("reputation_confirm_title", "Lose your streak?"), 680, kit::Danger);
    body.align = Align::Center;
    Stack& stars = kit::Row(body, 14, "Stars");
    for (int i = 0; i < reputation::MILESTONES; ++i) {
        const StarSlot star = Star(stars, "StarSlot" + std::to_string(i + 1), 58);
        // The popup keeps no reference to the glow, so nothing would switch it off later.
        star.glow->SetActive(false);
        popup.stars[std::size_t(i)] = star.star;
    }
    Stack& well = kit::Well(body, "Streak");
    well.flow = Stack::Flow::Row;
    well.gap = 18;
    Stack& words = kit::Column(well, 10, "Words");
    Box::Of(kit::Paragraph(words, Tr("reputation_confirm", "If you leave this level now, your win streak is lost.")))
        .Sized(380, AUTO);
    popup.progressBar = kit::Bar(words, "ProgressBar", 380, kit::Buy);
    // Only a first picture; OnFirstFrame replaces it with the one for the milestones reached.
    popup.reward = kit::Icon(well, "Reward", popup.rewardSprite[0], 110);

    Stack& buttons = kit::Row(body, 20, "Buttons");
    kit::Button(buttons, "Stay", kit::Primary, Tr("reputation_stay", "Keep playing"), popup,
                &ReputationConfirmEvent::OnClickCancel);
    kit::Button(buttons, "Confirm", kit::Danger, Tr("reputation_leave", "Leave"), popup,
                &ReputationConfirmEvent::OnClickConfirm);
    // Closing counts as staying, so only the Leave button gives up the streak.
    kit::CloseButton(body).onClick.Add(popup, &ReputationConfirmEvent::OnClickCancel);
    // Shown only once it is sure that there is a streak to lose.
    for (Object* part : root.Children()) part->SetActive(false);
    return popup;
}

ReputationEndEvent& BuildReputationEndEvent(Object& parent) {
    Object& root = kit::Screen(parent, "ReputationEndEvent", theme::POPUP);
    auto& screen = root.Add<ReputationEndEvent>();

    Stack& body = kit::Dialog(root, Tr("reputation_result", "Event Over"), 720, kit::Buy);
    body.align = Align::Center;
    Object& trophy = body.object().AddChild("Trophy");
    Box::Of(trophy).Sized(420, 220);
    Box::Of(kit::Icon(trophy, "Cup", "events/trophy", 190)).CenteredOn(Anchor::CENTER, {0, -10});
    // Three stars in an arc over the cup.
    const Vec2 places[] = {{-150, 30}, {0, 92}, {150, 30}};
    for (int i = 0; i < reputation::MILESTONES; ++i) {
        const StarSlot star = Star(trophy, "StarSlot" + std::to_string(i + 1), 76);
        // The slot is moved, not the star, so that the empty star and the glow go along with it.
        Box::Of(*star.star->parent()).CenteredOn(Anchor::CENTER, places[i]);
        screen.stars[std::size_t(i)] = star.star;
        screen.highlights[std::size_t(i)] = star.glow;
    }
    // Empty until InitPanel chooses between the winning and the consoling text. InitPanel also
    // hides the stars and glows, which are left on here.
    screen.description = kit::Paragraph(body, "", "Description");
    Box::Of(*screen.description).Sized(600, 120);

    Stack& buttons = kit::Row(body, 20, "Buttons");
    Button& share = kit::Button(buttons, "Share", kit::Secondary, Tr("reputation_share", "Share"));
    share.onClick.Add(screen, &ReputationEndEvent::OnClickShare);
    // Kept so that OnClickShare can hide the button before it shares.
    screen.shareBtn = share.object();
    kit::Button(buttons, "Continue", kit::Primary, Tr("continue", "Continue"), screen,
                &ReputationEndEvent::OnClickClose);
    kit::CloseButton(body).onClick.Add(screen, &ReputationEndEvent::OnClickClose);
    return screen;
}

// The same window in two lengths: three lines the first time, a single one afterwards.
Object& BuildReputationTutorial(Object& parent, bool firstTime) {
    SimplePanel& panel = ExplainPanel(parent, "ReputationTutorial", Tr("reputation_title", "Reputation Event"));
    Stack& body = BodyOf(panel);
    Stack& well = kit::Well(body, "Lines");
    well.gap = 14;
    if (firstTime) {
        Line(well, "Streak", "events/icon_reputation",
             Tr("reputation_tut_streak", "The reputation event has begun! Win levels of this hotel in a row."));
        Line(well, "Stars", "ui/icon_star",
             Tr("reputation_tut_stars", "Streaks of 5, 10 and 15 wins earn a star and its chest."));
        Line(well, "Time", "ui/icon_clock",
             Tr("reputation_tut_time",
                "A lost or quit level sets the streak back to 0, and the event ends with "
                "its time."));
    } else {
        Line(well, "Streak", "events/icon_reputation",
             Tr("reputation_tut_short", "The reputation event has begun! Win in a row to earn stars and chests."));
    }
    Finish(panel, body);
    return panel.object();
}

// The ten levels and the few days are fixed words in the text; nothing here computes them, so they
// have to be kept in step with the event's real schedule by hand.
Object& BuildReputationNoticeIntro(Object& parent) {
    SimplePanel& panel = ExplainPanel(parent, "ReputationNoticeIntro", Tr("reputation_coming", "Coming Soon"));
    Stack& body = BodyOf(panel);
    Stack& well = kit::Well(body, "Lines");
    well.gap = 14;
    Line(well, "Event", "events/icon_reputation",
         Tr("reputation_intro",
            "In ten levels this hotel's reputation event begins: a few days to win levels in a "
            "row for stars and chests."));
    Line(well, "Rewards", "events/reward_3",
         Tr("reputation_intro_rewards", "The longer the streak, the better the chest."));
    Finish(panel, body);
    return panel.object();
}

void OpenReputationConfirm(int eventId, std::function<void()> onConfirm) {
    const ReputationEvent* event = FindOfType<ReputationEvent>();
    // The two branches mix an existing template with a new one, so the result is a temporary copy.
    // Binding it to a const reference keeps it alive to the end of the function. The fallback
    // covers both a missing event object and an event without this template.
    const Template& view = event && event->eventConfirmTemplate
                               ? event->eventConfirmTemplate
                               : Template([](Object& p) -> Object& { return BuildReputationConfirmEvent(p).object(); });
    if (auto* popup = Instantiate(view).GetInChildren<ReputationConfirmEvent>()) {
        // Set straight after the popup is made, since its OnFirstFrame reads both: it looks up the
        // record by the id and may call the action at once.
        popup->eventId = eventId;
        popup->onConfirm = std::move(onConfirm);
    }
}

bool HasReputationProgress(int eventId) {
    const auto events = EventsController::Find();
    return events && events->GetEventProgressById(eventId);
}

ReputationEvent& BuildReputationEvent(EventsController& events) {
    Object& holder = events.object().AddChild("ReputationEvent");
    // Switched on once the save record is loaded.
    holder.SetActive(false);
    // Added while the holder is off, so that the templates below are in place before the component
    // becomes active.
    auto& event = holder.Add<ReputationEvent>();
    event.eventMainTemplate = [](Object& p) -> Object& { return BuildReputationEventPanel(p).object(); };
    event.eventNotiTemplate = [](Object& p) -> Object& { return BuildSimplePanel(p).object(); };
    event.eventConfirmTemplate = [](Object& p) -> Object& { return BuildReputationConfirmEvent(p).object(); };
    // The event's regular tutorial is the short one; the next template gives the long one for the
    // first time.
    event.eventTutTemplate = [](Object& p) -> Object& { return BuildReputationTutorial(p, false); };
    event.eventTutFirstTime = [](Object& p) -> Object& { return BuildReputationTutorial(p, true); };
    // Passed without a wrapper, as this builder already takes just the parent and returns an
    // Object.
    event.eventNotiFirstTime = BuildReputationNoticeIntro;
    event.eventEndTemplate = [](Object& p) -> Object& { return BuildReputationEndEvent(p).object(); };
    return event;
}

}  // namespace corvessa
