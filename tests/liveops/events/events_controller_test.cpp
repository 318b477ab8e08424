/*
 * Checks how the events controller sorts the record's entries into active and outdated lists, and
 * how it passes a share to the platform's sheet. The entries stay in the save record and the
 * controller works on that same vector, while the lists hold ids and are rebuilt a moment after a
 * request, hence the short waits. The share tests put a fake sheet into the runtime's services
 * before the game starts and follow the pending action through success, dismissal and a failed
 * screenshot.
 */
#include "liveops/events/events_controller.h"

#include <memory>

#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "liveops/events/events_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(EventStatus, ActiveOnlyStrictlyBeforeTheEndAndDoneWhateverItsTime) {
    // One hour from second 1000 ends at 4600: second 4599 is still active, 4600 is not.
    EventProgress entry(300001, 0, 1, 1000);
    EXPECT_EQ(StatusAt(entry, 1000 + 3599), EventStatus::Active);
    EXPECT_EQ(StatusAt(entry, 1000 + 3600), EventStatus::Outdated);
    entry.isDone = true;
    EXPECT_EQ(StatusAt(entry, 1000), EventStatus::Done);
}

class EventsControllerTest : public EventsTest {};

TEST_F(EventsControllerTest, ListsTheEventsByStartKeepingTheSavedOrderOfEqualStarts) {
    saved().clear();
    Begun(3, 100);
    // The reference stays valid through the later additions because Begun reserves room for
    // sixteen entries.
    EventProgress& tie = Begun(1, 100);
    Begun(2, 500);
    Begun(4, 90000, 1);  // its hour is over
    EventProgress& done = Begun(5, 10);
    done.isDone = true;
    // Begun reads the clock on each call, so two entries begun "100 seconds ago" may differ
    // slightly. Copying the start makes a true tie.
    tie.firstSpawn = saved()[0].firstSpawn;
    Confirm();
    // Hotel 2 began first, 500 seconds ago. Hotels 3 and 1 tie and keep their saved order. The
    // done entry is in neither list.
    EXPECT_THAT(events().activeEvents, ElementsAre(300002, 300003, 300001));
    EXPECT_THAT(events().outdateEvents, ElementsAre(300004));
}

TEST_F(EventsControllerTest, WithNoEntriesBothListsAreEmptyAndTheLobbyPassStillRuns) {
    saved().clear();
    Confirm();
    EXPECT_THAT(events().activeEvents, IsEmpty());
    EXPECT_THAT(events().outdateEvents, IsEmpty());
    // Hotel 1's notice shows when the level to play is ten before the unlock level: the pass has asked for it.
    record().tutorialsData.push_back(ReputationEvent::NOTICE_INTRODUCED);
    // With an unlock level of 12 the next level is 2. The introduction is already recorded, so the
    // plain SimplePanel comes.
    CameBackWinning(1, reputation()->UnlockOf(1)->level - ReputationEvent::NOTICE_LEVELS);
    events().SilentSpawn();
    driver.Wait(0.5);
    EXPECT_EQ(Count("SimplePanel"), 1);
}

TEST_F(EventsControllerTest, AnEndedEventLeavesTheListsAHundredMillisecondsLater) {
    Begun(1, 10);
    Confirm();
    ASSERT_THAT(events().activeEvents, ElementsAre(300001));
    // Checked from both sides, still listed after 0.05 seconds and gone after 0.15, so callers
    // cannot count on the list right after the call.
    events().RemoveEvent(300001);
    driver.Wait(0.05);
    EXPECT_THAT(events().activeEvents, ElementsAre(300001));
    driver.Wait(0.1);
    EXPECT_THAT(events().activeEvents, IsEmpty());
}

TEST_F(EventsControllerTest, TheWipeAdoptsTheNewRecordsEmptyList) {
    Begun(1, 10);
    Confirm();
    data().ResetData();
    data().AfterWipe();
    driver.Wait(0.1);
    // Compares addresses, not contents: a controller left with a copy or the old list would change
    // entries that are not saved.
    EXPECT_EQ(&events().EventProgresses(), &record().eventProgresses);
    EXPECT_THAT(events().activeEvents, IsEmpty());
    EXPECT_FALSE(events().GetEventProgressById(300001));
}

TEST_F(EventsControllerTest, AnAdoptedRecordBringsItsOwnEvents) {
    Begun(1, 10);
    Confirm();
    // A copy of the current record, so that nothing but its events differs.
    GameData cloud = record();
    cloud.eventProgresses = {EventProgress(300002, 3, 72, Utils::Now() - 10)};
    data().AdoptRecord(cloud);
    driver.Wait(0.1);
    EXPECT_EQ(&events().EventProgresses(), &record().eventProgresses);
    EXPECT_FALSE(events().GetEventProgressById(300001));
    ASSERT_TRUE(events().GetEventProgressById(300002));
    EXPECT_EQ(events().GetEventProgressById(300002)->progress, 3);
    EXPECT_THAT(events().activeEvents, ElementsAre(300002));
}

TEST_F(EventsControllerTest, TheRecordsOwnListIsKeptSoChangesAreSavedWithIt) {
    Begun(2, 10);
    // Written through the returned pointer with no call to hand it back; the 4 survives the
    // restart because the pointer leads into the record.
    events().GetEventProgressById(300002)->progress = 4;
    data().SaveData();
    Restart();
    ASSERT_TRUE(events().GetEventProgressById(300002));
    EXPECT_EQ(events().GetEventProgressById(300002)->progress, 4);
    EXPECT_FALSE(events().GetEventProgressById(300003));
}

/// A share sheet that answers as the test says and counts what it was given.
class FakeShareSheet final : public ShareSheet {
public:
    ShareResult answer = ShareResult::Shared;
    int opened = 0;
    ShareRequest last;
    bool canCapture = true;

    void Open(ShareRequest request, Done done) override {
        ++opened;
        last = std::move(request);
        // Answers before Open returns, so one frame is enough to see a share through to its
        // action.
        done(answer, "");
    }
    std::optional<Bitmap> CaptureScreen() override {
        if (!canCapture) return std::nullopt;
        return Bitmap(4, 3);
    }
};

class ShareTest : public EventsTest {
protected:
    ShareTest() {
        // Set in the constructor because SetUp starts the game. The sheet is shared with the
        // runtime, so the test reads the counts of the very object the game used, and member
        // initialisers have already created it here.
        driver.options().adjustSetup = [sheet = sheet](RuntimeSetup& setup) {
            setup.services.Provide<ShareSheet>(sheet);
        };
    }

    bool ImageWritten() const {
        return Runtime::Current().dataFolder().Read(EventsController::SHARED_IMAGE).has_value();
    }

    std::shared_ptr<FakeShareSheet> sheet = std::make_shared<FakeShareSheet>();
};

TEST_F(ShareTest, ASuccessfulShareRunsItsActionOnceWithThePictureAttached) {
    int runs = 0;
    events().ShareToFacebook("Subject", "Text", "https://store.example", true, [&runs] { ++runs; });
    EXPECT_EQ(sheet->opened, 0) << "the sheet waits for a frame drawn after the call";
    driver.Step();
    EXPECT_EQ(sheet->opened, 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(sheet->last.url, "https://store.example");
    EXPECT_EQ(sheet->last.imageFile, EventsController::SHARED_IMAGE);
    EXPECT_TRUE(ImageWritten());
    EXPECT_FALSE(events().onShareSuccess);
}

TEST_F(ShareTest, ADismissedShareDropsItsActionAndTheNextShareStartsWithout) {
    sheet->answer = ShareResult::NotShared;
    int runs = 0;
    events().ShareToFacebook("Subject", "Text", "link", false, [&runs] { ++runs; });
    driver.Step(2);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(events().onShareSuccess);
    EXPECT_TRUE(sheet->last.imageFile.empty()) << "no screenshot was asked for";
    EXPECT_FALSE(ImageWritten());

    sheet->answer = ShareResult::Shared;
    // A late success finds no action. Had the dismissal kept it, runs would become 1.
    events().Callback(ShareResult::Shared, "");
    EXPECT_EQ(runs, 0) << "nothing was left pending";
}

TEST_F(ShareTest, AScreenThatCannotBeReadOpensNoSheetAndKeepsTheActionPending) {
    sheet->canCapture = false;
    int runs = 0;
    events().ShareToFacebook("Subject", "Text", "link", true, [&runs] { ++runs; });
    driver.Step(2);
    EXPECT_EQ(sheet->opened, 0);
    // The callback comes from the sheet, and no sheet opened, so nothing has cleared the action.
    EXPECT_TRUE(events().onShareSuccess);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace corvessa
