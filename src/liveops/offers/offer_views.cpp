/*
 * Builds the offer popups and the lobby icons that open them. BuildOfferPopup lays out one popup
 * from an OfferLook and hands its labels and buy button to the PackController on the popup's root,
 * which runs the timer and the closing. OfferPopupTemplate wraps that in a callable, so a popup is
 * made only when an offer opens. BuildLobbyOffers and BuildProgressPackIcon fill each controller
 * with pack ids and templates in the same order, because the controllers use one index for both
 * lists.
 */
#include "liveops/offers/offer_views.h"

#include <cmath>

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/motion/animator.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "liveops/offers/pack_controller.h"
#include "liveops/offers/timed_offers.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/rewards/reward_panel.h"
#include "liveops/shop/shop_panel_state.h"
#include "widgets/kit.h"
#include "widgets/panels/confirm_panel.h"

namespace corvessa {
namespace {

constexpr Vec2 BUY_SIZE{300, 88};

/// One thing that the pack holds: its picture and how much.
void Content(Object& parent, std::string name, const Sprite* icon, std::string amount, Phrase caption) {
    Stack& card = kit::Card(parent, std::move(name));
    card.align = Align::Center;
    card.gap = 2;
    Box::Of(card).Sized(118, AUTO);
    kit::Icon(card, "Icon", icon, 44);
    kit::Text(card, "Amount", std::move(amount), theme::HEADING.Sized(22));
    // A boost's name runs long in some languages: the caption shrinks rather than spill out of the card.
    Box::Of(kit::Text(card, "Caption", std::move(caption), theme::HEADING.Sized(17).With(&TextStyle::minSize, 13.0f)))
        .Sized(116, 22);
}

void Contents(Object& parent, const Pack& pack) {
    // Five to a line: the largest packs hold seven things.
    Stack& row = kit::Grid(parent, 5, 8, "Contents");
    // Each kind of content gets a card only when the pack holds some of it, so a pack of coins
    // alone shows a single card.
    if (pack.gem > 0)
        Content(row, "Gems", Utils::GetSpriteItem(1), fmt::format("{}", pack.gem), Utils::GetNameBoost(1));
    if (pack.coin > 0) {
        Content(row, "Coins", Utils::GetSpriteItem(0), fmt::format("{}", pack.coin), Utils::GetNameBoost(0));
    }
    if (pack.unlimitedHeartTime > 0) {
        // The time is in seconds and the division drops the rest: 7200 gives 2 hours, 5400 gives
        // 1. A time under an hour would give 0, so the floor of 1 keeps the card from reading
        // "0h".
        Content(row, "Hearts", FindSprite("ui/icon_heart_unlimited"),
                Tr("shop_hours", "{0}h").With(std::max(1, pack.unlimitedHeartTime / 3600)).str(),
                Tr("offer_hearts", "Free Hearts"));
    }
    for (std::size_t i = 0; i < pack.items.size(); ++i) {
        // `items` holds item ids, while AmountAt takes the position in that list. The position
        // goes to AmountAt, and the id goes to the sprite and the name.
        if (pack.AmountAt(i) <= 0) continue;
        const int item = pack.items[i];
        Content(row, "Item" + std::to_string(item), Utils::GetSpriteItem(item), fmt::format("x{}", pack.AmountAt(i)),
                Utils::GetNameBoost(item));
    }
}

/// The price that the player would pay without the saving.
void WasPrice(Object& parent, const Pack& pack) {
    // The bounds protect the division below: at 100 the divisor would be 0, above it the price
    // would turn negative. At 0 there is no saving to show.
    if (pack.tagSale <= 0 || pack.tagSale >= 100) return;
    // The pack's price already has the saving taken off, so this works backwards: a price of 6
    // with a tagSale of 40 gives 6 / 0.6, shown as 10.00.
    const float before = pack.price / (1 - pack.tagSale / 100);
    Box::Of(kit::Text(parent, "WasPrice", Tr("offer_was_price", "Was ${0}").With(fmt::format("{:.2f}", before)),
                      theme::HEADING.Sized(24)))
        .Sized(200, 32);
}

/// The saving, as a tag on the buy button.
void SavingTag(Object& button, const Pack& pack) {
    // The same bounds as in WasPrice, so the tag and the former price appear together or not at
    // all.
    if (pack.tagSale <= 0 || pack.tagSale >= 100) return;
    kit::Badge(button, "Saving", Tr("offer_saving", "-{0}%").With(int(std::lround(pack.tagSale))));
}

}  // namespace

PackController& BuildOfferPopup(Object& parent, const OfferLook& look) {
    Object& root = kit::Screen(parent, "Offer_" + look.packId, theme::POPUP);
    auto& popup = root.Add<PackController>();
    popup.packId = look.packId;
    // The pack may be null when the catalogue lacks the id. The popup is still built, with its
    // title, timer and buttons, but without name, former price, contents and saving tag; each use
    // of `pack` below has its own check.
    const Pack* pack = IAPPackController::Instance()->GetPackById(look.packId);

    Stack& body = kit::Dialog(root, look.title, 720, kit::Buy);
    body.align = Align::Center;
    body.gap = 10;
    // Looked up right after the dialog is made, before the pack name and the other labels join the
    // tree, so that the search finds the dialog's own title. PackController::Init later writes to
    // this label.
    popup.textTitleName = root.GetInChildren<Label>();
    Stack& top = kit::Row(body, 18, "Top");
    Image& emblem = kit::Icon(top, "Emblem", look.emblem, 100);
    emblem.object().Add<Animator>("offer_pulse", TimeBase::Real);
    Stack& words = kit::Column(top, 4, "Words");
    Box::Of(kit::Text(words, "PackName", pack ? Tr("pack_name_" + pack->id, pack->name) : Phrase{},
                      theme::HEADING.Sized(32)))
        .Sized(380, 42);
    if (pack) WasPrice(words, *pack);
    if (pack) Contents(body, *pack);

    // Scarcity brings the timer row even with `countDown` off, since the count of packs left
    // stands beside a countdown.
    if (look.countDown || look.scarcity) {
        Stack& timer = kit::Row(body, 10, "Timer");
        kit::Icon(timer, "Clock", "ui/icon_clock", 40);
        popup.countDownText = kit::Text(timer, "CountDown", "", theme::HEADING.Sized(28));
        Box::Of(*popup.countDownText).Sized(160, 40);
        // Setting countLeftText does more than show a label: PackController::OnFirstFrame takes
        // its presence as the sign to count down to midnight instead of through the pack's
        // lifetime.
        if (look.scarcity) {
            popup.countLeftText = kit::Text(timer, "CountLeft", "", theme::HEADING.Sized(24));
            Box::Of(*popup.countLeftText).Sized(280, 36);
        }
    }

    PackButton& buy = BuildPackButton(body, "Buy", look.packId);
    Box::Of(buy.object()).Sized(BUY_SIZE.x, BUY_SIZE.y);
    if (pack) SavingTag(buy.object(), *pack);
    // The shop row's crediting: the pack's contents, once, shown on the reward panel.
    buy.object().Add<ShopElement>().rewardPanelTemplate = RewardPanelTemplate;
    // Must be set before the popup's first frame, when PackController subscribes to the button's
    // grant event. Without it the popup would not close after a purchase.
    popup.buyButton = buy;
    // Without a confirm template, PackController::OnClickClose closes the popup at once.
    if (look.confirm) {
        popup.confirmPanelTemplate = [](Object& at) -> Object& {
            return BuildConfirmPanel(at, Tr("offer_leave_question", "Leave this offer? It may not come back."))
                .object();
        };
    }
    kit::CloseButton(body).onClick.Add(popup, &PackController::OnClickClose);
    return popup;
}

Template OfferPopupTemplate(OfferLook look) {
    // The closure owns its OfferLook, so callers may pass a temporary. The catalogue is read at
    // each opening, not when the template is made.
    return [look = std::move(look)](Object& parent) -> Object& { return BuildOfferPopup(parent, look).object(); };
}

namespace {

/// A captioned icon of the side bar whose caption is its countdown.
Object& OfferIcon(Object& sideBar, std::string name, kit::Style style, std::string_view emblem, Ref<Label>& countDown,
                  Button*& button) {
    Button& made = kit::CaptionedButton(sideBar, std::move(name), style, emblem, "");
    made.object().Need("Icon").Add<Animator>("offer_pulse", TimeBase::Real);
    // The slot is the parent that holds both the button and its caption, so switching the slot off
    // hides the whole icon.
    Object& slot = *made.object().parent();
    countDown = slot.Need("Caption").Get<Label>();
    button = &made;
    return slot;
}

/// A line of the icon between its button and its countdown, which names the offer.
Label& IconTitle(Object& slot, std::string name, Phrase text) {
    // Some hotels' names, and some languages, make the line longer than the icon: it shrinks to stay under it.
    Label& title =
        kit::Text(slot, std::move(name), std::move(text), theme::ON_COLOR.Sized(18).With(&TextStyle::minSize, 14.0f));
    Box::Of(title).Sized(118, 24);
    // Index 1 is the place just after the button at index 0, which puts the title ahead of the
    // countdown caption.
    title.object().SetSiblingIndex(1);
    return title;
}

}  // namespace

LobbyOffers BuildLobbyOffers(Object& screen, Object& sideBar) {
    LobbyOffers offers;
    // The controllers sit on an object of their own, apart from the icons, so a controller that
    // hides its icon does not switch itself off with it.
    Object& holder = screen.AddChild("Offers");

    auto& flash = holder.Add<FlashPackController>();
    // The flash lists start at class 0, so a player class is its own index: class 3 opens flash_3.
    for (int playerClass = 0; playerClass <= 6; ++playerClass) {
        const std::string id = "flash_" + std::to_string(playerClass);
        flash.packIds.push_back(id);
        flash.packTemplates.push_back(OfferPopupTemplate({.packId = id,
                                                          .title = Tr("flash_offer_title", "Flash Offer"),
                                                          .emblem = "offers/flash",
                                                          .confirm = true}));
    }
    offers.flash = &flash;

    // Each OfferIcon call points this at the newest button, so a click listener has to be added
    // before the next icon is made.
    Button* button = nullptr;
    auto& starter = holder.Add<StarterPackController>();
    starter.icon = OfferIcon(sideBar, "StarterPack", kit::Buy, "offers/starter", starter.countDown, button);
    button->onClick.Add(starter, [&starter] { starter.OnClick(); });
    const std::array<Phrase, 3> stepTitles{Tr("starter_title_1", "Welcome"), Tr("starter_title_2", "Settling in"),
                                           Tr("starter_title_3", "Regular")};
    // `stepTitles` is read with the same index as packIds(), so another starter step needs another
    // title too.
    for (std::size_t step = 0; step < StarterPackController::packIds().size(); ++step) {
        const std::string& id = StarterPackController::packIds()[step];
        starter.packsTemplate.push_back(OfferPopupTemplate(
            {.packId = id, .title = Tr("starter_offer_title", "Starter Offer"), .emblem = "offers/starter"}));
        // One title per step, in step order: StarterPackController::OnEnable shows the one at the
        // current step and hides the rest.
        starter.tittles.push_back(
            IconTitle(*starter.icon, "Title" + std::to_string(step + 1), stepTitles[step]).object());
    }
    offers.starter = &starter;

    auto& daily = holder.Add<DailyPackController>();
    daily.icon = OfferIcon(sideBar, "DailyPack", kit::Buy, "offers/daily", daily.countDownText, button);
    button->onClick.Add(daily, &DailyPackController::OnClickPackIcon);
    IconTitle(*daily.icon, "Title", Tr("daily_offer_icon", "Daily Deal"));
    // These lists start at FIRST_CLASS, so the controller subtracts it from the player class to
    // find the entry. The weekend lists below work the same way.
    for (int playerClass = DailyPackController::FIRST_CLASS; playerClass <= 6; ++playerClass) {
        const std::string id = "daily_offer_" + std::to_string(playerClass);
        daily.packIds.push_back(id);
        daily.packTemplates.push_back(OfferPopupTemplate({.packId = id,
                                                          .title = Tr("daily_offer_title", "Deal of the Day"),
                                                          .emblem = "offers/daily",
                                                          .scarcity = true}));
    }
    offers.daily = &daily;

    auto& weekend = holder.Add<WeekendPackController>();
    weekend.icon = OfferIcon(sideBar, "WeekendPack", kit::Buy, "offers/weekend", weekend.countDownText, button);
    button->onClick.Add(weekend, &WeekendPackController::OnClickPackIcon);
    IconTitle(*weekend.icon, "Title", Tr("weekend_offer_icon", "Weekend"));
    for (int playerClass = WeekendPackController::FIRST_CLASS; playerClass <= 6; ++playerClass) {
        const std::string id = "weekend_" + std::to_string(playerClass);
        weekend.packIds.push_back(id);
        weekend.packTemplates.push_back(OfferPopupTemplate(
            {.packId = id, .title = Tr("weekend_offer_title", "Weekend Offer"), .emblem = "offers/weekend"}));
    }
    // The icon starts hidden, and WeekendPackController::OnEnable hides it again whenever the
    // controller is enabled.
    weekend.icon->SetActive(false);
    offers.weekend = &weekend;
    return offers;
}

ProgressPackController& BuildProgressPackIcon(Object& sideBar) {
    Ref<Label> countDown;
    Button* button = nullptr;
    Object& slot = OfferIcon(sideBar, "ProgressPack", kit::Buy, "offers/progress", countDown, button);
    // Unlike the lobby controllers, this one sits on the icon's own slot, so it hides the icon by
    // switching off its own object.
    auto& icon = slot.Add<ProgressPackController>();
    icon.countDown = countDown;
    // Empty until ProgressPackController::Init writes the title of the sale's hotel.
    icon.packName = IconTitle(slot, "PackName", "");
    button->onClick.Add(icon, [&icon] { icon.OnClick(); });
    // The position in both lists is the sale's iapType, counted from 0: an iapType of 2 opens
    // progress_2.
    for (int tier = 0; tier < 4; ++tier) {
        const std::string id = "progress_" + std::to_string(tier);
        icon.packIds.push_back(id);
        icon.packsTemplate.push_back(OfferPopupTemplate(
            {.packId = id, .title = Tr("progress_offer_title", "Hotel Gift"), .emblem = "offers/progress"}));
    }
    return icon;
}

}  // namespace corvessa
