/*
 * Checks the local reminders that the controller schedules: their channels, texts, times and
 * order, and the cancelling of a single one. Loading the record already schedules a set, so tests
 * that schedule again first empty the event log with Take, which removes what it returns.
 */
#include "online/push_notification_controller.h"

#include <set>

#include "support/game_test.h"
#include "support/outside_services.h"

namespace corvessa {
namespace {

using testing::ElementsAre, testing::HasSubstr;

class Reminders : public GameTest {
protected:
    std::vector<std::string> Take(const std::vector<std::string>& members) {
        return TakeEvents(driver, "notification", members);
    }
};

TEST_F(Reminders, LoadingTheRecordSchedulesFiveAndMiddayNamesTheHotel) {
    EXPECT_THAT(
        Take({"channel", "badge", "body"}),
        ElementsAre(HasSubstr("game_channel0 3"), testing::MatchesRegex("game_channel0 4 .*Paris.*"),
                    HasSubstr("game_channel0 5"), HasSubstr("reminder_channel1"), HasSubstr("reminder_channel1")));
}

// An hour already reached moves to the next day. At 18:59 the 08 and 12 o'clock reminders go to
// 01-05 while 19 stays today; at 19:00 sharp it moves too, and the two later evenings shift with
// it.
TEST_F(Reminders, EachFallsOnTheNextTimeItsHourStrikes) {
    const std::pair<DateTime, std::vector<std::string>> cases[] = {
        {{2027, 1, 4, 7, 59}, {"01-04T08", "01-04T12", "01-04T19", "01-05T19", "01-06T19"}},
        {{2027, 1, 4, 8, 0}, {"01-05T08", "01-04T12", "01-04T19", "01-05T19", "01-06T19"}},
        {{2027, 1, 4, 18, 59}, {"01-05T08", "01-05T12", "01-04T19", "01-05T19", "01-06T19"}},
        {{2027, 1, 4, 19, 0}, {"01-05T08", "01-05T12", "01-05T19", "01-06T19", "01-07T19"}},
        {{2027, 2, 28, 20, 0}, {"03-01T08", "03-01T12", "03-01T19", "03-02T19", "03-03T19"}},
    };
    Take({});
    for (auto [now, times] : cases) {
        for (std::string& time : times) time = fmt::format("2027-{}:00:00", time);
        driver.clock().SetLocal(now);
        PushNotificationController::InitLocalPush();
        EXPECT_EQ(Take({"at"}), times) << now.ToString();
    }
}

TEST_F(Reminders, TheDrawOrdersTheLastTwo) {
    Take({});
    for (std::set<int> draws; draws.size() < 20;) {
        // Draws from a copy of the shared generator, so InitLocalPush still meets the same value.
        // Twenty distinct draws cover both sides of 10.
        const int draw = RandomSource(Random()).Int(0, 20);
        draws.insert(draw);
        PushNotificationController::InitLocalPush();
        ASSERT_THAT(Take({"id"}), ElementsAre("3", "4", "5", draw <= 10 ? "7" : "6", draw <= 10 ? "6" : "7")) << draw;
        Random().Next();
    }
}

TEST_F(Reminders, AFeaturesOwnGoesToTheGameChannelByDefaultAndCanBeCancelled) {
    Take({});
    PushNotificationController::SendNotification("Title", "Body", Time::Local().AddSeconds(5), {}, false, 2, "");
    EXPECT_THAT(Take({"id", "channel", "title", "body"}), ElementsAre("2 game_channel0 Title Body"));
    // Cancelled before its five seconds are up; after six, no event but the cancellation may have
    // arrived.
    PushNotificationController::CancelNotification(2);
    driver.Wait(6);
    EXPECT_THAT(Take({"action"}), ElementsAre("cancelled"));
}

}  // namespace
}  // namespace corvessa
