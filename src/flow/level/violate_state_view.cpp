/*
 * Builds the panel that tells why play stopped and hands its icon, pictures and text label to the
 * state that fills them in.
 */
#include "flow/level/level_views.h"
#include "flow/level/violate_state.h"
#include "widgets/kit.h"

namespace corvessa {

void BuildViolateState(Object& machine) {
    Object& root = kit::Screen(machine, "ViolateState", theme::PANEL);
    Stack& body = kit::Dialog(root, Tr("level_stopped"), 600);
    auto& panel = root.Add<ViolatePanelState>();
    // The order must follow the Reason values, because the state uses the reason as the index.
    panel.violateSprites = {FindSprite("level/violate_guest_lost"), FindSprite("level/violate_thrown"),
                            FindSprite("level/violate_unserved"), FindSprite("level/violate_time"),
                            FindSprite("level/violate_done")};
    Stack& well = kit::Well(body);
    well.flow = Stack::Flow::Row;
    well.gap = 22;
    // The first picture only fills the place until OnEnable sets the right one.
    panel.violateIcon = kit::Icon(well, "Icon", panel.violateSprites.front(), 112);
    panel.description = kit::Paragraph(well, {}, "Description");
    Box::Of(*panel.description).Sized(330, 120);
}

}  // namespace corvessa
