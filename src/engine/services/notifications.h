#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/services/services.h"

namespace corvessa {

/// A kind of notification, and how it asks for attention. A platform honours as much of this as it can.
struct NotificationChannel {
    std::string id, name, description;
    bool popsUp = true, showsBadge = true, showsLights = false, highPriority = false, publicOnLockScreen = true;
    /// Pauses and pulses in turn, in milliseconds; empty for no vibration.
    std::vector<int> vibrationPattern;
};

/// A local notification to show at a given moment.
struct Notification {
    int id = 0;
    std::string title, body;
    /// The id of its channel.
    std::string group;
    DateTime deliveryTime;
    std::optional<int> badgeNumber;
    /// Names of pictures in assets/icons/.
    std::string smallIcon, largeIcon;
    /// Whether a platform that drops what is pending when the app comes to the front is to schedule it again.
    bool reschedule = false;
};

/// The device's local notifications.
class Notifications : public ServiceBase {
public:
    virtual void Initialize(std::vector<NotificationChannel> channels) = 0;
    /// Replaces a pending notification of the same id. One for a channel that is not known is logged and dropped.
    virtual void Schedule(Notification notification) = 0;
    /// Does nothing when none of that id is pending.
    virtual void Cancel(int id) = 0;
};

}  // namespace corvessa
