/*
 * Builds the gift code popup and wires it to its `GiftCodePanel`: a text field, a box for the
 * reason of a refusal, a redeem and a retry button, and a cover for the wait. Enter in the field
 * and the redeem button lead to the same method. The parts are all built visible; the panel's own
 * setup and its answers from the backend decide which are shown.
 */
#include "engine/motion/tween.h"
#include "liveops/gifts/gift_code_panel.h"
#include "liveops/gifts/gift_views.h"
#include "liveops/rewards/reward_panel.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// The field's width is also that of the refusal box, which keeps the two aligned.
constexpr float WIDTH = 680, FIELD_WIDTH = 470;
constexpr int LONGEST_CODE = 32;

/// A turning wheel with a word under it, over the whole popup, while the backend is asked.
Object& BuildCover(Object& root) {
    Object& cover = kit::Blocker(root, "Block");
    cover.Add<Image>(FindSprite("ui/white")).color = Color::Hex(0x24122b, 0.3f);
    Object& card = kit::Picture(cover, "Card", "ui/toast");
    card.Add<Stack>(Stack::Flow::Column, 10, Insets{40, 24, 40, 26});
    Box::Of(card).CenteredOn(Anchor::CENTER, {0, -14});
    Image& wheel = kit::Icon(card, "Wheel", "gifts/wait_wheel", 88);
    // A full turn ends where it began, so restarting the loop shows no jump. It runs on real time
    // and keeps turning while game time stands still.
    tween::Rotate(wheel.object(), -360, {.seconds = 1.2f, .clock = TimeBase::Real, .loop = Loop::Restart});
    kit::Text(card, "Checking", Tr("gift_code_checking", "Checking the code..."), theme::BODY.Colored(theme::CREAM));
    return cover;
}

}  // namespace

GiftCodePanel& BuildGiftCodePanel(Object& parent) {
    Object& root = kit::Screen(parent, "GiftCodePanel", theme::POPUP);
    auto& panel = root.Add<GiftCodePanel>();
    panel.rewardPanelTemplate = RewardPanelTemplate;

    Stack& body = kit::Dialog(root, Tr("gift_code_title", "Gift Code"), WIDTH, kit::Secondary);
    body.align = Align::Center;
    Stack& intro = kit::Row(body, 18, "Intro");
    kit::Icon(intro, "Ticket", "gifts/gift_ticket", 116);
    Box::Of(kit::Paragraph(intro, Tr("gift_code_intro", "Got a code from us? Type it here to open your present!")))
        .Sized(420, 110);

    TextInput& field = kit::TextField(body, "Code", FIELD_WIDTH, Tr("gift_code_placeholder", "Your gift code"));
    field.characterLimit = LONGEST_CODE;
    // The submitted text is ignored here, because OnClickRedeem reads the field itself, as it does
    // for the button.
    field.onSubmit.Add(panel, [&panel](const std::string&) { panel.OnClickRedeem(); });
    panel.inputField = field;

    Stack& fail = kit::Well(body, "Fail");
    fail.flow = Stack::Flow::Row;
    fail.gap = 14;
    Box::Of(fail).Sized(FIELD_WIDTH, AUTO);
    kit::Icon(fail, "Alert", "ui/icon_alert", 52);
    // The backend's own words, shown as they come: no tags are read in them.
    TextStyle reason = theme::BODY.Sized(24).Colored(Color::Hex(0xc23651)).Aligned(Align::Start);
    reason.readsTags = false;
    panel.failMessage = kit::Text(fail, "FailMessage", {}, reason);
    // 470 - 110 leaves 360 for the words, with room beside them for the 52 wide icon, the gap of
    // 14 and the box's edges.
    Box::Of(*panel.failMessage).Sized(FIELD_WIDTH - 110, 64);
    panel.failPanel = fail.object();

    // Both buttons are built into one row, but the panel shows one at a time, so retry appears in
    // the place of redeem.
    Stack& buttons = kit::Row(body, 0, "Buttons");
    panel.redeemBtn = kit::WithIcon(kit::Button(buttons, "Redeem", kit::Primary, Tr("gift_code_redeem", "Redeem"),
                                                panel, &GiftCodePanel::OnClickRedeem),
                                    "ui/icon_gift")
                          .object();
    panel.retryBtn = kit::WithIcon(kit::Button(buttons, "Retry", kit::Secondary, Tr("gift_code_retry", "Try Again"),
                                               panel, &GiftCodePanel::OnClickRetry),
                                   "ui/icon_back")
                         .object();

    kit::CloseButton(body).onClick.Add(panel, &GiftCodePanel::OnClickClose);
    // Built last and on the root, not in the dialog's body, so that it lies over everything above,
    // the close button included.
    panel.blockPanel = BuildCover(root);
    return panel;
}

}  // namespace corvessa
