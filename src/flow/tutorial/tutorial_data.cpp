/*
 * Reads the built-in "tutorials" document and the documents of scripted scenes, and checks their
 * text values before other code uses them. The checks are passed to `ReadBuiltInDocument`, and the
 * checked tutorials stay in a class-wide cache, from which `Tutorials` hands out a reference.
 * `ScriptedLevelOf` reads its document anew at each call and, when the level has a tutorial, looks
 * its name up in that cache. So reading a scripted level can also cause the first read of the
 * tutorials.
 */
#include "flow/tutorial/tutorial_data.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/config/document.h"
#include "core/lookup.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/assets.h"

namespace corvessa {
namespace {

using enum YarroMessageType;

// The size has to match the number of rows. Spare elements would hold an empty name, and an empty
// `message` would then count as known.
constexpr std::array<std::pair<std::string_view, YarroMessageType>, 22> MESSAGE_NAMES = {{
    {"OnGameStart", OnGameStart},
    {"OnGameEnd", OnGameEnd},
    {"OnWinGame", OnWinGame},
    {"OnLoseGame", OnLoseGame},
    {"OnDataChange", OnDataChange},
    {"OnCustomerBecameFirst", OnCustomerBecameFirst},
    {"OnCompleteOrder", OnCompleteOrder},
    {"OnGamePlay", OnGamePlay},
    {"OnGamePause", OnGamePause},
    {"OnCustomerOrder", OnCustomerOrder},
    {"OnCustomerCheckout", OnCustomerCheckout},
    {"OnCustomerCheckin", OnCustomerCheckin},
    {"OnCloseQueuePopup", OnCloseQueuePopup},
    {"OnChangeScene", OnChangeScene},
    {"OnFullHand", OnFullHand},
    {"OnCompleteTutorial", OnCompleteTutorial},
    {"OnProgressingMission", OnProgressingMission},
    {"OnCompleteMission", OnCompleteMission},
    {"OnReceiveReward", OnReceiveReward},
    {"OnBuyIAP", OnBuyIAP},
    {"OnActivateEnergyBuff", OnActivateEnergyBuff},
    {"OnGoToHomeScreen", OnGoToHomeScreen},
}};

constexpr std::array STEP_KINDS = {"greeting", "event", "delay", "bubble", "tap"};
// A name listed here also needs a branch in `FindTutorialSpot`; without one it passes the check
// but no spot is ever found for it.
constexpr std::array TARGETS = {"anywhere", "checkIn",   "room",     "maker",   "serve",
                                "supply",   "dirtyRoom", "checkOut", "station", "object"};
constexpr std::array TRIGGER_KINDS = {"oneTime", "condition", "order"};

void CheckTarget(const TutorialTarget& target, std::string_view where) {
    Require(Holds(TARGETS, target.at), "{} points at an unknown \"{}\"", where, target.at);
    Require(target.at != "object" || !target.name.empty(), "{} points at an object without a name", where);
    // Only "station" needs an id, since stations are matched by equality. For "maker" and "serve"
    // an id of 0 means any order.
    Require(target.at != "station" || target.id > 0, "{} points at a station without an id", where);
}

void CheckTrigger(const TutorialTriggerData& trigger, const TutorialsDocument& document) {
    // 0 is the default, so a trigger whose document leaves the id out fails here.
    Require(trigger.id > 0, "a trigger has no id");
    Require(Holds(TRIGGER_KINDS, trigger.kind), "trigger {} is of an unknown kind \"{}\"", trigger.id, trigger.kind);
    Require(MessageTypeNamed(trigger.message).has_value(), "trigger {} waits for an unknown message", trigger.id);
    Require(document.tutorials.contains(trigger.tutorial), "trigger {} names no tutorial of the document", trigger.id);
}

/// The tutorials document, read once.
struct CachedTutorials {
    std::optional<TutorialsDocument> document;
};

}  // namespace

// The match is exact and minds the case: "OnGameEnd" is found, "onGameEnd" gives none.
std::optional<YarroMessageType> MessageTypeNamed(std::string_view name) {
    for (const auto& [known, type] : MESSAGE_NAMES) {
        if (known == name) return type;
    }
    return std::nullopt;
}

void CheckTutorials(const TutorialsDocument& document) {
    std::vector<int> ids;
    for (const TutorialTriggerData& trigger : document.triggers) {
        CheckTrigger(trigger, document);
        // With the ids 3, 5, 3 the third trigger fails. A shared id would let one trigger's entry
        // in the save record stand for the other.
        Require(!Holds(ids, trigger.id), "trigger id {} is used twice", trigger.id);
        ids.push_back(trigger.id);
    }
    for (const auto& [name, tutorial] : document.tutorials) {
        Require(!tutorial.steps.empty(), "tutorial {} has no steps", name);
        for (std::size_t i = 0; i < tutorial.steps.size(); ++i) {
            const TutorialStepData& step = tutorial.steps[i];
            // Counts from 0, so "step 0" is the tutorial's first step.
            const std::string where = fmt::format("step {} of tutorial {}", i, name);
            Require(Holds(STEP_KINDS, step.kind), "{} is of an unknown kind \"{}\"", where, step.kind);
            Require(MessageTypeNamed(step.message).has_value(), "{} waits for an unknown message", where);
            Require(step.look == "speech" || step.look == "panel", "{} has an unknown look", where);
            // Needs its own check, because `CheckTarget` accepts "anywhere".
            Require(step.kind != "tap" || !step.tap.IsAnywhere(), "{} is a tap step without a target", where);
            CheckTarget(step.tap, where);
            if (step.point) CheckTarget(*step.point, where);
        }
    }
}

const TutorialsDocument& Tutorials() {
    auto& cached = ClassWide<CachedTutorials>().document;
    if (!cached) {
        // A read that yields nothing is cached as an empty document, so it is not tried again.
        // `CheckTutorials` has to work on its argument and not call `Tutorials`, as the cache is
        // still empty while it runs.
        cached = ReadBuiltInDocument<TutorialsDocument>("tutorials", CheckTutorials).value_or(TutorialsDocument{});
    }
    return *cached;
}

std::optional<ScriptedLevelData> ScriptedLevelOf(std::string_view sceneName) {
    const std::string name = fmt::format("scenes/{}", sceneName);
    // Having no document is the normal case of an ordinary level: "lobby" looks for "scenes/lobby"
    // and gives none without a read.
    if (!FindDocument(name)) return std::nullopt;
    return ReadBuiltInDocument<ScriptedLevelData>(name, [](const ScriptedLevelData& level) {
        if (!level.tutorial) return;
        Require(MessageTypeNamed(level.tutorial->message).has_value(), "the level's tutorial waits for nothing known");
        Require(Tutorials().tutorials.contains(level.tutorial->tutorial),
                "the level's tutorial is not in \"tutorials\"");
    });
}

}  // namespace corvessa
