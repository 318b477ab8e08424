#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/level_data_controller.h"
#include "core/utils.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/reputation_event.h"
#include "support/game_test.h"
#include "widgets/lobby_link.h"

namespace corvessa {

/// The live events on a loaded record, with the reputation event switched on and its documents read.
class EventsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(reputation());
        reputation()->ReadDocuments();
        ShowHotel(1);
    }

    static EventsController& events() { return *EventsController::Instance(); }
    static ReputationEvent* reputation() { return FindOfType<ReputationEvent>(); }
    static LevelDataController& levels() { return *LevelDataController::Instance(); }
    static std::vector<EventProgress>& saved() { return record().eventProgresses; }
    static void ShowHotel(int hotel) { LobbyLink::Instance().worldIndex = hotel; }

    /// An entry of the hotel's event that began `secondsAgo` and runs for `hours`.
    static EventProgress& Begun(int hotel, double secondsAgo, int hours = 72) {
        // Room enough that the entries a test holds stay where they are.
        if (saved().capacity() < 16) saved().reserve(16);
        return saved().emplace_back(ReputationEvent::IdOf(hotel), 0, hours, Utils::Now() - secondsAgo);
    }
    /// Rebuilds the lists, and waits for them.
    void Confirm() {
        events().ConfirmActiveEvents();
        driver.Wait(0.1);
    }
    /// A level of that hotel won, or lost, as the level loop announces it.
    static void Won(int hotel) { Announce(YarroMessageType::OnWinGame, {levels().GetLevelData(hotel, 1)}); }
    static void Lost(int hotel) { Announce(YarroMessageType::OnLoseGame, {levels().GetLevelData(hotel, 1)}); }
    /// The lobby after a won level, with `next` the level to play next.
    static void CameBackWinning(int hotel, int next) {
        levels().currentLevel = levels().GetLevelData(hotel, next);
        levels().totalCoinGain = 120;
        ShowHotel(hotel);
    }
    /// The analytics events logged since the last look, by name.
    std::vector<std::string> Logged() {
        std::vector<std::string> names;
        for (const Json& event : driver.TakeEvents()) {
            if (event.value("kind", "") == "analytics") names.push_back(event.value("name", ""));
        }
        return names;
    }
    bool WasLogged(std::string_view name) { return std::ranges::count(Logged(), std::string(name)) > 0; }
    /// Open objects of that name in the active scene.
    static int Count(std::string_view name);
};

inline int EventsTest::Count(std::string_view name) {
    int found = 0;
    std::vector<Object*> open{&Scenes::Instance().Active()};
    while (!open.empty()) {
        Object* at = open.back();
        open.pop_back();
        if (at->name == name && at->active() && !at->Doomed()) ++found;
        for (Object* child : at->Children()) open.push_back(child);
    }
    return found;
}

}  // namespace corvessa
