#pragma once

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/runtime/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace corvessa {

/// Sells what a coin price lacks: the missing coins for gems, at 100 coins a gem rounded up, on top of whatever gems
/// the purchase costs by itself. Paying spends every coin the player has and then runs the caller's purchase. It is
/// placed as a copy by the upgrade screen, the lucky wheel and the market, and each copy is used once.
class NoCoinPanel : public Component {
public:
    static constexpr int COINS_PER_GEM = 100;
    static constexpr float CLOSE_SECONDS = 0.25f;

    Ref<Label> coinNeedText, coinRealText, gemText, buttonText;
    const AudioClip* openClip = nullptr;
    Ref<Button> buttonAction;
    int coinLack = 0;
    /// What the purchase costs in gems by itself.
    int gemCost = 0;
    std::function<void()> evtPurchase, evtNoGem;
    std::string logSource;

    /// The gems that buy that many missing coins.
    static int GemsFor(int coinLack);

    void SetPopup(std::function<void()> evt, int coinLack, std::string logSource, std::function<void()> evtNoGem,
                  std::string txtButton, int gemCost);
    void Evt_Purchase();
    void OnClickClose();

private:
    Routine HideAfterPaying();
    bool isDone = false;
    int gemsShown = 0;
};

/// The copy of the coin-shortfall panel that other screens place (`NoCoinPanel::SetPopup` is called on it at once).
Object& BuildNoCoinPanel(Object& parent);

}  // namespace corvessa
