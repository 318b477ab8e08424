/*
 * Lays out the shop: two pages of pack cards, the place for the spin rows, and the buttons that
 * page and close. `BuildShopPanel` adds the `ShopPanelState` first and fills its references as the
 * parts are made, and `Page` turns each table row into a card through `BuildShopElement`. What a
 * card lists is read from the catalogue once, when it is built, so a later change to a pack does
 * not reach it.
 */
#include <string>

#include <fmt/format.h>

#include "engine/motion/animator.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/rewards/reward_panel.h"
#include "liveops/shop/shop_panel_state.h"
#include "liveops/shop/shop_views.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

// Four cards and the three gaps of 16 between them take 4 * 244 + 3 * 16 = 1024, just within the
// dialog's 1040. A wider card or a fifth column would not fit.
constexpr float ROW_WIDTH = 244;
constexpr Vec2 BUY_SIZE{172, 62};

/// The rows of a page, by catalogue pack and picture.
struct Row {
    // Views are enough here because the tables hold string literals, which live as long as the
    // program.
    std::string_view packId, picture;
};

// Four packs fill one line of four columns, and the six of the second page fill two lines of
// three. Each id must exist in the catalogue, or its card has neither name nor contents.
constexpr Row FIRST_PAGE[] = {{"shop_gems_1", "shop/gems_1"},
                              {"shop_gems_2", "shop/gems_2"},
                              {"shop_gems_3", "shop/gems_3"},
                              {"shop_bundle_1", "shop/bundle_1"}};
constexpr Row SECOND_PAGE[] = {{"shop_gems_4", "shop/gems_4"},     {"shop_gems_5", "shop/gems_5"},
                               {"shop_gems_6", "shop/gems_6"},     {"shop_bundle_2", "shop/bundle_2"},
                               {"shop_bundle_3", "shop/bundle_3"}, {"shop_bundle_4", "shop/bundle_4"}};

/// One thing that a pack holds: its icon and how much.
void Content(Object& parent, std::string name, std::string_view icon, std::string amount) {
    Stack& chip = kit::Row(parent, 2, std::move(name));
    kit::Icon(chip, "Icon", icon, 28);
    kit::Text(chip, "Amount", std::move(amount), theme::HEADING.Sized(21));
}

// Adds up the amounts of all kinds of boost: 2 of one and 3 of another give 5, shown as a single
// "x5" entry.
int BoostCount(const Pack& pack) {
    int count = 0;
    for (std::size_t i = 0; i < pack.items.size(); ++i) count += pack.AmountAt(i);
    return count;
}

Object& Page(Object& parent, std::string name, std::span<const Row> rows, int columns) {
    Stack& page = kit::Grid(parent, columns, 16, std::move(name));
    for (const Row& row : rows) BuildShopElement(page, row.packId, row.picture);
    return page.object();
}

}  // namespace

// Returns the component on the buy button's object, not on the card, so a caller that wants the
// whole card has to go up from there.
ShopElement& BuildShopElement(Object& parent, std::string_view packId, std::string_view picture) {
    Stack& card = kit::Card(parent, std::string(packId));
    card.align = Align::Center;
    card.gap = 4;
    Box::Of(card).Sized(ROW_WIDTH, AUTO);
    // Null for an id that the catalogue lacks. The card and its button are built all the same, so
    // each later read of the pack is guarded.
    const Pack* pack = IAPPackController::Instance()->GetPackById(packId);
    kit::Icon(card, "Picture", picture, 84).object().Add<Animator>("sway", TimeBase::Real);
    Label& name =
        kit::Text(card, "Name", pack ? Tr("pack_name_" + pack->id, pack->name) : Phrase{}, theme::HEADING.Sized(26));
    Box::Of(name).Sized(ROW_WIDTH - 20, 34);

    Stack& contents = kit::Row(card, 6, "Contents");
    if (pack) {
        if (pack->gem > 0) Content(contents, "Gems", "ui/icon_gem", fmt::format("{}", pack->gem));
        if (pack->coin > 0) Content(contents, "Coins", "ui/icon_coin", fmt::format("{}", pack->coin));
        if (pack->unlimitedHeartTime > 0) {
            // The time is held in seconds and shown in hours: 7200 reads as 2h.
            Content(contents, "Hearts", "ui/icon_heart_unlimited",
                    Tr("shop_hours", "{0}h").With(pack->unlimitedHeartTime / 3600).str());
        }
        if (const int boosts = BoostCount(*pack); boosts > 0) {
            Content(contents, "Boosts", "SpriteItems/boost_3000000", fmt::format("x{}", boosts));
        }
    }

    PackButton& buy = BuildPackButton(card, "Buy", std::string(packId));
    Box::Of(buy.object()).Sized(BUY_SIZE.x, BUY_SIZE.y);
    // Has to share the object with the `PackButton`, because `ShopElement` looks for the button on
    // its own object. Placed on the card it would find none, and a bought pack would never be
    // credited.
    auto& element = buy.object().Add<ShopElement>();
    element.rewardPanelTemplate = RewardPanelTemplate;
    return element;
}

ShopPanelState& BuildShopPanel(Object& overlayMachine) {
    Object& root = kit::Screen(overlayMachine, "ShopPanel", theme::OVERLAY);
    auto& shop = root.Add<ShopPanelState>();
    shop.openClip = FindSound("sfx/panel_open");

    Stack& body = kit::Dialog(root, Tr("shop_title", "Shop"), 1040, kit::Buy);
    body.gap = 10;
    body.align = Align::Center;

    // Both pages are built at once and only switched on and off later, so "More" costs no
    // building. The first one starts visible, as `OnEnable` sets it again at each opening.
    shop.firstPanel = Page(body, "FirstPanel", FIRST_PAGE, 4);
    shop.secondPanel = Page(body, "SecondPanel", SECOND_PAGE, 3);
    shop.secondPanel->SetActive(false);

    // The wheel adds its spin rows here; until level 17 this row stands in their place.
    Stack& spins = kit::Column(body, 10, "Spins");
    Stack& master = kit::Well(spins, "ItemMaster");
    master.flow = Stack::Flow::Row;
    master.gap = 18;
    kit::Icon(master, "Wheel", "shop/wheel_locked", 64);
    // The level in this text is `LAST_LOCKED_LEVEL` + 1, written out by hand; change both
    // together, along with the translations.
    Box::Of(kit::Paragraph(master, Tr("shop_wheel_locked", "Spins of the lucky wheel come to the shop at level 17."),
                           "Note"))
        .Sized(620, 56);
    // `SetShowBtnSpin` hides this row once the spin rows are unlocked.
    shop.itemMaster = master.object();

    shop.moreBtn =
        kit::Button(body, "More", kit::Secondary, Tr("shop_more", "More offers"), shop, &ShopPanelState::OnClickMore)
            .object();
    kit::CloseButton(body).onClick.Add(shop, &ShopPanelState::OnClickBack);
    return shop;
}

}  // namespace corvessa
