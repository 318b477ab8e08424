#pragma once

#include <functional>

#include "engine/runtime/state_machine.h"
#include "flow/tutorial/lobby_tutorials.h"

namespace corvessa {

/// Leads the market's tutorial on from its steps: once the player has been shown the market's button, it opens the
/// market, where the host explains the deals and the exchanges.
class MarketTutorialFlow : public Component {
public:
    Ref<StateMachine> steps;
    Ref<TutorialClickButton> click;

    /// The step of the tutorial's document "market" that speaks over the open market.
    static constexpr int MARKET_STEP = 1;

    void OnCreate() override;

private:
    void OnStep(Object* step);
};

/// The market's tutorial, which the lobby copies when 26 levels are passed.
Object& BuildMarketTutorial(Object& parent);

/// Places the coin-shortfall panel for an exchange of the market under `parent`.
void OpenMarketShortfall(Object& parent, int coinLack, std::function<void()> purchase);

}  // namespace corvessa
