#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages/message.h"
#include "flow/tutorial/tutorial_target.h"

namespace corvessa {

/// One step of a tutorial, as the document "tutorials" gives it.
struct TutorialStepData {
    /// "greeting", "event", "delay", "bubble" or "tap".
    std::string kind = "greeting";
    /// The text's translation key.
    std::string key;
    /// Real seconds: after the tap, or that a bubble stays.
    float delay = 0;
    /// What an "event" or a "delay" step waits for: a name of `YarroMessageType`.
    std::string message = "OnCustomerBecameFirst";
    /// "speech": a host speaks in a bubble; "panel": a framed dialog with `title` and `icon`.
    std::string look = "speech";
    std::string title, icon;
    /// What closes the step: "anywhere" on the screen, or a thing that the player is to tap.
    TutorialTarget tap;
    /// What the hand points at, when it is not what closes the step.
    std::optional<TutorialTarget> point;
    /// A "bubble" keeps the finger from the hotel while it shows.
    bool blocks = true;
    JSON_FIELDS(kind, key, delay, message, look, title, icon, tap, point, blocks)
};

/// One tutorial: its steps, in order.
struct TutorialData {
    std::vector<TutorialStepData> steps;
    JSON_FIELDS(steps)
};

/// A trigger that starts a tutorial by itself, once for each player.
struct TutorialTriggerData {
    /// Kept in the save record once it has fired; see the table in docs/tutorials.md.
    int id = 0;
    /// "oneTime", "condition" or "order".
    std::string kind = "oneTime";
    std::string message = "OnGameStart";
    int condition = 1;
    int orderId = 1100;
    /// The name of its tutorial in the same document.
    std::string tutorial;
    JSON_FIELDS(id, kind, message, condition, orderId, tutorial)
};

/// The document "tutorials": the in-level triggers, and every tutorial by name.
struct TutorialsDocument {
    std::vector<TutorialTriggerData> triggers;
    std::map<std::string, TutorialData, std::less<>> tutorials;
    JSON_FIELDS(triggers, tutorials)
};

/// A guest that a scripted level places in the scene.
struct ScriptedGuestData {
    int look = 0;
    int roomId = 1010;
    int totalOrder = 1;
    JSON_FIELDS(look, roomId, totalOrder)
};

/// What a scripted level's scene brings along besides its hotel: the document "scenes/<scene name>".
struct ScriptedLevelData {
    /// The level's own tutorial, started by its own trigger.
    std::optional<TutorialTriggerData> tutorial;
    /// The prepared situation: a guest already ordering in a room, rooms that start dirty, guests already in line.
    std::optional<ScriptedGuestData> orderingGuest;
    std::vector<int> dirtyRooms;
    std::vector<ScriptedGuestData> waitingGuests;
    JSON_FIELDS(tutorial, orderingGuest, dirtyRooms, waitingGuests)
};

/// The message type of that name, or none.
std::optional<YarroMessageType> MessageTypeNamed(std::string_view name);

/// The built-in document, checked: every trigger names a tutorial of it, every step a known kind and message.
const TutorialsDocument& Tutorials();
/// For a test or a tool: checks a document as `Tutorials` does. Throws `DocumentError`.
void CheckTutorials(const TutorialsDocument& document);
/// The document of a scripted level's scene, or none for an ordinary one.
std::optional<ScriptedLevelData> ScriptedLevelOf(std::string_view sceneName);

}  // namespace corvessa
