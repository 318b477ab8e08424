/*
 * Drives the panels and the toast as a player would, with taps and simulated waiting, and reads
 * the effect from the `Ref`s, the currency bar, the preferences and the links the device opened. A
 * `Ref` turns false once its object is gone, which is how the tests see a panel or toast close.
 * Where the time scale is set to 0, the waits also show that the timing runs on in a paused game.
 */
#include "engine/graphics/camera.h"
#include "engine/storage/preferences.h"
#include "widgets/panels/confirm_panel.h"
#include "widgets/panels/message_popup.h"
#include "widgets/panels/rate_panel.h"
#include "widgets/panels/simple_panel.h"
#include "widgets/widget_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using PanelsTest = WidgetTest;

TEST_F(PanelsTest, AConfirmPanelTakesOneAnswerAndLeavesAPausedGame) {
    Time::SetScale(0);
    for (const auto& [first, second] : {std::pair{"Confirm", "Cancel"}, {"Cancel", "Confirm"}}) {
        std::vector<std::string> answers;
        const Ref panel = Instantiate(BuildConfirmPanel, "Really?");
        panel->onConfirm.Add(scene(), [&] { answers.emplace_back("Confirm"); });
        panel->onCancel.Add(scene(), [&] { answers.emplace_back("Cancel"); });
        driver.Wait(0.5);

        driver.Tap(first);
        // The second tap lands while the panel is still there, as the check below confirms, yet it
        // must add no second answer. The panel has the next 0.25 s to go.
        driver.Tap(second);
        EXPECT_THAT(answers, ElementsAre(first));
        EXPECT_TRUE(panel);
        driver.Wait(0.25);
        EXPECT_FALSE(panel);
    }
}

TEST_F(PanelsTest, AnInformationPanelShowsItsTextLateAndStaysASecond) {
    const CurrencyState& bar = ShowBar();
    Time::SetScale(0);
    const Ref panel = Instantiate(BuildSimplePanel), plain = Instantiate(BuildSimplePanel);
    panel->descriptionText = plain->descriptionText = "Breakfast is at eight.";
    plain->hasCustomTexts = false;
    driver.Wait(0.2);
    EXPECT_EQ(panel->description->text(), "");
    driver.Wait(0.7);
    EXPECT_EQ(panel->description->text(), "Breakfast is at eight.");
    EXPECT_EQ(plain->description->text(), "");

    // `plain` goes first, so that the tap on "Close" can only mean `panel`. The direct call comes
    // 0.9 s after opening and is ignored: the panel is still there 0.3 s later, and only the tap
    // at 1.2 s closes it.
    Destroy(*plain);
    panel->OnClickClose();
    driver.Wait(0.3);
    ASSERT_TRUE(panel);
    EXPECT_EQ(bar.ActiveStates(), "Empty");

    driver.Tap("Close");
    EXPECT_EQ(bar.ActiveStates(), ALL_PANELS);
    driver.Wait(0.3);
    EXPECT_FALSE(panel);
}

TEST_F(PanelsTest, TheBarComesBackHoweverAPanelGoes) {
    const CurrencyState& bar = ShowBar();
    // A stay of 0 ends the panel before any time has passed since it was built. Two closes in a
    // row must leave the bar just as one does, and so must destroying the panel without a close.
    for (const double stay : {0.0, 0.5}) {
        for (const int closes : {0, 1, 2}) {
            RatePanel& panel = Instantiate(BuildRatePanel);
            if (stay > 0) driver.Wait(stay);
            for (int i = 0; i < closes; ++i) panel.OnClickClose();
            if (closes == 0) Destroy(panel);
            driver.Wait(0.5);
            EXPECT_EQ(bar.ActiveStates(), ALL_PANELS) << closes << " closes after " << stay << " s";
        }
    }
}

TEST_F(PanelsTest, RatingIsRememberedAndOpensTheStoreOnce) {
    RatePanel& panel = Instantiate(BuildRatePanel);
    driver.Wait(0.5);
    driver.Tap("Rate");
    panel.OnClickRate();
    EXPECT_EQ(Prefs().GetInt("rate_us"), 1);
    EXPECT_THAT(driver.device().openedLinks, ElementsAre(AppSettings().Text("storeUrl")));
    EXPECT_EQ(driver.audio().plays["sfx/panel_open"], 1);
}

TEST_F(PanelsTest, TheDeviceCannotAddToTheFeedbackMail) {
    driver.device().id = "a1";
    // Escaping turns the space into %20, '&' into %26, '=' into %3D and the two UTF-8 bytes of 'é'
    // into %C3%A9. A bare '&' would begin another field of the mailto link.
    driver.device().model = "X 2&bcc=é";
    Instantiate(BuildRatePanel);
    driver.Wait(0.5);
    driver.Tap("Contact");
    EXPECT_THAT(driver.device().openedLinks,
                ElementsAre(fmt::format("mailto:{}?subject=Hotel%20Corvessa%20Feedback_id__a1_X%202%26bcc%3D%C3%A9_{}"
                                        "&body=Your%20feedback%20here:",
                                        AppSettings().Text("EMAIL_ADDRESS"), AppInfo::Version())));
    EXPECT_EQ(Prefs().GetInt("rate_us"), 0);
}

TEST_F(PanelsTest, AToastGoesAtALateTapOrByItself) {
    Ref toast = MessagePopup::Spawn({}, "Hello");
    driver.Wait(0.3);
    TapAnywhere();
    EXPECT_EQ(driver.TextOf("Bubble/Text"), "Hello");
    driver.Wait(0.1);
    TapAnywhere();
    EXPECT_FALSE(toast);

    Time::SetScale(0);
    toast = MessagePopup::Spawn({}, "Paused");
    driver.Wait(1.1);
    TapAnywhere();
    EXPECT_TRUE(toast);
    driver.Wait(0.15);
    EXPECT_FALSE(toast);
}

TEST_F(PanelsTest, AToastIsWhereItIsAskedForButWholeOnTheScreen) {
    EXPECT_LT(glm::distance(MessagePopup::Spawn({2, -1}, "Here").bubble->object().WorldPosition(), {2, -1}), 0.01f);

    const Box& bubble = *MessagePopup::Spawn({8.8f, 4.9f}, "In the far corner of the screen").bubble;
    // The wait must end before the toast removes itself, because `bubble` is a plain reference
    // into it.
    driver.Wait(1.2);
    EXPECT_TRUE(View::Current().WorldRect().Contains(bubble.object().WorldTransform()(bubble.rect().max)));
}

}  // namespace
}  // namespace corvessa
