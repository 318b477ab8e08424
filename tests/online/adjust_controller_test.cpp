/*
 * Checks which milestones are sent to the attribution service and, just as strictly, which are
 * not. Each test gives ExpectEvents a step to run for the numbers 1 to 12 and a map from number to
 * the setting that holds the expected token; a number missing from the map must send nothing.
 */
#include "online/adjust_controller.h"

#include "core/config/level_data_controller.h"
#include "support/game_test.h"
#include "support/outside_services.h"

namespace corvessa {
namespace {

class Milestones : public GameTest {
protected:
    /// Takes steps 1 to 12. Each sends the event whose token has the setting given for it, or else nothing.
    void ExpectEvents(const std::function<void(int)>& step, const std::map<int, const char*>& expected) {
        for (int n = 1; n <= 12; ++n) {
            step(n);
            std::vector<std::string> events;
            // With {5, "SHOW_ADFULL_5"}, step 5 expects that setting's token followed by
            // {"level":"1_1"}, and step 6 an empty list.
            if (expected.contains(n)) events = {AppSettings().Text(expected.at(n)) + R"( {"level":"1_1"})"};
            EXPECT_EQ(TakeEvents(driver, "attribution", {"token", "parameters"}), events) << "at " << n;
        }
    }

    static void EnterLevel(int id) {
        const auto levels = LevelDataController::Instance();
        levels->currentLevel = levels->GetLevelData(1, id);
    }
};

TEST_F(Milestones, OnlyTheFirstLevelIsReported) {
    ExpectEvents([](int id) { EnterLevel(id), AdjustController::StartLevel(); }, {{1, "START_LEVEL_1"}});
    ExpectEvents([](int id) { EnterLevel(id), AdjustController::FinishLevel(); }, {{1, "FINISH_LEVEL_1"}});
}

TEST_F(Milestones, InterstitialsAreCountedAcrossRuns) {
    // Restarting before each count shows that the number is kept in storage and not just in
    // memory.
    ExpectEvents([this](int) { Restart(), AdjustController::LogCountAdFull(); },
                 {{5, "SHOW_ADFULL_5"}, {10, "SHOW_ADFULL_10"}});
}

TEST_F(Milestones, SomeDaysAndHotelsAreReported) {
    ExpectEvents([](int day) { record().dayPlayed.push_back(day), AdjustController::LogRetention(); },
                 {{3, "USER_D3"}, {7, "USER_D7"}});
    ExpectEvents(AdjustController::LogUnlocHotel,
                 {{2, "UNLOCK_HOTEL_2"}, {3, "UNLOCK_HOTEL_3"}, {4, "UNLOCK_HOTEL_4"}});
}

}  // namespace
}  // namespace corvessa
