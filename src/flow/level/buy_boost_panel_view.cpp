/*
 * Builds the boost panel's object tree and wires it to BuyBoostPanel. The component is added
 * first, then given its sound, reward panel and sprites, and after that the dialog is laid out and
 * the widgets are stored in the component's fields. Texts and icon are only placeholders until
 * Init is called for a boost type. The gem and video buttons share the Offer layout and differ in
 * their price row and handler.
 */
#include <fmt/format.h>

#include "engine/ui/box.h"
#include "flow/level/buy_boost_panel.h"
#include "liveops/rewards/reward_panel.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr Vec2 OFFER_SIZE{176, 118};

/// A button that says how many, over what they cost.
Stack& Offer(Object& parent, std::string name, kit::Style style, int amount) {
    // The returned row is the price line inside the button, not the button itself, so callers add
    // the price to it and reach the button through the row's parent.
    Button& button = kit::BlankButton(parent, std::move(name), style, OFFER_SIZE);
    button.object().Add<Stack>(Stack::Flow::Column, 2, Insets{10, 8, 10, 14});
    kit::Text(button, "Amount", fmt::format("x{}", amount), theme::ON_COLOR.Sized(36));
    return kit::Row(button, 8, "Price");
}

}  // namespace

BuyBoostPanel& BuildBuyBoostPanel(Object& parent) {
    Object& root = kit::Screen(parent, "BuyBoostPanel", theme::POPUP);
    auto& panel = root.Add<BuyBoostPanel>();
    panel.openClip = FindSound("sfx/panel_open");
    // What was bought is revealed and credited by the reward panel.
    panel.rewardPanelTemplate = [](const Pack& pack, std::function<void()> onClose) {
        RewardPanel::Spawn(RewardPanelTemplate, pack, false, std::move(onClose), true, false, "", 0);
    };
    // The order matters: Init looks a sprite up by type / 1000000 - 1, so 1000000 must come first
    // and 5000000 fifth. The icon below also takes the front entry, so the list must be filled
    // before it.
    for (const int id : {1000000, 2000000, 3000000, 4000000, 5000000}) {
        panel.boostsSprite.push_back(FindSprite(fmt::format("SpriteItems/boost_{}", id)));
    }

    Stack& body = kit::Dialog(root, "", 640, kit::Buy);
    // The dialog is given an empty title; this label in its ribbon is kept so that Init can write
    // the boost's name there.
    panel.tittle = root.Need("Ribbon/Title").Get<Label>();
    Stack& well = kit::Well(body);
    well.flow = Stack::Flow::Row;
    well.gap = 20;
    panel.boostIcon = kit::Icon(well, "Icon", panel.boostsSprite.front(), 120);
    panel.description = kit::Paragraph(well, "", "Description");
    Box::Of(*panel.description).Sized(370, 130);

    Stack& offers = kit::Row(body, 22, "Offers");
    Stack& gems = kit::Row(offers, 22, "GemButtons");
    panel.gemBtn = gems.object();
    const struct {
        const char* name;
        int amount;
        // The label shows the price as it is now, while the click handler reads prices again.
        // Changing prices after the panel is built would leave the old number on the button.
        int price;
        void (BuyBoostPanel::*buy)(int);
    } sales[] = {{"BuyLess", 1, panel.prices[0], &BuyBoostPanel::OnClickBuyBoostLessAmount},
                 {"BuyMore", 3, panel.prices[1], &BuyBoostPanel::OnClickBuyBoostMoreAmount}};
    for (const auto& sale : sales) {
        Stack& price = Offer(gems, sale.name, kit::Buy, sale.amount);
        kit::Icon(price, "Gem", "SpriteItems/gem", 38);
        kit::Text(price, "Gems", fmt::format("{}", sale.price), theme::ON_COLOR.Sized(30));
        const Ref<BuyBoostPanel> self = &panel;
        price.object().parent()->Need<Button>().onClick.Add(
            panel, [self, buy = sale.buy, amount = sale.amount] { ((*self).*buy)(amount); });
    }
    // The 1 shown here must agree with the amount EarnReward grants for a video.
    Stack& video = Offer(offers, "Video", kit::Primary, 1);
    kit::Icon(video, "Icon", "ui/icon_video", 38);
    kit::Text(video, "Free", Tr("free", "Free"), theme::ON_COLOR.Sized(30));
    video.object().parent()->Need<Button>().onClick.Add(panel, &BuyBoostPanel::ClickAd);
    // The whole button is kept, not just its price row, so that ClickAd can disable it and
    // EarnReward can hide it.
    panel.adsBtn = video.object().parent();

    kit::CloseButton(body).onClick.Add(panel, &BuyBoostPanel::OnClickClose);
    return panel;
}

Object& BuildBuyBoostPanelTemplate(Object& parent) {
    return BuildBuyBoostPanel(parent);
}

}  // namespace corvessa
