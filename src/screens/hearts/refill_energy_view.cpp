/*
 * Lays out the hearts panel and connects it to its state: a clock line on top, then three offers
 * side by side. Each offer is a card with a picture, a caption and a button. The state keeps
 * references to the buttons, both to switch them and to start reward flights from their positions.
 */
#include "screens/hearts/refill_energy_view.h"

#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "liveops/rewards/pack_button.h"
#include "screens/hearts/refill_energy_state.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// The button leaves 16 of the card's width free, 8 on each side when centred.
constexpr Vec2 BUTTON_SIZE{196, 80};
constexpr float CARD_WIDTH = 212;

/// One offer: a picture of what it gives, a line on it, and where its button goes.
Stack& Offer(Object& parent, std::string name, std::string_view sprite, Phrase caption) {
    Stack& card = kit::Card(parent, std::move(name));
    card.align = Align::Center;
    // Only the width is fixed; the height follows the content. The caption below gets 212 - 24 =
    // 188.
    Box::Of(card).Sized(CARD_WIDTH, AUTO);
    kit::Icon(card, "Picture", sprite, 88);
    Box::Of(kit::Paragraph(card, std::move(caption), "Caption")).Sized(CARD_WIDTH - 24, 54);
    return card;
}

/// A button whose first child is its caption and second its icon.
Button& CaptionAndIcon(Object& parent, std::string name, kit::Style style, Phrase caption, std::string_view icon) {
    Button& button = kit::BlankButton(parent, std::move(name), style, BUTTON_SIZE);
    // The row layout is a component and not a child, so the label added next can be the first
    // child, as the dimming code expects.
    button.object().Add<Stack>(Stack::Flow::Row, 10, Insets{16, 0, 16, 6});
    kit::Text(button, "Label", std::move(caption), theme::BUTTON.Sized(30));
    kit::Icon(button, "Icon", icon, 46);
    return button;
}

}  // namespace

RefillEnergyState& BuildRefillEnergyState(Object& machine) {
    // The name is the one by which the machine finds this state, so it has to match the name used
    // to open it.
    Object& root = kit::Screen(machine, "RefillEnergyState", theme::PANEL);
    auto& panel = root.Add<RefillEnergyState>();
    panel.openClip = FindSound("sfx/panel_open");

    Stack& body = kit::Dialog(root, Tr("energy_title", "More Hearts"), 760, kit::Danger);
    body.gap = 18;
    Stack& well = kit::Well(body, "Clock");
    Stack& line = kit::Row(well, 14, "Line");
    kit::Icon(line, "Heart", "ui/icon_heart_clock", 72);
    panel.countDownText = kit::Text(line, "CountDown", "", theme::HEADING.Sized(30));
    // A fixed size keeps the line from shifting as the countdown changes.
    Box::Of(*panel.countDownText).Sized(460, 56);

    Stack& offers = kit::Row(body, 22, "Offers");
    Stack& gems = Offer(offers, "ForGems", "ui/icon_heart", Tr("energy_one_heart", "+1 Heart"));
    // The caption is made from the same constant that ClickBuyGem charges, so the price shown and
    // the price taken cannot differ.
    Button& buy = CaptionAndIcon(gems, "BuyGem", kit::Buy, std::to_string(RefillEnergyState::GEM_PRICE), "ui/icon_gem");
    buy.onClick.Add(panel, &RefillEnergyState::ClickBuyGem);
    panel.gemButton = buy.object();

    Stack& video = Offer(offers, "ForVideo", "ui/icon_heart", Tr("energy_one_heart", "+1 Heart"));
    Button& watch = CaptionAndIcon(video, "WatchAd", kit::Primary, Tr("energy_free", "Free"), "ui/icon_video");
    watch.onClick.Add(panel, &RefillEnergyState::ClickWatchAd);
    panel.adButton = watch.object();
    // The panel enables it once a video may be shown.
    RefillEnergyState::DisableButton(&watch.object());

    Stack& unlimited =
        Offer(offers, "Unlimited", "ui/icon_heart_unlimited", Tr("energy_unlimited", "Unlimited hearts for 2 hours"));
    PackButton& pack = BuildPackButton(unlimited, "BuyPack", std::string(RefillEnergyState::PACK_ID));
    Box::Of(pack.object()).Sized(BUTTON_SIZE.x, BUTTON_SIZE.y);
    // The panel takes no payment for this offer itself: the pack button reports the grant, and
    // only then are the unlimited hearts added.
    pack.onPackGranted.Add(panel, [&panel](const std::string&) { panel.ClickBuyPack(); });
    panel.unlimitedButton = pack.object();

    kit::CloseButton(body).onClick.Add(panel, &RefillEnergyState::ClickClose);
    return panel;
}

}  // namespace corvessa
