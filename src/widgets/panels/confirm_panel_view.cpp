/*
 * Builds a yes-or-no question on the POPUP layer and returns its panel, on whose two events the
 * caller listens. Both buttons lead to handlers that ask `Close()` first, so only the first tap on
 * either one counts.
 */
#include "widgets/kit.h"
#include "widgets/panels/confirm_panel.h"

namespace corvessa {

ConfirmPanelController& BuildConfirmPanel(Object& parent, Phrase message) {
    Object& root = kit::Screen(parent, "ConfirmPanel", theme::POPUP);
    auto& panel = root.Add<ConfirmPanelController>();

    Stack& body = kit::Dialog(root, Tr("are_you_sure"));
    body.align = Align::Stretch;
    Stack& well = kit::Well(body);
    kit::Icon(well, "Icon", "ui/icon_question", 84);
    kit::Paragraph(well, std::move(message));
    Stack& row = kit::Row(body);
    kit::Button(row, "Cancel", kit::Secondary, Tr("no"), panel, &ConfirmPanelController::OnClickCancel);
    kit::Button(row, "Confirm", kit::Primary, Tr("yes"), panel, &ConfirmPanelController::OnClickConfirm);
    return panel;
}

}  // namespace corvessa
