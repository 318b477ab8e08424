#include "screens/map/map_tutorial.h"

#include "flow/tutorial/tutorial_steps.h"
#include "flow/tutorial/tutorial_views.h"

namespace corvessa {

void MapTutorialFlow::OnCreate() {
    if (steps) steps->onStateChanged.Add(*this, [this](Object* step) { OnStep(step); });
}

void MapTutorialFlow::OnStep(Object* step) {
    if (!step || !click) return;
    if (step->SiblingIndex() == BONUS_STEP) click->OnClickMap();
    if (step->SiblingIndex() == SWIPE_STEP) click->SwipeMap(true);
}

Object& BuildMapTutorial(Object& parent) {
    Object& tutorial = BuildTutorialNamed(parent, "map");
    auto& click = tutorial.Add<TutorialClickButton>();
    click.featureType = FeatureType::Map;
    auto& flow = tutorial.Add<MapTutorialFlow>();
    flow.click = click;
    flow.steps = tutorial.Need<TutorialRoot>().steps;
    return tutorial;
}

}  // namespace corvessa
