/*
 * Checks that tutorial triggers fire once for a player, across a repeated initiation, a restart
 * and a reset of the record. The fixture adds three triggers to the EventManager through the
 * extend hook; each writes its id to a shared list when its message arrives, and ShownBy announces
 * a message and returns that list.
 */
#include "core/tutorial/event_manager.h"

#include "core/messages/message_manager.h"
#include "support/game_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Trigger : GameEvent {
    // Holds a reference to the fixture's list, so the triggers made anew at a restart report to
    // the same place.
    Trigger(int tutorialId, YarroMessageType type, std::vector<int>& log) : GameEvent(tutorialId, type), shown(log) {}

    void Handle(const Message& /*message*/) override {
        isCompleted = true;
        shown.push_back(id);
        UnRegister();
    }

    std::vector<int>& shown;
};

class TutorialTriggers : public GameTest {
protected:
    static constexpr auto EARLY = YarroMessageType::OnGameStart, LATE = YarroMessageType::OnFullHand;

    TutorialTriggers() {
        extend = [this](Object& controllers) {
            auto& events = controllers.GetInChildren<EventManager>()->registerEvents;
            for (const auto [id, type] : {std::pair{1, EARLY}, {2, EARLY}, {3, LATE}}) {
                events.push_back(std::make_unique<Trigger>(id, type, shown));
            }
            // True on the first run and false from then on: after a restart, only the player's
            // record can tell that trigger 1 has fired.
            events[0]->isCompleted = std::exchange(isFirstRun, false);
        };
    }

    std::vector<int> ShownBy(YarroMessageType type) {
        Announce(type);
        // Empties the list as well, so each call reports only its own announcement.
        return std::exchange(shown, {});
    }

    std::vector<int> shown;
    /// The first trigger then comes marked as completed, which the first run has to undo.
    bool isFirstRun = true;
};

TEST_F(TutorialTriggers, EachFiresOnceForAPlayer) {
    EXPECT_THAT(ShownBy(EARLY), ElementsAre(2, 1));
    EventManager::Instance()->InitiateGameEvent();
    EXPECT_THAT(ShownBy(EARLY), IsEmpty());

    Restart();
    EXPECT_THAT(record().tutorialsData, ElementsAre(2, 1));
    EXPECT_THAT(ShownBy(EARLY), IsEmpty());
    EXPECT_THAT(ShownBy(LATE), ElementsAre(3));
}

TEST_F(TutorialTriggers, AResetArmsAllThatTheNewRecordDoesNotList) {
    // The result is dropped on purpose: the call completes triggers 1 and 2 before the reset.
    ShownBy(EARLY);
    data().ResetData();
    record().tutorialsData = {2};
    EventManager::Instance()->ResetData();
    EXPECT_THAT(ShownBy(EARLY), ElementsAre(1));
    EXPECT_THAT(ShownBy(LATE), ElementsAre(3));
}

}  // namespace
}  // namespace corvessa
