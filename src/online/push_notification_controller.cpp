/*
 * Books local notifications with the platform's `Notifications` service, which is given its three
 * channels when the controller is registered. `InitLocalPush` works out on the local clock when
 * each reminder is due, `Remind` finds the texts by id, and `SendNotification` hands the result to
 * the service. Nothing booked is remembered here, so cancelling takes the id that the notification
 * was sent with.
 */
#include "online/push_notification_controller.h"

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/services/notifications.h"
#include "engine/storage/localization.h"

namespace corvessa {
namespace {

constexpr int MORNING_HOUR = 8, MIDDAY_HOUR = 12, EVENING_HOUR = 19;

NotificationChannel Channel(std::string_view id, std::string name, std::string description) {
    return {.id = std::string(id),
            .name = std::move(name),
            .description = std::move(description),
            .vibrationPattern = {0, 100}};
}

/// When the clock next strikes that hour.
DateTime Next(int hour) {
    // The hour under way counts as past: for hour 8, 07:59 gives today and 08:00 already gives
    // tomorrow.
    const DateTime now = Time::Local();
    return now.At(hour).AddDays(now.Hour() < hour ? 0 : 1);
}

// The latest level's `chapter` serves as the hotel's id. Without such a level or hotel the name is
// empty, and the reminder is still booked.
std::string LatestHotelName() {
    const LevelData* level = LevelDataController::Instance()->GetLatestLevel();
    const HotelData* hotel = level ? HotelDataController::Instance()->GetHotelDataById(level->chapter) : nullptr;
    return hotel ? hotel->hotelName : "";
}

// The id picks both texts, so 4 reads `noti_tittle_4` and `noti_des_4`, and it is the badge number
// too. The placeholder goes into the body alone.
void Remind(int id, std::string_view channel, DateTime time, const std::string& placeholder = {}) {
    PushNotificationController::SendNotification(Tr(fmt::format("noti_tittle_{}", id)),
                                                 Tr(fmt::format("noti_des_{}", id)).With(placeholder), time, id, false,
                                                 id, channel);
}

}  // namespace

void PushNotificationController::OnRegistered() {
    Service<Notifications>().Initialize({
        Channel(ChannelId, "Default Game Channel", "Generic notifications"),
        Channel(NewsChannelId, "News Channel", "News feed notifications"),
        Channel(ReminderChannelId, "Reminder Channel", "Reminder notifications"),
    });
}

void PushNotificationController::SendNotification(std::string title, std::string body, DateTime deliveryTime,
                                                  std::optional<int> badgeNumber, bool reschedule, int id,
                                                  std::string_view channelId, std::string smallIcon,
                                                  std::string largeIcon) {
    Service<Notifications>().Schedule({
        .id = id,
        .title = std::move(title),
        .body = std::move(body),
        .group = std::string(channelId.empty() ? ChannelId : channelId),
        .deliveryTime = deliveryTime,
        .badgeNumber = badgeNumber,
        .smallIcon = std::move(smallIcon),
        .largeIcon = std::move(largeIcon),
        .reschedule = reschedule,
    });
}

void PushNotificationController::CancelNotification(int notificationId) {
    Service<Notifications>().Cancel(notificationId);
}

void PushNotificationController::InitLocalPush() {
    const DateTime evening = Next(EVENING_HOUR);
    Remind(3, ChannelId, Next(MORNING_HOUR));
    Remind(4, ChannelId, Next(MIDDAY_HOUR), LatestHotelName());
    Remind(5, ChannelId, evening);

    // The draw only settles the order of 6 and 7; both are booked. Run on a Monday at 20:00,
    // `evening` is Tuesday 19:00, so these two fall on Wednesday and Thursday.
    const bool sevenFirst = Random().Int(0, 20) <= 10;
    Remind(sevenFirst ? 7 : 6, ReminderChannelId, evening.AddDays(1));
    Remind(sevenFirst ? 6 : 7, ReminderChannelId, evening.AddDays(2));
}

}  // namespace corvessa
