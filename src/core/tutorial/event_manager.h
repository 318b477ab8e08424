#pragma once

#include <memory>
#include <vector>

#include "core/tutorial/game_event.h"
#include "engine/runtime/singleton.h"

namespace corvessa {

/// Holds the tutorial triggers for the whole run, and keeps those that have not fired yet listening on the bus.
class EventManager : public Singleton<EventManager> {
public:
    std::vector<std::unique_ptr<GameEvent>> registerEvents;

    EventManager() { survivesSceneLoads = true; }

    /// Once the save record has loaded. Later calls do nothing.
    void InitiateGameEvent();
    /// After the record was replaced: only the triggers that the new one lists stay completed.
    void ResetData();
    /// Follows a save record that has taken the place of the one in use, without writing into it what the old one
    /// held.
    void PointAtRecord();

    /// Subscribes those that are not completed.
    void RegisterGameEvent();
    void UnRegisterGameEvent();
    void LoadData();
    void SaveData();

    void OnRegistered() override;

private:
    bool hasInit = false;
};

}  // namespace corvessa
