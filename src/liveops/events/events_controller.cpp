#include "liveops/events/events_controller.h"

#include <algorithm>

#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "widgets/lobby_link.h"

namespace corvessa {
namespace {

/// The ids of `entries`, earliest `firstSpawn` first; among equal start times the one earlier in the list first.
std::vector<int> ByStart(std::vector<const EventProgress*> entries) {
    std::vector<int> ids;
    while (!entries.empty()) {
        auto earliest = entries.begin();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if ((*entry)->firstSpawn < (*earliest)->firstSpawn) earliest = entry;
        }
        ids.push_back((*earliest)->id);
        entries.erase(earliest);
    }
    return ids;
}

}  // namespace

EventStatus StatusAt(const EventProgress& progress, double now) {
    if (progress.isDone) return EventStatus::Done;
    return now < progress.firstSpawn + progress.lifeTime ? EventStatus::Active : EventStatus::Outdated;
}

void EventsController::OnRegistered() {
    for (Object* child : object().Children()) {
        if (auto* kind = child->Get<IEventController>()) {
            eventControllers.push_back(kind);
        } else {
            Log::Error("The live events' child {} carries no event kind", child->name);
        }
    }
}

void EventsController::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnGameStart});
}

void EventsController::OnDisable() {
    Unsubscribe(*this);
}

void EventsController::Handle(const Message&) {
    GameplaySpawn();
}

void EventsController::InitializeEventController(std::vector<EventProgress>& savedProgresses) {
    eventProgresses = &savedProgresses;
    ConfirmActiveEvents();
    // The kinds are switched on only now, so that none hears the bus or reads the record before it exists.
    for (Object* child : object().Children()) child->SetActive(true);
}

std::vector<EventProgress>& EventsController::EventProgresses() const {
    static std::vector<EventProgress> none;
    none.clear();
    return eventProgresses ? *eventProgresses : none;
}

void EventsController::ConfirmActiveEvents() {
    DelayedConfirm();
}

Async EventsController::DelayedConfirm() {
    co_await Milliseconds{CONFIRM_DELAY_MS};
    SortEvents();
}

void EventsController::SortEvents() {
    std::vector<const EventProgress*> active, outdated;
    for (const EventProgress& entry : EventProgresses()) {
        if (entry.isDone) continue;
        (StatusAt(entry, Utils::Now()) == EventStatus::Active ? active : outdated).push_back(&entry);
    }
    // Replaced, not edited: a caller walking the old lists keeps what they held.
    activeEvents = ByStart(std::move(active));
    outdateEvents = ByStart(std::move(outdated));
}

void EventsController::InitEvents() {
    for (IEventController* kind : eventControllers) kind->InitEvent();
}

void EventsController::SilentSpawn() {
    for (IEventController* kind : eventControllers) kind->SilentSpawnNotification();
    const int shownHotel = LobbyLink::Instance().worldIndex;
    // Copies: an event kind may start a confirmation, which replaces the lists later, not during these loops.
    const std::vector<int> outdated = outdateEvents, active = activeEvents;
    for (const int id : outdated) {
        // An event of another hotel waits until the lobby shows that hotel.
        if (event_ids::HotelOf(id) != shownHotel) continue;
        for (IEventController* kind : eventControllers) kind->SilentSpawn(id);
    }
    for (const int id : active) {
        for (IEventController* kind : eventControllers) kind->SilentSpawn(id);
    }
    ConfirmActiveEvents();
}

void EventsController::SilentSpawnLater() {
    DelayedSilentSpawn();
}

Async EventsController::DelayedSilentSpawn() {
    co_await Milliseconds{SILENT_SPAWN_DELAY_MS};
    SilentSpawn();
}

void EventsController::GameplaySpawn() {
    const std::vector<int> active = activeEvents;
    for (const int id : active) {
        for (IEventController* kind : eventControllers) kind->GameplaySpawn(id);
    }
}

EventProgress* EventsController::GetEventProgressById(int id) const {
    if (!eventProgresses) return nullptr;
    const auto found = std::ranges::find(*eventProgresses, id, &EventProgress::id);
    return found == eventProgresses->end() ? nullptr : &*found;
}

bool EventsController::HasTime(int id) const {
    const EventProgress* entry = GetEventProgressById(id);
    return entry && Utils::Now() < entry->firstSpawn + entry->lifeTime;
}

void EventsController::RemoveEvent(int eventId) {
    DelayedRemove(eventId);
}

Async EventsController::DelayedRemove(int eventId) {
    co_await Milliseconds{REMOVE_DELAY_MS};
    std::erase(outdateEvents, eventId);
    std::erase(activeEvents, eventId);
}

void EventsController::ShareToFacebook(std::string subject, std::string text, std::string url, bool shouldCapScreen,
                                       std::function<void()> success) {
    onShareSuccess = std::move(success);
    Share({.subject = std::move(subject), .text = std::move(text), .url = std::move(url)}, shouldCapScreen);
}

Async EventsController::Share(ShareRequest request, bool shouldCapScreen) {
    // The picture is the last frame drawn: the next one, without what the caller has just hidden, is drawn before
    // this goes on.
    co_await NextFrame{};
    co_await EndOfFrame{};
    ShareSheet* sheet = Runtime::Current().services().Find<ShareSheet>();
    if (!sheet) {
        Log::Warning("This device has no share sheet");
        Callback(ShareResult::Unknown, "");
        co_return;
    }
    if (shouldCapScreen) {
        try {
            const std::optional<Bitmap> screen = sheet->CaptureScreen();
            if (!screen) throw std::runtime_error("the screen cannot be read");
            // Without alpha, as the picture is shared as it was seen.
            Bitmap opaque = *screen;
            for (std::size_t at = 3; at < opaque.pixels.size(); at += 4) opaque.pixels[at] = 255;
            Runtime::Current().dataFolder().Replace(SHARED_IMAGE, Service<ImageCodec>().EncodePng(opaque));
        } catch (const std::exception& failure) {
            // The success action stays pending until the next share replaces it.
            Log::Warning("The screenshot to share could not be written: {}", failure.what());
            co_return;
        }
        request.imageFile = std::string(SHARED_IMAGE);
    }
    const Ref<EventsController> self = *this;
    sheet->Open(std::move(request), [self](ShareResult result, const std::string& target) {
        if (self) self->Callback(result, target);
    });
}

void EventsController::Callback(ShareResult result, const std::string& /*shareTarget*/) {
    std::function<void()> success = std::exchange(onShareSuccess, nullptr);
    if (result == ShareResult::Shared) {
        if (success) success();
    } else {
        Log::Info("Failed to share. Result: {}", ShareResultName(result));
    }
}

}  // namespace corvessa
