/*
 * Checks which reason the panel for a failed level gives when several could apply. One level and
 * one panel serve all the cases: each sets the game's counters, enters `ViolateState`, compares
 * the reason, text and icon, and goes back to the idle state. The counters must be set before the
 * state is entered.
 */
#include "flow/level/violate_state.h"

#include "flow/level/level_views.h"
#include "simulation/hotel_test.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

class ViolatePanel : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        level.customers = {{.roomId = 1010}, {.roomId = 1010}};
        level.conditions = {0, 1, 2};
        Build([this](Object& root) {
            Object& overlay = root.AddChild("Overlay");
            // Made first so that it is child 0, the state that `ChangeState(0)` returns to between
            // cases.
            kit::Group(overlay, "Idle");
            BuildViolateState(overlay);
            machine = overlay.Add<StateMachine>();
        });
    }

    Ref<StateMachine> machine;
};

TEST_F(ViolatePanel, EveryGuestDoneComesFirstThenTheTimeThenTheBrokenCondition) {
    const struct {
        const char* why;
        bool allDone, timeUp;
        int guestOut, throwCount, noServeCount;
        // The same number picks the text, such as `violate_panel_3`, and the icon's place in
        // `violateSprites`.
        int reason;
    } cases[] = {
        {"all done and time up", true, true, 1, 1, 1, 4},       {"all done", true, false, 0, 0, 0, 4},
        {"time up with a guest lost", false, true, 1, 0, 0, 3}, {"a guest lost", false, false, 1, 0, 0, 0},
        {"an item thrown", false, false, 0, 1, 0, 1},           {"a guest unserved", false, false, 0, 0, 1, 2},
        {"nothing at all", false, false, 0, 0, 0, 0},
    };
    const auto& panel = machine->object().Need("ViolateState").Need<ViolatePanelState>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // One guest short of the total is enough for the level not to count as done.
        factory->totalCompletedCustomer = c.allDone ? game->TotalCustomers() : game->TotalCustomers() - 1;
        // Moves the start back to one second more than the level lasts, so the time is up without
        // waiting for it. Otherwise the level has only just begun.
        game->startTimeStamp = Time::Now() - (c.timeUp ? game->TotalTime() + 1 : 0);
        game->guestOut = c.guestOut;
        game->throwCount = c.throwCount;
        game->noServeCount = c.noServeCount;
        machine->ChangeState("ViolateState");
        driver.Step();
        EXPECT_EQ(ViolatePanelState::ReasonOf(*game), c.reason);
        EXPECT_EQ(panel.description->text(), Tr(fmt::format("violate_panel_{}", c.reason)).str());
        EXPECT_EQ(panel.violateIcon->sprite, panel.violateSprites[std::size_t(c.reason)]);
        // Leaves the panel so that the next case enters it afresh and fills it in from its own
        // counters.
        machine->ChangeState(0);
    }
}

}  // namespace
}  // namespace corvessa
