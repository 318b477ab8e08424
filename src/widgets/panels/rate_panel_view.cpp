/*
 * Builds the rating panel: a picture of stars and a text above the two answers, with a close
 * button besides. All three buttons end in `Close()`, so the first tap decides and the others then
 * do nothing.
 */
#include "engine/audio/audio_source.h"
#include "widgets/kit.h"
#include "widgets/panels/rate_panel.h"

namespace corvessa {

RatePanel& BuildRatePanel(Object& parent) {
    Object& root = kit::Screen(parent, "RatePanel", theme::POPUP);
    auto& panel = root.Add<RatePanel>();
    panel.openClip = FindSound("sfx/panel_open");

    Stack& body = kit::Dialog(root, Tr("rate_title"), 680);
    Stack& well = kit::Well(body);
    Box::Of(well).Sized(588, AUTO);
    // In real time, so the stars keep swaying while game time stands still.
    kit::Picture(well, "Stars", "ui/rate_stars").object().Add<Animator>("sway", TimeBase::Real);
    kit::Paragraph(well, Tr("rate_description"));

    Stack& row = kit::Row(body);
    kit::WithIcon(kit::Button(row, "Contact", kit::Secondary, Tr("contact_us"), panel, &RatePanel::OnClickContact),
                  "ui/icon_mail");
    kit::WithIcon(kit::Button(row, "Rate", kit::Primary, Tr("rate_us"), panel, &RatePanel::OnClickRate),
                  "ui/icon_star");
    kit::CloseButton(body).onClick.Add(panel, &RatePanel::OnClickClose);
    return panel;
}

}  // namespace corvessa
