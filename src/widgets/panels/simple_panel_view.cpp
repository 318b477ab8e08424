#include "widgets/kit.h"
#include "widgets/panels/simple_panel.h"

namespace corvessa {

SimplePanel& BuildSimplePanel(Object& parent) {
    Object& root = kit::Screen(parent, "SimplePanel", theme::POPUP);
    auto& panel = root.Add<SimplePanel>();

    Stack& body = kit::Dialog(root, Tr("information"), 660, kit::Secondary);
    Stack& well = kit::Well(body);
    well.flow = Stack::Flow::Row;
    well.gap = 18;
    kit::Icon(well, "Icon", "ui/icon_info", 96);
    panel.description = kit::Paragraph(well, {}, "Description");
    // Of a fixed size, so that the window does not jump when the text arrives.
    Box::Of(*panel.description).Sized(410, 170);
    kit::Button(body, "Ok", kit::Primary, Tr("ok"), panel, &SimplePanel::OnClickClose);
    kit::CloseButton(body).onClick.Add(panel, &SimplePanel::OnClickClose);
    return panel;
}

}  // namespace corvessa
