/*
 * Takes the consent form through several launches over one folder, so that what one launch stores
 * is what the next one finds. Launch sets the option, restarts the runtime and builds a scene with
 * a UmpManager. The tests then answer the form, do without it or destroy it, and compare the
 * status, the stored string and the consent that IronSourceAdsController reports.
 */
#include "platform/consent_stand_in.h"

#include <filesystem>

#include "engine/runtime/object.h"
#include "online/ads/iron_source_ads_controller.h"
#include "online/ads/ump_manager.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// The consent form's manager on the stand-in, from a run that finds no answer to the runs after.
class ConsentFlow : public RuntimeTest {
protected:
    void Launch(bool asks) {
        driver.options().consentForm = asks;
        driver.Restart();
        driver.device().android = true;
        // The manager is built last, so that the option and the device's platform are both in
        // place when it starts.
        BuildWhole([] { scene().AddChild("Consent").Add<UmpManager>(); });
    }

    static ConsentStatus Status() { return Service<ConsentService>().Status(); }
    // A nullopt means that nothing is stored under the key, as before the first answer.
    static std::optional<std::string> Stored() { return Service<NativePreferences>().String("IABTCF_AddtlConsent"); }
};

TEST_F(ConsentFlow, TheFirstRunAsksUntilThePlayerAnswersAndTheLaterRunsKeepTheAnswer) {
    const struct {
        const char* button;
        const char* stored;
        bool consent;
    } cases[] = {{"Agree", "1~2878", true}, {"Disagree", "", false}};
    for (const auto& [button, stored, consent] : cases) {
        SCOPED_TRACE(button);
        // Each case has to begin as a first run; with the answer of the case before still in the
        // folder, no form would come up.
        std::filesystem::remove(folder.path() / "consent.json");
        Launch(true);
        EXPECT_EQ(Status(), ConsentStatus::Required);
        EXPECT_EQ(Stored(), std::nullopt);
        driver.Until("ConsentForm", 1);
        EXPECT_EQ(driver.TextOf("Title"), "Your privacy");
        driver.Tap(button);
        EXPECT_EQ(Status(), ConsentStatus::Obtained);
        EXPECT_EQ(Stored(), stored);
        EXPECT_EQ(IronSourceAdsController::IsCMPConsent(), consent);
        driver.Wait(1);
        EXPECT_FALSE(driver.IsShown("ConsentForm")) << "answered, it is not asked again";

        // The same folder again, this time with the file left in place: the form stays away
        // although the option asks for it.
        Launch(true);
        driver.Wait(1);
        EXPECT_FALSE(driver.IsShown("ConsentForm"));
        EXPECT_EQ(Status(), ConsentStatus::Obtained);
        EXPECT_EQ(Stored(), stored);
        EXPECT_EQ(IronSourceAdsController::IsCMPConsent(), consent);
    }
}

TEST_F(ConsentFlow, TheLabNeedsNoConsentUnlessItAsksForTheForm) {
    Launch(false);
    driver.Wait(1);
    EXPECT_FALSE(driver.IsShown("ConsentForm"));
    EXPECT_EQ(Status(), ConsentStatus::NotRequired);
    EXPECT_FALSE(Service<ConsentService>().IsConsentFormAvailable());
    EXPECT_TRUE(IronSourceAdsController::IsCMPConsent()) << "no tool has left a string";
}

TEST_F(ConsentFlow, AFormTakenDownUnansweredIsLoggedAndAskedAgainAtTheNextRun) {
    Launch(true);
    driver.Until("ConsentForm", 1);
    // The object goes without a button being tapped, so nothing counts as an answer and the status
    // stays Required.
    Destroy(*FindObject("ConsentForm"));
    driver.Wait(1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("without an answer")));
    EXPECT_FALSE(driver.IsShown("ConsentForm"));
    EXPECT_EQ(Status(), ConsentStatus::Required);
    Launch(true);
    driver.Until("ConsentForm", 1);
}

}  // namespace
}  // namespace corvessa
