/*
 * Builds the widgets of the coin-shortfall panel and hands the ones that change to the NoCoinPanel
 * component. The amount, price and button labels start empty, and SetPopup fills them for each
 * purchase. Closing is wired here, while the buy button gets its handler from SetPopup.
 */
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "screens/upgrades/no_coin_panel.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// An amount beside its icon, under a caption.
Ref<Label> Amount(Object& parent, std::string name, Phrase caption, std::string_view icon) {
    Stack& card = kit::Card(parent, std::move(name));
    card.align = Align::Center;
    Box::Of(card).Sized(200, AUTO);
    Box::Of(kit::Text(card, "Caption", std::move(caption), theme::HEADING.Sized(22))).Sized(176, 28);
    Stack& line = kit::Row(card, 8, "Line");
    kit::Icon(line, "Icon", icon, 48);
    return kit::Text(line, "Amount", "", theme::HEADING.Sized(34));
}

}  // namespace

Object& BuildNoCoinPanel(Object& parent) {
    Object& root = kit::Screen(parent, "NoCoinPanel", theme::POPUP);
    auto& panel = root.Add<NoCoinPanel>();
    panel.openClip = FindSound("sfx/panel_open");
    Stack& body = kit::Dialog(root, Tr("not_enough_coins", "Not enough coins"), 700, kit::Buy);
    body.align = Align::Center;
    Stack& amounts = kit::Row(body, 18, "Amounts");
    panel.coinRealText = Amount(amounts, "Have", Tr("coins_you_have", "You have"), "ui/icon_coin");
    panel.coinNeedText = Amount(amounts, "Need", Tr("coins_missing", "Missing"), "ui/icon_coin");
    kit::Paragraph(body, Tr("coins_for_gems", "Pay the missing coins with gems, and spend all your coins."));
    Stack& row = kit::Row(body, 16, "Pay");
    Button& buy = kit::BlankButton(row, "Buy", kit::Buy, {280, 84});
    // The blank button has its own row, so that label, gem icon and price stand side by side.
    buy.object().Add<Stack>(Stack::Flow::Row, 8, Insets{16, 0, 16, 6});
    panel.buttonText = kit::Text(buy, "Label", "", theme::BUTTON.Sized(30));
    kit::Icon(buy, "Icon", "ui/icon_gem", 40);
    panel.gemText = kit::Text(buy, "Gems", "", theme::BUTTON.Sized(30));
    // Stored without a handler: a press does nothing until SetPopup has set the price and the
    // purchase.
    panel.buttonAction = buy;
    kit::CloseButton(body).onClick.Add(panel, &NoCoinPanel::OnClickClose);
    return root;
}

}  // namespace corvessa
