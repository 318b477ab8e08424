/*
 * Moves the wall clock and checks which notifications a display receives. The fixture puts its own
 * ShownTitles into the runtime's services, and ShownAfter shifts the clock, takes one step and
 * returns the titles shown since the last call.
 */
#include "platform/notification_schedule.h"

#include "support/outside_services.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

struct ShownTitles final : NotificationDisplay {
    std::vector<std::string> titles;

    void Show(const Notification& notification, const NotificationChannel& /*channel*/) override {
        titles.push_back(notification.title);
    }
};

class NotificationSchedules : public RuntimeTest {
protected:
    NotificationSchedules() {
        // Services are provided while a runtime is set up, so the restart is what brings the
        // display in. The channel is registered after it, with the new runtime's service.
        driver.options().adjustSetup = [this](RuntimeSetup& setup) {
            setup.services.Provide<NotificationDisplay>(display);
        };
        driver.Restart();
        Service<Notifications>().Initialize({{"news"}});
    }

    static void Schedule(int id, const char* title, double inSeconds, const char* channel = "news") {
        Service<Notifications>().Schedule({id, title, "", channel, Time::Local().AddSeconds(inSeconds)});
    }

    std::vector<std::string> ShownAfter(double wallSeconds) {
        driver.ShiftClock(wallSeconds);
        driver.Step();
        // The exchange empties the list as it returns it, so no title is told twice.
        return std::exchange(display->titles, {});
    }

    std::shared_ptr<ShownTitles> display = std::make_shared<ShownTitles>();
};

TEST_F(NotificationSchedules, DeliversOnceByTheWallClockAlsoInTheBackground) {
    // Scheduled with the latest first, so that the order of delivery can only come from the due
    // times.
    Schedule(1, "last", 300);
    Schedule(2, "second", 200);
    Schedule(3, "first", 100);
    EXPECT_THAT(ShownAfter(99), IsEmpty());
    EXPECT_THAT(ShownAfter(1), ElementsAre("first"));
    // Back from 100 s to -900 s, before the time of the one already shown, which must not come
    // again. The 5000 s that follow lead to 4100 s, past both others, which then come in one step
    // and in order although the runtime is paused.
    EXPECT_THAT(ShownAfter(-1000), IsEmpty());
    driver.runtime().SetPaused(true);
    EXPECT_THAT(ShownAfter(5000), ElementsAre("second", "last"));
}

TEST_F(NotificationSchedules, ReplacesAndCancelsById) {
    Schedule(1, "replaced", 10);
    Schedule(1, "kept", 20);
    Schedule(2, "cancelled", 10);
    // Nothing is scheduled under 9, and cancelling it leaves no event in the list below.
    for (const int id : {2, 9}) Service<Notifications>().Cancel(id);
    // It shares its id with "kept", so it has to be refused before it can replace that one.
    Schedule(1, "astray", 10, "unknown");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no channel \"unknown\"")));

    EXPECT_THAT(ShownAfter(60), ElementsAre("kept"));
    EXPECT_THAT(TakeEvents(driver, "notification", {"action", "id"}),
                ElementsAre("scheduled 1", "scheduled 1", "scheduled 2", "cancelled 2", "delivered 1"));
}

}  // namespace
}  // namespace corvessa
