#pragma once

#include "support/game_test.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {

/// A lobby that only takes note of what the widgets ask of it.
struct NotingLobby : Component, ILobby {
    bool uiActive = false;
    int plays = 0;

    void SetUIActive(bool active) override { uiActive = active; }
    void OnClickPlay() override { ++plays; }
};

/// The game's controllers, and an empty scene to put widgets in.
class WidgetTest : public GameTest {
protected:
    static constexpr std::string_view ALL_PANELS = "GemCoinEnergy";

    /// The currency bar as the lobby has it.
    CurrencyState& ShowBar() {
        CurrencyState& bar = Instantiate(BuildCurrencyBar);
        bar.ChangeState("CoinGemEnergyState", true);
        driver.Wait(0.5);
        return bar;
    }

    void TapAnywhere() { driver.Tap(Vec2{5, 400}); }
};

}  // namespace corvessa
