/*
 * Queues named popups and records in `opened` the order in which they start, which the tests
 * compare after simulated waits. `SetUp` puts the controller in the scene, and `Queue` hands back
 * the popup so that a test can end or release it and see whether the next one follows.
 */
#include "widgets/popup_queue/open_play_panel.h"
#include "widgets/popup_queue/queue_popup.h"
#include "widgets/widget_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupQueueTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        scene().AddChild("Queue").Add<QueuePopupController>();
    }

    QueuePopup& Queue(const std::string& name) {
        PopupHolder& holder = Instantiate(BuildPopupHolder);
        holder.object().name = name;
        // `name` is captured by value, since the listener runs after `Queue` has returned.
        holder.onStart.Add(holder, [this, name] { opened.push_back(name); });
        return holder.object().Need<QueuePopup>();
    }

    std::vector<std::string> opened;
};

TEST_F(PopupQueueTest, PopupsOpenOneAtATimeInOrder) {
    QueuePopup &gift = Queue("Gift"), &hotel = Queue("Hotel");
    Queue("Sale");
    Time::SetScale(0);
    driver.Wait(1.1);
    EXPECT_THAT(opened, IsEmpty());
    driver.Wait(2);
    EXPECT_THAT(opened, ElementsAre("Gift"));

    Destroy(gift);
    driver.Wait(0.2);
    EXPECT_THAT(opened, ElementsAre("Gift", "Hotel"));
    EXPECT_EQ(Time::Scale(), 1);

    hotel.onDestroy.Add(hotel, [this] { opened.emplace_back("(done)"); });
    hotel.DestroyOnComplete();
    driver.Wait(0.2);
    EXPECT_THAT(opened, ElementsAre("Gift", "Hotel", "(done)", "Sale"));
}

TEST_F(PopupQueueTest, APopupThatWasReleasedDoesNotTakeTheNextWithIt) {
    QueuePopup& gift = Queue("Gift");
    Queue("Hotel");
    driver.Wait(1.3);
    // This gives up Gift's turn but leaves its object active. The real `Destroy` that follows must
    // not count as a second release, which would pass over Hotel.
    gift.FakeDestroy();
    EXPECT_TRUE(gift.object().active());
    Destroy(gift);
    driver.Wait(0.2);
    EXPECT_EQ(QueuePopupController::Instance()->ActiveElement(), "Hotel");
    EXPECT_THAT(opened, ElementsAre("Gift", "Hotel"));
}

TEST_F(PopupQueueTest, NothingOpensUnderTheLoadingScreen) {
    Scenes::Instance().Define("Loading", [](Object& /*scene*/) {});
    Scenes::Instance().LoadAdditive("Loading");
    Queue("Gift");
    driver.Wait(3);
    Scenes::Instance().Unload("Loading");
    // Gift opens within 0.34 s of the unload, though a fresh queue is still shut after 1.1 s: the
    // time under the loading screen counts towards the first delay.
    driver.Wait(0.14);
    EXPECT_THAT(opened, IsEmpty());
    driver.Wait(0.2);
    EXPECT_THAT(opened, ElementsAre("Gift"));
}

TEST_F(PopupQueueTest, LeavingTheScreenEmptiesTheQueue) {
    QueuePopup& gift = Queue("Gift");
    Queue("Hotel");
    Announce(YarroMessageType::OnChangeScene);
    Destroy(gift);
    driver.Wait(2);
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(QueuePopupController::Instance()->ActiveElement(), "null");
}

TEST_F(PopupQueueTest, PlayIsRefusedWhileAPopupWaits) {
    const auto& play = scene().Add<OpenPlayPanel>();
    const auto& lobby = scene().Add<NotingLobby>();
    Queue("Gift");
    play.OnClickPlay();
    EXPECT_EQ(lobby.plays, 1);
    // Gift alone did not stop the first click. With Hotel behind it the second is refused, so the
    // count stays at 1.
    Queue("Hotel");
    play.OnClickPlay();
    EXPECT_EQ(lobby.plays, 1);
}

}  // namespace
}  // namespace corvessa
