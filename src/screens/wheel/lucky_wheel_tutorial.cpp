/*
 * Joins the lucky wheel to its tutorial and to the coin-shortfall panel. Target components on the
 * wheel and on its lobby button pass the tutorial's press on to the free spin of each. The
 * tutorial carries a flow that listens to its step machine and opens the wheel through the click
 * component when the right step begins.
 */
#include "screens/wheel/lucky_wheel_tutorial.h"

#include "flow/tutorial/tutorial_steps.h"
#include "flow/tutorial/tutorial_views.h"
#include "liveops/wheel/lucky_wheel.h"
#include "screens/upgrades/no_coin_panel.h"

namespace corvessa {

void LuckyWheelTarget::btnFreeSpin_Onclick() {
    if (wheel) wheel->btnFreeSpin_Onclick();
}

void SpinItemTarget::btnFreeSpin_Onclick() {
    if (item) item->btnFreeSpin_Onclick();
}

void AddLuckyWheelTargets(LuckyWheel& wheel, ItemSpin& item) {
    wheel.object().Add<LuckyWheelTarget>().wheel = wheel;
    item.object().Add<SpinItemTarget>().item = item;
}

void LuckyWheelTutorialFlow::OnCreate() {
    if (steps) steps->onStateChanged.Add(*this, [this](Object* step) { OnStep(step); });
}

void LuckyWheelTutorialFlow::OnStep(Object* step) {
    // A step is known by its place among its siblings, counted from 0, so SPIN_STEP is the second
    // one. Adding or moving a step before it in the tutorial's document shifts the moment at which
    // the wheel opens.
    if (step && click && step->SiblingIndex() == SPIN_STEP) click->OnClickLuckyWheel();
}

Object& BuildLuckyWheelTutorial(Object& parent) {
    Object& tutorial = BuildTutorialNamed(parent, "lucky_wheel");
    auto& click = tutorial.Add<TutorialClickButton>();
    click.featureType = FeatureType::LuckyWheel;
    auto& flow = tutorial.Add<LuckyWheelTutorialFlow>();
    flow.click = click;
    flow.steps = tutorial.Need<TutorialRoot>().steps;
    return tutorial;
}

void OpenWheelShortfall(Object& parent, int coinLack, std::function<void()> purchase, std::function<void()> noGems) {
    NoCoinPanel& panel = InstantiateUnder(parent, BuildNoCoinPanel).Need<NoCoinPanel>();
    panel.SetPopup(std::move(purchase), coinLack, std::string(LuckyWheel::LOG_SOURCE), std::move(noGems),
                   Tr("ok", "OK").str(), 0);
}

}  // namespace corvessa
