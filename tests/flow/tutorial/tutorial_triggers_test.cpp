/*
 * Sends each message that may start a tutorial and checks which tutorials appear, and that each
 * appears once for a save record. Every `Moment` pairs a message and its payload with the ids
 * expected in the record, and the one parameterised test sends it three times: twice in a run and
 * once after a restart. A separate test checks the tutorials document itself and the range of its
 * ids.
 */
#include "flow/tutorial/tutorial_triggers.h"

#include "core/messages/message_manager.h"
#include "core/tutorial/event_manager.h"
#include "engine/storage/assets.h"
#include "flow/tutorial/tutorial_data.h"
#include "flow/tutorial/tutorial_steps.h"
#include "support/game_test.h"

namespace corvessa {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

struct Moment {
    // Also becomes the name of the test case, so it must be unique and made of letters and digits.
    std::string name;
    YarroMessageType type;
    std::vector<Message::Value> payload;
    /// The tutorials that it shows the first time, by their ids in the save.
    std::vector<int> shown;
};

// Found by GoogleTest through the argument's namespace, so a failure shows the moment's name
// instead of its raw bytes.
void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

/// The game's own triggers, on a fresh save.
class TutorialTriggerMoments : public GameTest, public testing::WithParamInterface<Moment> {
protected:
    TutorialTriggerMoments() {
        // Set in the constructor, which runs before `SetUp`, so the hook is in place by the time
        // the fixture prepares the game.
        extend = [](Object& controllers) { AddTutorialTriggers(*controllers.GetInChildren<EventManager>()); };
    }

    static int TutorialsShown() { return int(scene().GetAllInChildren<TutorialRoot>().size()); }

    void Send() { Announce(GetParam().type, GetParam().payload); }
};

TEST_P(TutorialTriggerMoments, FireTheFirstTimeTheirConditionHoldsAndNeverAgain) {
    const Moment& moment = GetParam();
    Send();
    EXPECT_EQ(TutorialsShown(), int(moment.shown.size()));
    EXPECT_THAT(record().tutorialsData, UnorderedElementsAreArray(moment.shown));

    Send();
    // The tutorials of the first send are still in the scene, so the count must stay the same, not
    // fall to zero.
    EXPECT_EQ(TutorialsShown(), int(moment.shown.size())) << "a second time in the same run";

    Restart();
    // Checked before the third send, so the ids can only have come from the stored record and not
    // from a trigger that fired again.
    EXPECT_THAT(record().tutorialsData, UnorderedElementsAreArray(moment.shown)) << "the record kept them";
    Send();
    // The restart has cleared the scene, so here zero means that nothing new was shown.
    EXPECT_EQ(TutorialsShown(), 0) << "after a restart";
}

// The payload of `OnGameStart` lists the level's conditions, and each has its own tutorial: {0}
// shows 120, while {2, 1} shows 121 and 122 together. An empty list shows none.
INSTANTIATE_TEST_SUITE_P(
    Game, TutorialTriggerMoments,
    testing::Values(
        Moment{"FullHands", YarroMessageType::OnFullHand, {}, {110}},
        Moment{"LoseNoGuest", YarroMessageType::OnGameStart, {std::vector<int>{0}}, {120}},
        Moment{"TwoConditionsAtOnce", YarroMessageType::OnGameStart, {std::vector<int>{2, 1}}, {121, 122}},
        Moment{"NoCondition", YarroMessageType::OnGameStart, {std::vector<int>{}}, {}},
        Moment{"TheCroissantHasTheGuidedLevel", YarroMessageType::OnCustomerOrder, {std::vector<int>{1100}}, {}},
        Moment{"Coffee", YarroMessageType::OnCustomerOrder, {std::vector<int>{1200}}, {130}},
        Moment{"StrawberryCream", YarroMessageType::OnCustomerOrder, {std::vector<int>{2420}}, {131}},
        Moment{"AnotherMessage", YarroMessageType::OnCustomerCheckin, {Vec2{0}}, {}}),
    [](const testing::TestParamInfo<Moment>& info) { return info.param.name; });

class TutorialsDocumentTest : public GameTest {};

TEST_F(TutorialsDocumentTest, PassesItsCheckAndItsIdsStayClearOfTheOtherSeenTutorials) {
    // 7 is the free second chance, a boost's type id is 1000000 or more, a recommendation is an item id (1000 or
    // more) plus its level, and the events' notices are 300001 and up.
    const TutorialsDocument document = FromJson<TutorialsDocument>(*FindDocument("tutorials"));
    EXPECT_NO_THROW(CheckTutorials(document));
    std::vector<int> ids;
    for (const auto& trigger : document.triggers) ids.push_back(trigger.id);
    // The guided level carries its tutorial in its own script and not among the triggers, so its
    // id is added by hand.
    ids.push_back(ScriptedLevelOf("Hotel_1_1")->tutorial->id);
    for (const int id : ids) {
        EXPECT_TRUE(id >= 100 && id < 200) << id;
    }
}

}  // namespace
}  // namespace corvessa
