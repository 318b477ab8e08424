#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/messages/message_manager.h"
#include "core/save/save_entries.h"
#include "engine/runtime/singleton.h"
#include "engine/services/share_sheet.h"

namespace corvessa {

/// The ids of live events: the reputation event of hotel h is `REPUTATION_EVENT_BASE` + h.
namespace event_ids {
inline constexpr int REPUTATION_EVENT_BASE = 300000;
inline constexpr int REPUTATION_EVENT_LAST = 300099;

constexpr bool IsReputationEvent(int id) {
    return id >= REPUTATION_EVENT_BASE && id <= REPUTATION_EVENT_LAST;
}
constexpr int HotelOf(int id) {
    return id % 100;
}
}  // namespace event_ids

/// One kind of live event, as the registry hands it the moments of the game.
class IEventController {
public:
    /// Starts the kind's event when its start condition holds.
    virtual void InitEvent() = 0;
    /// Shows the kind's lobby notices.
    virtual void SilentSpawnNotification() = 0;
    /// The lobby's handling of one listed event: it may open by itself, or end once its time is over.
    virtual void SilentSpawn(int eventId) = 0;
    /// Called for each active event when a level starts.
    virtual void GameplaySpawn(int eventId) = 0;

protected:
    ~IEventController() = default;
};

/// The state of a saved event at a time stamp.
enum class EventStatus { Active, Outdated, Done };
EventStatus StatusAt(const EventProgress& progress, double now);

/// The registry of live events: it keeps the save record's list of event progress, sorts the events into those that
/// still have time and those whose time is over, and hands four moments of the game to every event kind. Each kind is
/// a child object of the controller's, switched on once the save record is there. It also passes a result on through
/// the platform's share sheet.
class EventsController : public Singleton<EventsController>, public IMessageHandle {
public:
    /// Real milliseconds before the lists are rebuilt, and before an ended event leaves them.
    static constexpr double CONFIRM_DELAY_MS = 34, REMOVE_DELAY_MS = 100, SILENT_SPAWN_DELAY_MS = 50;
    static constexpr std::string_view SHARED_IMAGE = "sharedImg.png";

    EventsController() { survivesSceneLoads = true; }

    /// Ids of events with time left, and of those whose time is over but which have not ended, earliest start first.
    std::vector<int> activeEvents, outdateEvents;
    std::vector<IEventController*> eventControllers;
    /// What runs when the pending share succeeds.
    std::function<void()> onShareSuccess;

    void OnRegistered() override;
    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Message& message) override;

    /// Adopts the save record's own list, rebuilds the lists and switches the event kinds on.
    void InitializeEventController(std::vector<EventProgress>& savedProgresses);
    /// Rebuilds `activeEvents` and `outdateEvents` from the saved entries, 34 ms of real time later.
    void ConfirmActiveEvents();
    /// The same at once.
    void SortEvents();
    void InitEvents();
    /// The lobby's pass over the events.
    void SilentSpawn();
    /// `SilentSpawn`, 50 ms of real time later.
    void SilentSpawnLater();
    void GameplaySpawn();

    /// The record's list; empty before the first initialisation.
    std::vector<EventProgress>& EventProgresses() const;
    bool IsInitialized() const { return eventProgresses != nullptr; }
    /// The first entry with that id, or null.
    EventProgress* GetEventProgressById(int id) const;
    /// The entry with that id still has time. False for an id without one.
    bool HasTime(int id) const;
    /// Takes the event out of both lists, 100 ms of real time later.
    void RemoveEvent(int eventId);

    /// Opens the share sheet at the end of this frame, with a picture of the screen when asked; `success` runs if the
    /// player shares. A later share replaces the pending action.
    void ShareToFacebook(std::string subject, std::string text, std::string url, bool shouldCapScreen,
                         std::function<void()> success);
    void Callback(ShareResult result, const std::string& shareTarget);

private:
    Async DelayedConfirm();
    Async DelayedSilentSpawn();
    Async DelayedRemove(int eventId);
    Async Share(ShareRequest request, bool shouldCapScreen);
    std::vector<EventProgress>* eventProgresses = nullptr;
};

}  // namespace corvessa
