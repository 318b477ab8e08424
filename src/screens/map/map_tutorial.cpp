#include "screens/map/map_tutorial.h"

#include "engine/runtime/scenes.h"
#include "flow/tutorial/tutorial_steps.h"
#include "flow/tutorial/tutorial_views.h"

namespace corvessa {

void MapTutorialFlow::OnCreate() {
    if (!steps) return;
    steps->onStateChanged.Add(*this, [this](Object* step) { OnStep(step); });
    // The map opens behind the fog, and its coin bonus is there well before the fog lifts; pointing at it then would
    // show a hole in the fog with nothing in it.
    Object& tutorial = steps->object();
    if (BONUS_STEP >= tutorial.ChildCount()) return;
    if (auto* bonus = tutorial.Child(BONUS_STEP).Get<TapTutorialState>()) {
        bonus->holdWhile = [] {
            const auto* lobby = FindOfType<ITutorialLobby>();
            return lobby && lobby->IsFogShown();
        };
    }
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
