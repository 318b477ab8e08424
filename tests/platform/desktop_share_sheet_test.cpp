/*
 * Opens the desktop share card and ends it in two ways, by its Cancel button and by destroying its
 * object. Either way the callback given to Open must come exactly once, with NotShared.
 */
#include "platform/desktop_share_sheet.h"

#include <optional>

#include "support/runtime_test.h"

namespace corvessa {
namespace {

class DesktopShare : public RuntimeTest {
protected:
    void Open() {
        sheet.Open(
            {.subject = "Reputation", .text = "Come and see", .url = "https://store.example", .imageFile = "a.png"},
            [this](ShareResult result, const std::string&) {
                // Counted as well as kept, since a second callback with the same result would not
                // show in the answer alone.
                ++answers;
                answer = result;
            });
        driver.Step(2);
    }

    DesktopShareSheet sheet;
    int answers = 0;
    std::optional<ShareResult> answer;
};

TEST_F(DesktopShare, TheCardShowsWhatIsSharedAndItsCancelAnswersOnceNotShared) {
    Open();
    ASSERT_TRUE(driver.IsShown("ShareSheet/Card/Link"));
    EXPECT_EQ(driver.TextOf("ShareSheet/Card/Link"), "https://store.example");
    EXPECT_TRUE(driver.IsShown("ShareSheet/Card/Picture"));
    driver.Tap("ShareSheet/Card/Buttons/Cancel");
    driver.Step(2);
    EXPECT_FALSE(driver.IsShown("ShareSheet"));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, ShareResult::NotShared);
}

TEST_F(DesktopShare, ACardTakenDownAnswersNotSharedAndWithoutAWindowThereIsNoScreenshot) {
    Open();
    // No button is tapped here, so the answer has to come from the removal itself, or the caller
    // would wait for ever.
    Destroy(*FindObject("ShareSheet"));
    driver.Step();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, ShareResult::NotShared);
    EXPECT_FALSE(sheet.CaptureScreen());
}

}  // namespace
}  // namespace corvessa
