#pragma once

#include <string_view>

#include "engine/services/audio_device.h"
#include "widgets/panels/popup.h"

namespace corvessa {

/// Asks the player to rate the game in the store, or else to write to its makers.
class RatePanel : public BarHidingPopup {
public:
    /// The preference that is 1 once the player has chosen to rate.
    static constexpr std::string_view RATE_US = "rate_us";

    const AudioClip* openClip = nullptr;

    void OnClickRate();
    void OnClickContact();
    void OnClickClose() { Close(); }

    void OnEnable() override;
};

RatePanel& BuildRatePanel(Object& parent);

}  // namespace corvessa
