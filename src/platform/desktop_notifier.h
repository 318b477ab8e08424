#pragma once

#include <memory>

#include "engine/storage/files.h"
#include "platform/notification_schedule.h"

namespace corvessa {

/// Shows notifications on the desktop, through libnotify. Without that library, a session bus or anything on the bus
/// that shows notifications, it stays silent.
class DesktopNotifier final : public NotificationDisplay {
public:
    explicit DesktopNotifier(Path iconFolder);

    void Show(const Notification& notification, const NotificationChannel& channel) override;

private:
    class Sender;

    /// Shared with the threads that send, which neither a frame nor the quit waits for.
    std::shared_ptr<Sender> sender_;
};

}  // namespace corvessa
