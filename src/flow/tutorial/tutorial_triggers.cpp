/*
 * Turns tutorial records into triggers that listen for game messages and start a tutorial when one
 * fits. MakeTutorialTrigger picks the trigger class from the record's kind and gives it a template
 * that builds the tutorial by name. A message then reaches Handle, which checks completion and
 * type before it asks the subclass's Holds. Level triggers are handed to the EventManager, while
 * SceneTutorials registers and unregisters its own along with its component.
 */
#include "flow/tutorial/tutorial_triggers.h"

#include "core/lookup.h"
#include "core/tutorial/event_manager.h"
#include "engine/base/log.h"
#include "flow/tutorial/tutorial_data.h"
#include "flow/tutorial/tutorial_views.h"

namespace corvessa {
namespace {

// A message without a list of ints does not match, so a missing payload counts as a plain no.
bool FirstHolds(const Message& message, int value) {
    const auto* values = message.Find<std::vector<int>>();
    return values && corvessa::Holds(*values, value);
}

}  // namespace

void GamePlayTutorial::Handle(const Message& message) {
    if (isCompleted || message.type != messageType || !Holds(message)) return;
    // Set before the tutorial is built, so a message that arrives during the build cannot start a
    // second copy.
    isCompleted = true;
    if (tutorialTemplate) Instantiate(tutorialTemplate);
    UnRegister();
}

bool GamePlayOneTimeTutorial::Holds(const Message& /*message*/) const {
    return true;
}

bool GamePlayConditionTutorial::Holds(const Message& message) const {
    return FirstHolds(message, condition);
}

bool GamePlayOrderTutorial::Holds(const Message& message) const {
    return FirstHolds(message, orderId);
}

std::unique_ptr<GamePlayTutorial> MakeTutorialTrigger(const TutorialTriggerData& data) {
    // An unknown message name falls back to OnGameStart, and an unknown kind below to the one-time
    // trigger.
    const YarroMessageType type = MessageTypeNamed(data.message).value_or(YarroMessageType::OnGameStart);
    std::unique_ptr<GamePlayTutorial> trigger;
    if (data.kind == "condition") {
        auto made = std::make_unique<GamePlayConditionTutorial>(data.id, type);
        made->condition = data.condition;
        trigger = std::move(made);
    } else if (data.kind == "order") {
        auto made = std::make_unique<GamePlayOrderTutorial>(data.id, type);
        made->orderId = data.orderId;
        trigger = std::move(made);
    } else {
        trigger = std::make_unique<GamePlayOneTimeTutorial>(data.id, type);
    }
    // The name is copied because the trigger can outlive the record; the tutorial is looked up
    // when it fires.
    trigger->tutorialTemplate = [name = data.tutorial](Object& parent) -> Object& {
        return BuildTutorialNamed(parent, name);
    };
    return trigger;
}

void AddTutorialTriggers(EventManager& manager) {
    for (const TutorialTriggerData& data : Tutorials().triggers)
        manager.registerEvents.push_back(MakeTutorialTrigger(data));
}

void SceneTutorials::OnEnable() {
    for (const auto& trigger : triggers) {
        // Loading comes first, as the completion flag tested next has to reflect the save.
        trigger->Load();
        if (!trigger->isCompleted) trigger->Register();
    }
}

void SceneTutorials::OnDisable() {
    // This also reaches triggers that were not registered or have left the bus after firing, so
    // UnRegister has to accept those.
    for (const auto& trigger : triggers) trigger->UnRegister();
}

}  // namespace corvessa
