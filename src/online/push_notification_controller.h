#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/runtime/singleton.h"

namespace corvessa {

/// Schedules the game's local notifications: those that features ask for (id 1 for full hearts, 2 for a finished
/// upgrade), and five reminders of its own (ids 3 to 7). What is pending lives in the platform's service.
class PushNotificationController : public Singleton<PushNotificationController> {
public:
    static constexpr std::string_view ChannelId = "game_channel0";
    static constexpr std::string_view ReminderChannelId = "reminder_channel1";
    static constexpr std::string_view NewsChannelId = "news_channel2";

    /// An empty `channelId` stands for `ChannelId`.
    static void SendNotification(std::string title, std::string body, DateTime deliveryTime,
                                 std::optional<int> badgeNumber, bool reschedule, int id, std::string_view channelId,
                                 std::string smallIcon = "icon_small", std::string largeIcon = "icon_big");
    static void CancelNotification(int notificationId);

    /// Lays out the reminders: the next morning, midday and evening, and the two evenings after that one. Needs the
    /// save record.
    static void InitLocalPush();

    void OnRegistered() override;
};

}  // namespace corvessa
