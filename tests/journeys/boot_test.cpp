/*
 * Runs the start-up to the title screen against different answers to the fetch of remote values,
 * and checks how long the game waited, which hotel document it ended up with and which errors it
 * logged. A test prepares the backend's answer or the device before Launch, since the restart
 * there begins the fetch anew. The name of the first hotel tells the sources apart: "Paris" is
 * built in, "Lyon" is remote.
 */
#include <nlohmann/json.hpp>

#include "core/config/hotel_data_controller.h"
#include "core/save/data_controller.h"
#include "engine/services/http.h"
#include "engine/storage/assets.h"
#include "online/hosted/firebase_service_controller.h"
#include "scenes/game.h"
#include "support/outside_services.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre, testing::HasSubstr;

/// A backend that says nothing until the test has it answer.
struct SilentHttpClient final : HttpClient {
    Future<HttpResponse> answer;

    // Every request gets the same future, so a single Resolve answers the requests that are
    // already waiting.
    Future<HttpResponse> Send(HttpRequest /*request*/) override { return answer; }
    bool IsWaitingOnNetwork() const override { return false; }
};

class Boot : public RuntimeTest {
protected:
    static FirebaseServiceController& firebase() { return *FirebaseServiceController::Instance(); }
    static std::string HotelName() { return HotelDataController::Instance()->GetHotelDataById(1)->hotelName; }

    /// Remote values in which the first hotel has moved.
    static std::string HotelInLyon() {
        Json hotel = *ParseJson(*FindDocument("HotelsData/hotel_1"));
        hotel["hotelName"] = "Lyon";
        // The hotel is printed to text first and that text becomes the value, so the document is
        // JSON inside a JSON string.
        return PrintJson({{"hotel_1", PrintJson(hotel)}});
    }

    void Launch() {
        driver.options().start = StartGame;
        driver.Restart();
    }

    /// The seconds of the run after which the game asked for the title screen.
    double ReachSplash() {
        // The time is taken as soon as the flag is set, before the wait for the scene, so loading
        // the title screen does not count.
        EXPECT_TRUE(driver.RunUntil([] { return firebase().hasLoadSplash; }));
        const double askedAt = Time::RealNow();
        driver.Until("Splash");
        splash = scene();
        return askedAt;
    }

    void ExpectToStayOnSplash() {
        // Passes when the 10 seconds run out without the title screen going away or the loading
        // scene coming up. ReachSplash has to come first: with an empty splash the condition holds
        // at once and the check fails.
        EXPECT_FALSE(driver.RunUntil([this] { return !splash || Scenes::Instance().IsLoaded("Loading"); }, 10));
        EXPECT_TRUE(DataController::Instance()->IsLoaded());
    }

    Ref<Object> splash;
};

TEST_F(Boot, ARemoteValueReplacesTheBuiltInDocument) {
    WriteRemoteConfig(folder.path(), HotelInLyon());
    Launch();
    EXPECT_LT(ReachSplash(), 0.1);
    ExpectToStayOnSplash();
    EXPECT_NE(firebase().firebaseAuth, nullptr);
    EXPECT_EQ(HotelName(), "Lyon");
}

TEST_F(Boot, ABrokenRemoteValueIsLoggedByItsKey) {
    // The outer object is well formed and only the text under hotel_1 lacks its closing brace, so
    // the error can name that one key.
    WriteRemoteConfig(folder.path(), R"({"hotel_1": "{\"hotelName\": \"Lyon\""})");
    Launch();
    ReachSplash();
    EXPECT_EQ(HotelName(), "Paris");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("remote document \"hotel_1\"")));
}

TEST_F(Boot, AFailingBackendLeavesTheBuiltInDocumentsEvenAfterAGoodRun) {
    WriteRemoteConfig(folder.path(), HotelInLyon());
    Launch();
    ReachSplash();

    WriteRemoteConfig(folder.path(), "{");
    Launch();
    EXPECT_LT(ReachSplash(), 0.1);
    ExpectToStayOnSplash();
    EXPECT_EQ(HotelName(), "Paris");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("remote_config.json"), "cant fetch remote config: HTTP status 500"));
}

TEST_F(Boot, ASilentBackendIsGivenFourSecondsAndItsLateAnswerServesLaterReaders) {
    const auto backend = std::make_shared<SilentHttpClient>();
    driver.options().adjustSetup = [backend](RuntimeSetup& setup) { setup.services.Provide<HttpClient>(backend); };
    Launch();
    EXPECT_NEAR(ReachSplash(), 4, 0.05);

    // By now the hotels have been read from the built-in documents, so the name stays Paris, while
    // a direct read of the remote value finds Lyon.
    backend->answer.Resolve({.status = 200, .body = HotelInLyon()});
    ExpectToStayOnSplash();
    EXPECT_EQ(HotelName(), "Paris");
    EXPECT_THAT(firebase().GetHotelData("hotel_1"), testing::Optional(HasSubstr("Lyon")));
}

TEST_F(Boot, ANewcomerWithoutANetworkStillBeginsTheTutorial) {
    driver.device().reachable = false;
    Launch();
    ReachSplash();
    EXPECT_THAT(TakeErrors(), ElementsAre("cant fetch remote config: the network is unreachable"));
    // What the start-up logged, such as the day's missions.
    TakeEvents(driver, "analytics", {"name"});
    driver.Tap("Play");
    driver.Until("Hotel_1_1");
    EXPECT_THAT(TakeEvents(driver, "analytics", {"name"}), ElementsAre("tutorial_begin"));
}

TEST_F(Boot, AFailedDependencyCheckFetchesNothing) {
    driver.options().adjustSetup = [](RuntimeSetup& setup) { setup.settings.Set("remoteConfigHost", "example.com"); };
    Launch();
    EXPECT_LT(ReachSplash(), 0.1);
    ExpectToStayOnSplash();
    EXPECT_FALSE(firebase().firebaseAuth != nullptr || firebase().hasCompleteInitFirebase);
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not resolve all Firebase dependencies: InvalidHost"));
}

}  // namespace
}  // namespace corvessa
