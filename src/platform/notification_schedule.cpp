/*
 * Keeps pending notifications sorted by delivery time and hands out those that are due at each
 * `Poll`. A notification has to name a channel that `Initialize` has registered, so channels come
 * first. Scheduling, cancelling and delivery are each written to the journal, whether or not a
 * display is there to show the result.
 */
#include "platform/notification_schedule.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "platform/journal.h"

namespace corvessa {

void NotificationSchedule::Initialize(std::vector<NotificationChannel> channels) {
    for (NotificationChannel& channel : channels) {
        // The id is read as the key before the channel is moved. A known id has its channel
        // replaced.
        NotificationChannel& kept = channels_[channel.id];
        kept = std::move(channel);
    }
}

void NotificationSchedule::Schedule(Notification notification) {
    // Checked here because `Poll` looks the channel up with `at`, which throws for an unknown one.
    if (!channels_.contains(notification.group)) {
        return Log::Error("Notification {} is dropped: there is no channel \"{}\"", notification.id,
                          notification.group);
    }
    // Keeps one pending entry for each id. The replaced one leaves without a "cancelled" note,
    // which only `Cancel` writes.
    Remove(notification.id);
    Note("scheduled", notification);
    // Copied first, so that the key is not read from a notification already moved from.
    const DateTime due = notification.deliveryTime;
    pending_.emplace(due, std::move(notification));
}

void NotificationSchedule::Cancel(int id) {
    if (Remove(id)) journal_.Write("notification", {{"action", "cancelled"}, {"id", id}});
}

void NotificationSchedule::Poll() {
    while (!pending_.empty() && pending_.begin()->first <= Time::Local()) {
        // Taken out before it is shown, so that a display which schedules or cancels does not
        // touch the entry in hand.
        const Notification due = std::move(pending_.extract(pending_.begin()).mapped());
        Note("delivered", due);
        if (auto* display = Runtime::Current().services().Find<NotificationDisplay>()) {
            display->Show(due, channels_.at(due.group));
        }
    }
}

bool NotificationSchedule::Remove(int id) {
    return std::erase_if(pending_, [id](const auto& entry) { return entry.second.id == id; }) > 0;
}

void NotificationSchedule::Note(std::string_view action, const Notification& notification) {
    Json details = {{"action", action},
                    {"id", notification.id},
                    {"channel", notification.group},
                    {"at", notification.deliveryTime.ToString()},
                    {"title", notification.title},
                    {"body", notification.body}};
    // Tests for presence, so a badge of 0 is noted too.
    if (notification.badgeNumber) details["badge"] = *notification.badgeNumber;
    if (notification.reschedule) details["reschedule"] = true;
    journal_.Write("notification", details);
}

}  // namespace corvessa
