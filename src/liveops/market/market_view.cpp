/*
 * Builds the widgets of the daily market and of its lobby button, and leaves what they show to
 * other classes. `BuildMarketState` puts a `Market` on the screen's root, then has `SaleSlot` and
 * `ExchangeSlot` build one card at a time. Each of these adds the slot component to its card,
 * appends it to the market's array and hands it references to the widgets it will fill or switch.
 * Texts and pictures set here are placeholders until a slot shows its offer.
 */
#include "liveops/market/market_view.h"

#include <array>
#include <string>

#include "core/utils.h"
#include "engine/motion/animator.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "liveops/market/market.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/rewards/reward_panel.h"
#include "liveops/shop/shop_panel_state.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr float WIDTH = 1080;
/// The stamp's ink.
constexpr Color RED_INK = Color::Hex(0xe2445c);
// Must not exceed `Market::MOST_SALE_SLOTS`, the most slots that a roll can give distinct pack
// numbers.
constexpr int SALE_SLOTS = 3;
// The rows have to fit in WIDTH: three sale cards with gaps of 18 take 3 × 318 + 2 × 18 = 990, and
// four exchange cards with gaps of 14 take 4 × 236 + 3 × 14 = 986. Recount when changing a card's
// width, a gap or the number of slots.
constexpr Vec2 SALE_CARD{318, 214};
constexpr Vec2 EXCHANGE_CARD{236, 160};
constexpr Vec2 SLOT_BUTTON{176, 58};
/// The boosts by icon place, then the unlimited hearts.
constexpr std::array<int, MarketPackItem::ICON_PLACES> PLACE_ITEMS = {1000000, 2000000, 3000000,
                                                                      4000000, 5000000, 6000000};

/// A button with its caption and an icon after it.
Button& PriceButton(Object& parent, std::string name, kit::Style style, Phrase caption, std::string_view icon,
                    Ref<Label>* captionLabel = nullptr, Ref<Image>* iconImage = nullptr) {
    Button& button = kit::BlankButton(parent, std::move(name), style, SLOT_BUTTON);
    button.object().Add<Stack>(Stack::Flow::Row, 8, Insets{14, 0, 14, 6});
    Label& label = kit::Text(button, "Label", std::move(caption), theme::BUTTON.Sized(28));
    Image& picture = kit::Icon(button, "Icon", icon, 38);
    // The label and the icon are handed out only to a caller that asks for them. The pay button
    // needs both, as its price and currency change with the offer; the video button keeps its
    // caption and icon and asks for neither.
    if (captionLabel) *captionLabel = label;
    if (iconImage) *iconImage = picture;
    return button;
}

/// The stamp of an offer taken today, over the middle of its card.
Object& SoldMark(Object& card, Vec2 offset) {
    Image& sold = kit::Icon(card, "Sold", "market/sold", 124);
    Box::Of(sold).CenteredOn(Anchor::CENTER, offset);
    Label& word = kit::Text(sold, "Label", Tr("market_sold", "SOLD"), theme::HEADING.Sized(24).Colored(RED_INK));
    Box::Of(word).Sized(70, 30).CenteredOn(Anchor::CENTER, {10, 4});
    word.object().rotation = -10;
    // Starts hidden. The word is a child of the stamp, so the slot shows or hides both by
    // switching the one object returned here.
    sold.object().SetActive(false);
    return sold.object();
}

MarketPackItem& SaleSlot(Object& row, int number, Market& market) {
    Stack& card = kit::Card(row, "Sale" + std::to_string(number));
    card.gap = 2;
    card.padding = {12, 6, 12, 8};
    Box::Of(card).Sized(SALE_CARD.x, SALE_CARD.y);
    card.object().Add<Animator>("market_slot", TimeBase::Real);
    auto& slot = card.object().Add<MarketPackItem>();
    // Part of the names of the slot's preferences, so renumbering the slots would part them from
    // the offers already saved. Exchange slots use the same numbers without a clash, because their
    // preference names begin differently.
    slot.idItem = number;
    market.arrayItemPackDaily.push_back(slot);

    Stack& content = kit::Column(card, 4, "Content");
    // Holds the banner, the picture, the gems and the icons. The tag, the buy button, the
    // "Collected" label and the stamp hang on the card itself, so switching this object leaves
    // them as they are.
    slot.content = content.object();
    Image& banner = kit::Picture(content, "Banner", "market/banner_low");
    Box::Of(banner).Sized(250, 46);
    slot.imageBaner = banner;
    slot.textNamePack = kit::Text(banner, "Name", "", theme::ON_COLOR.Sized(22));
    Box::Of(*slot.textNamePack).Sized(190, 30).CenteredOn(Anchor::CENTER, {0, 2});

    Stack& goods = kit::Row(content, 8, "Goods");
    slot.imageItemPack = kit::Icon(goods, "Picture", "market/pack_low", 84);
    Stack& lines = kit::Column(goods, 2, "Lines");
    Stack& gems = kit::Row(lines, 4, "Gems");
    kit::Icon(gems, "Icon", "ui/icon_gem", 34);
    slot.textGem = kit::Text(gems, "Amount", "0", theme::HEADING.Sized(26));
    Box::Of(*slot.textGem).Sized(70, 32);
    Stack& places = kit::Grid(lines, 2, 2, "Items");
    // A strip behind each pair of icons, drawn first so that the icons lie on it.
    for (int pair = 0; pair < MarketPackItem::ICON_PLACES / 2; ++pair) {
        Stack& strip = kit::Well(places, "Row" + std::to_string(pair));
        Box& box = Box::Of(strip.object());
        box.floating = true;
        // The anchors run from 0 to 1 across but meet at 0.5 in height, so the strip takes its
        // width from the grid and its height of 30 from `size`. The margins of -4 let it reach a
        // little past the icons on both sides.
        box.anchorMin = {0, 0.5f};
        box.anchorMax = {1, 0.5f};
        box.size = {AUTO, 30};
        box.margin = {-4, 0, -4, 0};
        slot.transformBgItems.push_back(strip.object());
    }
    for (int place = 0; place < MarketPackItem::ICON_PLACES; ++place) {
        Stack& item = kit::Row(places, 2, "Item" + std::to_string(place));
        kit::Icon(item, "Icon", Utils::GetSpriteItem(PLACE_ITEMS[std::size_t(place)]), 30);
        Label& amount = kit::Text(item, "Amount", "", theme::HEADING.Sized(20));
        Box::Of(amount).Sized(58, 26);
        // Both arrays grow together, so one index serves for the icon and its amount, and it is
        // also the index into PLACE_ITEMS: place 0 is boost 1000000 and place 5, `HEARTS_PLACE`,
        // is the unlimited hearts.
        slot.arrayItem.push_back(item.object());
        slot.arrayTextAmountItem.push_back(amount);
    }

    Label& tag = kit::Badge(card, "Tag", "", kit::Danger);
    // `Badge` returns the label inside the badge, so it is the label's parent that has to be moved
    // to the corner.
    Box::Of(*tag.object().parent()).CenteredOn(Anchor::TOP_RIGHT, {-14, -6});
    slot.textTagSale = tag;

    PackButton& buy = BuildPackButton(card, "Buy", "");
    Box::Of(buy.object()).Sized(SLOT_BUTTON.x, SLOT_BUTTON.y);
    // The shop's own listener credits what the pack holds, once, and shows it.
    buy.object().Add<ShopElement>().rewardPanelTemplate = RewardPanelTemplate;
    slot.buttonBuy = buy;
    Label& collected = kit::Text(card, "Collected", Tr("market_collected", "Collected"), theme::HEADING.Sized(28));
    // As large as the buy button, so that showing one in place of the other does not shift the
    // card's layout.
    Box::Of(collected).Sized(SLOT_BUTTON.x, SLOT_BUTTON.y);
    collected.object().SetActive(false);
    slot.textCollected = collected;
    slot.imageCollected = SoldMark(card, {0, 6});
    return slot;
}

MarketChangeItem& ExchangeSlot(Object& row, int number, Market& market) {
    Stack& card = kit::Card(row, "Exchange" + std::to_string(number));
    card.gap = 2;
    card.padding = {10, 6, 10, 8};
    Box::Of(card).Sized(EXCHANGE_CARD.x, EXCHANGE_CARD.y);
    card.object().Add<Animator>("market_slot", TimeBase::Real);
    auto& slot = card.object().Add<MarketChangeItem>();
    slot.idItem = number;
    market.arrayItemChange.push_back(slot);
    // Under the rest, so that the name stays legible on a taken offer.
    Image& mask = kit::Picture(card, "BoughtMask", "ui/well");
    Box::Of(mask).Fill({4, 4, 4, 4});
    mask.object().SetActive(false);
    slot.boughtMask = mask.object();

    slot.textName = kit::Text(card, "Name", "", theme::HEADING.Sized(22));
    Box::Of(*slot.textName).Sized(EXCHANGE_CARD.x - 24, 28);
    Stack& item = kit::Row(card, 6, "Item");
    slot.imageItem = kit::Icon(item, "Icon", "SpriteItems/coin", 56);
    slot.textAmountItem = kit::Text(item, "Amount", "", theme::HEADING.Sized(28));
    Box::Of(*slot.textAmountItem).Sized(96, 34);

    Ref<Label> price;
    Ref<Image> payment;
    // Which way of paying applies is known only once an offer is set, so each slot gets both this
    // button and the video button, and the slot chooses between them.
    Button& pay = PriceButton(card, "Pay", kit::Buy, "0", "ui/icon_coin", &price, &payment);
    pay.onClick.Add(slot, &MarketChangeItem::btnChange_Onclick);
    slot.buttonChange = pay.object();
    slot.textAmountItemChange = price;
    slot.imageItemChange = payment;
    // The order follows `PAY_COIN` = 0 and `PAY_GEM` = 1, so a payment id can serve as the index.
    // `PAY_VIDEO` = 2 has no sprite here and must not be used as one.
    slot.spriteItemChange = {FindSprite("ui/icon_coin"), FindSprite("ui/icon_gem")};

    Button& video = PriceButton(card, "Watch", kit::Primary, Tr("market_free", "Free"), "ui/icon_video");
    video.onClick.Add(slot, &MarketChangeItem::btnAds_Onclick);
    slot.buttonAds = video.object();

    Label& exchanged = kit::Text(card, "Exchanged", Tr("market_exchanged", "Exchanged"), theme::HEADING.Sized(26));
    Box::Of(exchanged).Sized(SLOT_BUTTON.x, SLOT_BUTTON.y);
    exchanged.object().SetActive(false);
    slot.textHaveChange = exchanged.object();
    slot.imageCollected = SoldMark(card, {0, 14});
    slot.rewardPanel = RewardPanelTemplate;
    return slot;
}

}  // namespace

Market& BuildMarketState(Object& machine) {
    Object& root = kit::Screen(machine, "MarketState", theme::PANEL);
    // Added before any slot is built, since the slot builders append to its arrays.
    auto& market = root.Add<Market>();
    Stack& body = kit::Dialog(root, Tr("market_title", "Daily Market"), WIDTH, kit::Buy);
    body.gap = 6;

    Image& awning = kit::Picture(body, "Awning", "market/awning");
    Box::Of(awning).Sized(WIDTH - 40, 30);

    Stack& clock = kit::Row(body, 10, "Clock");
    kit::Icon(clock, "Icon", "ui/icon_clock", 34);
    market.textTime = kit::Text(clock, "Time", "", theme::HEADING.Sized(28));
    Box::Of(*market.textTime).Sized(320, 32);

    Stack& sales = kit::Row(body, 18, "Sales");
    for (int number = 1; number <= SALE_SLOTS; ++number) SaleSlot(sales, number, market);

    Stack& exchanges = kit::Row(body, 14, "Exchanges");
    // Slot numbers start at 1 but array places at 0: "Exchange4" is place 3, which `RollExchange`
    // treats as the last slot, with rules of its own. Building the slots in another order would
    // move those rules to another card.
    for (int number = 1; number <= Market::EXCHANGE_SLOTS; ++number) ExchangeSlot(exchanges, number, market);

    kit::CloseButton(body).onClick.Add(market, &Market::OnClickBack);
    return market;
}

Button& BuildMarketButton(Object& sideBar) {
    Button& tap = kit::CaptionedButton(sideBar, "MarketButton", kit::Buy, "market/icon_market", Tr("market", "Market"));
    Object& slot = *tap.object().parent();
    // The new name is the one under which the caption is known outside. Any lookup of "Caption" in
    // this slot has to come before this line.
    slot.Need("Caption").name = "txtName";
    Label& lock = kit::Text(slot, "LockCaption", "", theme::ON_COLOR.Sized(20));
    Box::Of(lock).Sized(104, 28);
    Label& time = kit::Badge(tap, "CountDown", "", kit::Secondary);
    time.SetStyle(theme::ON_COLOR.Sized(16));
    Box::Of(time).Sized(76, 22);
    // The countdown hangs on the button while the lock caption hangs on the slot around it, so the
    // two can be switched apart. As with the sale tag, the label's parent is the badge to place.
    Box::Of(*time.object().parent()).CenteredOn(Anchor::BOTTOM, {0, 18});
    return tap;
}

}  // namespace corvessa
