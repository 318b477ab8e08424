/*
 * Makes a tutorial of one bubble step that finds its target by object name, so the list's entries
 * must be named to match, as "Item3" for id 3.
 */
#include "screens/upgrades/upgrade_tutorial.h"

#include <fmt/format.h>

#include "flow/tutorial/tutorial_views.h"

namespace corvessa {
namespace {

constexpr float SHOWN_SECONDS = 3.5f;

}  // namespace

Object& BuildUpgradeTutorial(Object& parent, int itemId) {
    TutorialStepData step;
    step.kind = "bubble";
    step.key = "tutorial_upgrade_advised";
    step.delay = SHOWN_SECONDS;
    step.blocks = false;
    step.point = TutorialTarget{.at = "object", .name = fmt::format("Item{}", itemId)};
    Object& tutorial = BuildTutorial(parent, TutorialData{.steps = {step}});
    tutorial.name = "UpgradeTutorial";
    return tutorial;
}

}  // namespace corvessa
