/*
 * Builds the object trees of the piggy's screens and of its lobby button. Each builder creates the
 * widgets, puts the component that drives them on the tree, fills that component's references and
 * binds the clicks to it. The pig itself comes from one helper that the panel, the interaction and
 * the tutorial share. At the end the panel, interaction and tutorial builders go to the controller
 * as templates, while the lobby button is left for a caller to build directly.
 */
#include "engine/motion/animator.h"
#include "engine/motion/rig.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "liveops/piggy/piggy_bank_screens.h"
#include "liveops/rewards/pack_button.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// Shared by both bars and by the row of numbers below them, so that a distance along a bar is the
// same distance in that row.
constexpr float BAR_WIDTH = 520;

/// The width of the piggy's rig at scale 1, ears to tail.
constexpr float RIG_SIZE = 216;

/// The piggy's rig standing in a square of `size`; it shows its fill by its skin and moves by its clips.
UiSkeletonAnimationController& PigRig(Object& parent, float size) {
    // The outer frame takes up the square in the layout, while the rig inside has a box of no size
    // and is placed by its anchor, a tenth of `size` above the frame's bottom: 20 units for a size
    // of 200.
    Object& frame = parent.AddChild("Piggy");
    Box::Of(frame).Sized(size, size);
    Object& pig = frame.AddChild("PiggyRig");
    Box::Of(pig).Sized(0, 0).At(Anchor::BOTTOM, {0, size * 0.1f});
    // A size of 200 gives a scale of 200 / 216, about 0.93, and a size of 320 gives about 1.48.
    pig.scale = Vec2{size / RIG_SIZE};
    AddUiRig(pig, "piggy");
    return pig.Add<UiSkeletonAnimationController>();
}

}  // namespace

// `full` picks the root's name and the title and nothing else, so a change to the layout reaches
// both looks.
PiggyBankPanel& BuildPiggyBankPanel(Object& parent, bool full) {
    Object& root = kit::Screen(parent, full ? "PiggyBankPanelFull" : "PiggyBankPanel", theme::POPUP);
    // Added before the widgets, since the buttons below bind their clicks to it.
    auto& panel = root.Add<PiggyBankPanel>();

    Stack& body = kit::Dialog(
        root, full ? Tr("piggy_full_title", "Piggy Bank is full!") : Tr("piggy_title", "Piggy Bank"), 720, kit::Buy);
    body.align = Align::Center;
    body.gap = 14;
    Stack& top = kit::Row(body, 18, "Top");
    panel.skeleton = PigRig(top, 200);
    Stack& saved = kit::Column(top, 4, "Saved");
    saved.align = Align::Center;
    kit::Paragraph(saved, Tr("piggy_saved", "Gems saved"), "SavedCaption");
    Stack& amount = kit::Row(saved, 8, "Amount");
    kit::Icon(amount, "Gem", "ui/icon_gem", 48);
    panel.currentGem = kit::Text(amount, "CurrentGem", "0", theme::HEADING.Sized(48));
    Box::Of(*panel.currentGem).Sized(170, 60);

    Stack& bars = kit::Column(body, 4, "Bars");
    panel.sliderBarProgress = kit::Slider(bars, "Progress", BAR_WIDTH, kit::Primary);
    // Both bars are displays only, which the player must not be able to drag.
    panel.sliderBarProgress->interactable = false;
    // Only the first milestone's bar has a handle, while that milestone is ahead.
    if (panel.sliderBarProgress->handle) panel.sliderBarProgress->handle->object().SetActive(false);
    panel.sliderBarThreshold = kit::Slider(bars, "Threshold", BAR_WIDTH, kit::Buy);
    panel.sliderBarThreshold->interactable = false;
    // Each number stands under its point of the bars: the first under the threshold's end, where the panel puts it,
    // the second under their end.
    Object& marks = bars.object().AddChild("Milestones");
    // As wide as the bars, so that the same x means the same point in both.
    Box::Of(marks).Sized(BAR_WIDTH, 34);
    panel.milestone1Text = kit::Text(marks, "Milestone1", "", theme::HEADING.Sized(26));
    panel.milestone2Text = kit::Text(marks, "Milestone2", "", theme::HEADING.Sized(26));
    // Centred on the right end, so half of the number reaches past the bars.
    Box::Of(*panel.milestone2Text).CenteredOn(Anchor::RIGHT);

    Stack& clock = kit::Row(body, 10, "CountDownPanel");
    kit::Icon(clock, "Clock", "ui/icon_clock", 40);
    panel.countDownText = kit::Text(clock, "CountDown", "", theme::HEADING.Sized(28));
    Box::Of(*panel.countDownText).Sized(180, 40);
    // The whole row is the countdown's panel, so hiding it takes the clock icon away along with
    // the time.
    panel.countDownPanel = clock.object();

    Stack& buttons = kit::Row(body, 20, "Buttons");
    kit::IconButton(buttons, "Help", kit::Secondary, "ui/icon_question", 64)
        .onClick.Add(panel, &PiggyBankPanel::OnClickHelp);
    PackButton& buy = BuildPackButton(buttons, "BtnBuy", "");
    Box::Of(buy.object()).Sized(300, 88);
    // The piggy's part sits on the same object as the pack button and the `Button`. The panel
    // keeps the `Button`, as that is what `EnableButton` and `DisableButton` work on.
    buy.object().Add<PiggyIAPButton>();
    panel.btnBuy = buy.object().Get<Button>();

    // A child of the root and not of the dialog's stack, so showing it does not move the dialog's
    // rows.
    Stack& help = kit::Card(root, "TutorialPanel");
    help.align = Align::Center;
    Box::Of(kit::Paragraph(help,
                           Tr("piggy_help",
                              "Every level you win drops gems into the piggy. Once it holds enough, break it "
                              "to take them all! The offer lasts a day; a full piggy waits only two hours."),
                           "HelpText"))
        .Sized(520, 150);
    kit::Button(help, "CloseTut", kit::Primary, Tr("ok", "OK"), panel, &PiggyBankPanel::OnClickCloseTut);
    panel.tutorialPanel = help.object();
    panel.tutorialPanel->SetActive(false);

    kit::CloseButton(body).onClick.Add(panel, &PiggyBankPanel::OnClickClose);
    return panel;
}

// Chooses no mode: `state` keeps its default, ADD_GEM, unless the caller picks another through one
// of the `Init` methods.
PiggyBankInteractionPanel& BuildPiggyBankInteraction(Object& parent) {
    Object& root = kit::Screen(parent, "PiggyBankInteraction", theme::POPUP);
    root.Add<Animator>("panel", TimeBase::Real);
    kit::Blocker(root, "Dimmer").Add<Image>(FindSprite("ui/white")).color = theme::DIMMER;
    auto& overlay = root.Add<PiggyBankInteractionPanel>();
    Stack& column = kit::Column(root, 10, "Piggy");
    column.align = Align::Center;
    Box::Of(column).CenteredOn(Anchor::CENTER, {0, 0});
    overlay.skeleton = PigRig(column, 320);
    overlay.textGem = kit::Text(column, "TextGem", "", theme::ON_COLOR.Sized(60));
    Box::Of(*overlay.textGem).Sized(240, 70);
    // Makes a new gem under the given parent on each call, so every gem of a burst can move and go
    // by itself.
    overlay.gemProp = [](Object& at) -> Object& { return kit::Icon(at, "Gem", "ui/icon_gem", 56).object(); };
    overlay.rewardClip = FindSound("sfx/reward");
    return overlay;
}

Object& BuildPiggyBankTutorial(Object& parent) {
    Object& root = kit::Screen(parent, "PiggyBankTutorial", theme::POPUP);
    auto& holder = root.Add<JunkFunctionHolder>();
    Stack& body = kit::Dialog(root, Tr("piggy_tut_title", "A Piggy Bank!"), 640, kit::Buy);
    body.align = Align::Center;
    PigRig(body, 180);
    Box::Of(kit::Paragraph(body, Tr("piggy_tut_text",
                                    "From now on every level you win saves gems in your piggy bank. "
                                    "Break it to take them all!")))
        .Sized(520, 110);
    kit::Button(body, "Open", kit::Primary, Tr("piggy_tut_open", "Show me"), holder, [&holder, &root] {
        // The holder is a component of the root, so it has to do its work before the root is
        // destroyed.
        holder.OpenPiggyBank();
        Destroy(root);
    });
    kit::CloseButton(body).onClick.Add(holder, [&root] { Destroy(root); });
    return root;
}

PiggyBankIcon& BuildPiggyBankIcon(Object& parent) {
    Button& button = kit::CaptionedButton(parent, "PiggyBankIcon", kit::Buy, "piggy/icon_piggy_filling",
                                          Tr("piggy_button", "Piggy"));
    // The icon component and the time label go on the button's parent, which makes the label a
    // sibling of the button and not a part of it.
    Object& slot = *button.object().parent();
    auto& icon = slot.Add<PiggyBankIcon>();
    // `picture` stays null if the button has no child named "Icon".
    if (Object* picture = button.object().Find("Icon")) icon.picture = picture->Get<Image>();
    button.onClick.Add(icon, &PiggyBankIcon::OnClick);
    Label& time = kit::Text(slot, "CountDown", "", theme::ON_COLOR.Sized(20));
    Box::Of(time).Sized(110, 26);
    icon.countDownText = time;
    icon.countDownPanel = time.object();
    icon.countDownPanel->SetActive(false);
    return icon;
}

// A template returns an `Object`, so the builders that return a component are wrapped here. The
// tutorial's builder returns its root already and is assigned as it is.
void UsePiggyBankScreens(PiggyBankController& controller) {
    controller.piggyBankPanelTemplate = [](Object& at) -> Object& { return BuildPiggyBankPanel(at, false).object(); };
    controller.piggyBankPanelFullTemplate = [](Object& at) -> Object& {
        return BuildPiggyBankPanel(at, true).object();
    };
    controller.interactionPanel = [](Object& at) -> Object& { return BuildPiggyBankInteraction(at).object(); };
    controller.piggyBankTutorial = BuildPiggyBankTutorial;
}

}  // namespace corvessa
