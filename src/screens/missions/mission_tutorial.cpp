/*
 * Builds the missions' tutorial and listens to its step machine, so that reaching POPUP_STEP opens
 * the missions popup for the player.
 */
#include "screens/missions/mission_tutorial.h"

#include "flow/tutorial/tutorial_steps.h"
#include "flow/tutorial/tutorial_views.h"

namespace corvessa {

void MissionTutorialFlow::OnCreate() {
    // The subscription needs `steps`, which BuildMissionTutorial sets after adding the component.
    if (steps) steps->onStateChanged.Add(*this, [this](Object* step) { OnStep(step); });
}

void MissionTutorialFlow::OnStep(Object* step) {
    if (step && click && step->SiblingIndex() == POPUP_STEP) click->OnClickMission();
}

Object& BuildMissionTutorial(Object& parent) {
    Object& tutorial = BuildTutorialNamed(parent, "missions");
    auto& click = tutorial.Add<TutorialClickButton>();
    click.featureType = FeatureType::Mission;
    auto& flow = tutorial.Add<MissionTutorialFlow>();
    flow.click = click;
    flow.steps = tutorial.Need<TutorialRoot>().steps;
    return tutorial;
}

}  // namespace corvessa
