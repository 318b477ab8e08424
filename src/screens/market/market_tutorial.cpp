/*
 * Builds the market's tutorial and links its step machine to the market button, so that reaching
 * MARKET_STEP presses the button for the player. It also opens the coin-shortfall panel for an
 * exchange.
 */
#include "screens/market/market_tutorial.h"

#include "flow/tutorial/tutorial_steps.h"
#include "flow/tutorial/tutorial_views.h"
#include "screens/upgrades/no_coin_panel.h"

namespace corvessa {

void MarketTutorialFlow::OnCreate() {
    // Without `steps` nothing is subscribed, so OnCreate has to run after BuildMarketTutorial has
    // filled the fields.
    if (steps) steps->onStateChanged.Add(*this, [this](Object* step) { OnStep(step); });
}

void MarketTutorialFlow::OnStep(Object* step) {
    // A step is known by its place among its siblings; one inserted ahead of it shifts the match.
    if (step && click && step->SiblingIndex() == MARKET_STEP) click->OnClickMarket();
}

Object& BuildMarketTutorial(Object& parent) {
    Object& tutorial = BuildTutorialNamed(parent, "market");
    auto& click = tutorial.Add<TutorialClickButton>();
    click.featureType = FeatureType::Market;
    auto& flow = tutorial.Add<MarketTutorialFlow>();
    flow.click = click;
    flow.steps = tutorial.Need<TutorialRoot>().steps;
    return tutorial;
}

void OpenMarketShortfall(Object& parent, int coinLack, std::function<void()> purchase) {
    NoCoinPanel& panel = InstantiateUnder(parent, BuildNoCoinPanel).Need<NoCoinPanel>();
    panel.SetPopup(std::move(purchase), coinLack, "market", {}, Tr("ok", "OK").str(), 0);
}

}  // namespace corvessa
