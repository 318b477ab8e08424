#pragma once

#include <memory>
#include <vector>

#include "core/tutorial/game_event.h"
#include "engine/runtime/scenes.h"

namespace corvessa {

class EventManager;
struct TutorialTriggerData;

/// What the three kinds share: when a message passes the kind's test, the trigger completes, makes a copy of its
/// tutorial in the open scene and leaves the bus for good.
class GamePlayTutorial : public GameEvent {
public:
    Template tutorialTemplate;

    using GameEvent::GameEvent;

    void Handle(const Message& message) override;

protected:
    virtual bool Holds(const Message& message) const = 0;
};

/// Fires at the first message of its type.
class GamePlayOneTimeTutorial : public GamePlayTutorial {
public:
    using GamePlayTutorial::GamePlayTutorial;

protected:
    bool Holds(const Message& message) const override;
};

/// Fires at the first start of a level whose conditions include `condition`.
class GamePlayConditionTutorial : public GamePlayTutorial {
public:
    int condition = 1;

    using GamePlayTutorial::GamePlayTutorial;

protected:
    bool Holds(const Message& message) const override;
};

/// Fires at the first order of `orderId`.
class GamePlayOrderTutorial : public GamePlayTutorial {
public:
    int orderId = 1100;

    using GamePlayTutorial::GamePlayTutorial;

protected:
    bool Holds(const Message& message) const override;
};

/// The trigger of a record; its tutorial is the one of that name in the document "tutorials".
std::unique_ptr<GamePlayTutorial> MakeTutorialTrigger(const TutorialTriggerData& data);
/// Adds the in-level triggers of the document "tutorials". Before the manager's hooks run.
void AddTutorialTriggers(EventManager& manager);

/// The trigger of a scripted level's own tutorial, which lives and listens with the scene. It is recorded in the save
/// as the others are.
class SceneTutorials : public Component {
public:
    std::vector<std::unique_ptr<GameEvent>> triggers;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace corvessa
