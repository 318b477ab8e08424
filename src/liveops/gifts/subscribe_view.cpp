/*
 * Lays out the subscribe page and wires its toggle and buttons to `SubscribeState`. The page keeps
 * references to the toggle and the send button only, because its code reads the one and enables
 * the other.
 */
#include "liveops/gifts/gift_views.h"
#include "liveops/gifts/subscribe_state.h"
#include "widgets/kit.h"

namespace corvessa {

SubscribeState& BuildSubscribeState(Object& machine) {
    Object& root = kit::Screen(machine, "SubscribeState", theme::PANEL);
    auto& page = root.Add<SubscribeState>();

    Stack& body = kit::Dialog(root, Tr("subscribe_title", "Hotel News"), 720, kit::Primary);
    body.align = Align::Center;
    Stack& intro = kit::Row(body, 20, "Intro");
    kit::Icon(intro, "Letter", "gifts/subscribe_letter", 150);
    Box::Of(kit::Paragraph(intro, Tr("subscribe_text",
                                     "Subscribe to the hotel's letter on our web page, and a gift "
                                     "is on its way!")))
        .Sized(410, 150);

    Stack& terms = kit::Well(body, "Terms");
    terms.flow = Stack::Flow::Row;
    terms.gap = 16;
    Toggle& confirm = kit::Checkbox(terms, "Confirm", false);
    // The new value is dropped: the handler reads the toggle through `page.confirm`, which is
    // therefore set right below, before the player can touch it.
    confirm.onValueChanged.Add(page, [&page](bool) { page.OnChangeConfirmValue(); });
    page.confirm = confirm;
    Box::Of(kit::Paragraph(terms, Tr("subscribe_terms", "I agree to the terms and to the privacy policy."), "Agree"))
        .Sized(460, 64);

    Stack& buttons = kit::Row(body, 24, "Buttons");
    kit::Button(buttons, "Policy", kit::Secondary, Tr("subscribe_policy", "Privacy Policy"), page,
                &SubscribeState::OnClickPolicy);
    // The button starts out as the kit makes it; the page's `OnEnable` is what disables it until
    // the terms are agreed to.
    page.sendBtn = kit::WithIcon(kit::Button(buttons, "Send", kit::Primary, Tr("subscribe_send", "Subscribe"), page,
                                             &SubscribeState::OnClickSend),
                                 "ui/icon_mail");

    kit::CloseButton(body).onClick.Add(page, &SubscribeState::OnClickCloseBtn);
    return page;
}

}  // namespace corvessa
