/*
 * Opens the rating panel with its sound and hides the currency bar, then handles its two answers.
 * Each answer asks `Close()` first, so a second tap during the closing animation opens no second
 * link.
 */
#include "widgets/panels/rate_panel.h"

#include "core/audio/audio_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "engine/storage/preferences.h"

namespace corvessa {

void RatePanel::OnEnable() {
    Popup::OnEnable();
    AudioController::Instance()->PlaySfx(openClip);
    HideBar();
}

void RatePanel::OnClickRate() {
    if (!Close()) return;
    Prefs().SetInt(RATE_US, 1);
    Service<Device>().OpenLink(AppSettings().Text("storeUrl"));
}

void RatePanel::OnClickContact() {
    if (!Close()) return;
    auto& device = Service<Device>();
    // Percent-encoded below, as a model's name may hold spaces or signs that would break the link.
    const std::string sender = fmt::format("{}_{}_{}", device.UniqueId(), device.Model(), AppInfo::Version());
    device.OpenLink(fmt::format("mailto:{}?subject=Hotel%20Corvessa%20Feedback_id__{}&body=Your%20feedback%20here:",
                                AppSettings().Text("EMAIL_ADDRESS"), PercentEncode(sender)));
}

}  // namespace corvessa
