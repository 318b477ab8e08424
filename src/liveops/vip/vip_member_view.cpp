/*
 * Builds the VIP popup's widgets and ties them to the `VipMember` component on the same root. The
 * texts and the sale parts are stored in the component, which fills or switches them when the
 * popup is shown, so the name, countdown and bonus lines start empty. Both buy buttons are built
 * side by side, and the component later shows one of them. A granted pack comes back through
 * `BuyComplete`, whichever button sold it.
 */
#include "liveops/vip/vip_member_view.h"

#include "core/constant.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/vip/vip_member.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr Vec2 BUY_SIZE{300, 88};

PackButton& BuyButton(Object& parent, std::string name, std::string_view packId, VipMember& popup) {
    PackButton& button = BuildPackButton(parent, std::move(name), std::string(packId));
    Box::Of(button.object()).Sized(BUY_SIZE.x, BUY_SIZE.y);
    // The pack id that arrives here is ignored: `BuyComplete` pays out the `pack` that the popup
    // last chose in `CheckSaleAndButtons`.
    button.onPackGranted.Add(popup, [&popup](const std::string&) { popup.BuyComplete(); });
    return button;
}

}  // namespace

VipMember& BuildVipMember(Object& parent) {
    Object& root = kit::Screen(parent, "VipMember", theme::POPUP);
    auto& popup = root.Add<VipMember>();

    Stack& body = kit::Dialog(root, Tr("vip_title", "VIP Membership"), 760, kit::Buy);
    body.align = Align::Center;
    body.gap = 16;
    Stack& top = kit::Row(body, 24, "Top");
    Stack& crown = kit::Column(top, 6, "Crown");
    crown.align = Align::Center;
    kit::Icon(crown, "Picture", "vip/crown_big", 170);
    popup.txtNameSkin = kit::Text(crown, "SkinName", "", theme::HEADING.Sized(30));
    Box::Of(*popup.txtNameSkin).Sized(260, 40);

    Stack& perks = kit::Well(top, "Perks");
    perks.gap = 8;
    Box::Of(kit::Paragraph(perks,
                           Tr("vip_perks", "Every upgrade is finished at once, and the clerk wears the VIP uniform."),
                           "Perks"))
        .Sized(340, 96);
    // Four lines match the stats 0 to 3 that `BonusLine` can word; a fifth would stay dark.
    for (int stat = 0; stat < 4; ++stat) {
        Label& line = kit::Paragraph(perks, "", "Bonus" + std::to_string(stat));
        Box::Of(line).Sized(340, 32);
        popup.TextInfo.push_back(line);
    }

    Stack& countdown = kit::Row(body, 10, "ItemCountDownSaleOff");
    kit::Icon(countdown, "Clock", "ui/icon_clock", 44);
    popup.TextTime = kit::Text(countdown, "TextTime", "", theme::HEADING.Sized(28));
    Box::Of(*popup.TextTime).Sized(300, 44);
    popup.ItemCountDownSaleOff = countdown.object();

    Stack& buttons = kit::Row(body, 20, "Buttons");
    popup.buttonBuy = BuyButton(buttons, "BuyVip", Constant::IdPackVipmember, popup);
    popup.buttonBuySale = BuyButton(buttons, "BuyVipSale", Constant::IdPackVipmemberSale, popup);
    Label& badge = kit::Badge(popup.buttonBuySale->object(), "ImageSale", Tr("vip_sale", "SALE"));
    // `Badge` returns the label, but its parent is stored, so that what surrounds the text is
    // switched along with it.
    popup.ImageSale = *badge.object().parent();

    kit::CloseButton(body).onClick.Add(popup, &VipMember::OnClickClose);
    root.SetActive(false);
    return popup;
}

}  // namespace corvessa
