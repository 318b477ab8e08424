#pragma once

#include <map>
#include <vector>

#include "engine/services/notifications.h"

namespace corvessa {

class Journal;

/// Where a notification appears when it is due. A run without one, such as the lab's, has only the journal's word.
class NotificationDisplay : public ServiceBase {
public:
    /// Returns at once.
    virtual void Show(const Notification& notification, const NotificationChannel& channel) = 0;
};

/// Delivers each notification once the wall clock has reached its time, for as long as the game runs, in the
/// foreground or not. Every step is noted in the journal.
class NotificationSchedule final : public Notifications {
public:
    explicit NotificationSchedule(Journal& journal) : journal_(journal) {}

    void Initialize(std::vector<NotificationChannel> channels) override;
    void Schedule(Notification notification) override;
    void Cancel(int id) override;
    void Poll() override;

private:
    bool Remove(int id);
    void Note(std::string_view action, const Notification& notification);

    Journal& journal_;
    std::map<std::string, NotificationChannel> channels_;
    std::multimap<DateTime, Notification> pending_;
};

}  // namespace corvessa
