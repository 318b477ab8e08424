#include "engine/motion/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "online/account/account_transaction_controller.h"
#include "widgets/kit.h"

namespace corvessa {

AccountTransactionController& BuildAccountTransactionController(Object& parent) {
    Object& holder = parent.AddChild("AccountTransactionController");
    auto& controller = holder.Add<AccountTransactionController>();

    // Over the prompts and panels that led to the sign-in, beneath the sign-in platform's own screens.
    Object& root = kit::Screen(holder, "AccountOverlay", theme::TOAST);
    Stack& body = kit::Dialog(root, Tr("account_overlay_title", "Your Account"), 660, kit::Secondary);
    body.align = Align::Center;
    body.gap = 16;
    Stack& badge = kit::Row(body, 0, "Badge");
    // The cloud floats while the overlay is up, in real time, as the game may stand still behind it.
    Image& cloud = kit::Icon(badge, "Cloud", "ui/icon_cloud", 112);
    Object& floating = cloud.object();
    tween::Scale(floating, Vec2{1.08f, 0.95f},
                 {.seconds = 0.9f, .ease = Ease::InOut, .clock = TimeBase::Real, .loop = Loop::PingPong});
    controller.transactionStatus = kit::Text(body, "Status", "Processing", theme::HEADING.Sized(34).Wrapping());
    Box::Of(*controller.transactionStatus).Sized(560, 96);
    Stack& well = kit::Well(body, "Detail");
    Box::Of(well).Sized(568, AUTO);
    controller.detailStatus = kit::Paragraph(well, "", "DetailText");
    Box::Of(*controller.detailStatus).Sized(520, 128);

    controller.panel = root;
    controller.animator = root.Get<Animator>();
    root.SetActive(false);
    return controller;
}

}  // namespace corvessa
