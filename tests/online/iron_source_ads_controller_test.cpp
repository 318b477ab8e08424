/*
 * Tests the glue between the game and the ad mediation service, with a fake service that records
 * each request while the test raises the callbacks by hand. The fixture restarts the game with the
 * fakes provided and then adds the glue below an object of the scene or of the ad manager. The
 * glue starts half a second of real time later: it passes on the consent, initialises the service
 * and registers its handlers, so tests that raise callbacks wait for HasStarted first. Later tests
 * follow impressions, the loading of interstitials, the actions of a video, pausing and the return
 * of the sound.
 */
#include "online/ads/iron_source_ads_controller.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/audio/audio_controller.h"
#include "engine/base/strings.h"
#include "engine/runtime/object.h"
#include "engine/services/native_preferences.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "online/ads/ads_controller.h"
#include "sdk/nuvex_core.h"
#include "support/outside_services.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Takes note of what the glue asks; the test raises the callbacks.
class FakeMediation final : public AdMediation {
public:
    // One list for all requests, so that a test can check their order across methods, such as
    // consent before init.
    std::vector<std::string> calls;
    // With no interstitial loaded by default, the glue has a reason to ask for one.
    bool videoAvailable = true, interstitialLoaded = false;

    void SetConsent(bool consent) override { calls.push_back(fmt::format("consent {}", consent)); }
    void Init(const std::string& appKey) override { calls.push_back("init " + appKey); }
    bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    void ShowRewardedVideo() override { calls.emplace_back("show video"); }
    bool IsInterstitialReady() const override { return interstitialLoaded; }
    void LoadInterstitial() override { calls.emplace_back("load interstitial"); }
    void ShowInterstitial() override { calls.emplace_back("show interstitial"); }
    void SetPaused(bool paused) override { calls.push_back(fmt::format("paused {}", paused)); }

    long Count(std::string_view call) const { return std::ranges::count(calls, call); }

    /// How many handlers are registered with each of its callbacks, in the order of the interface.
    std::vector<std::size_t> Registered() const {
        // Seventeen counts. The impression callback must stay last, because a test reaches it
        // through back().
        return {rewardedVideoOpened.Count(),      rewardedVideoClicked.Count(),
                rewardedVideoClosed.Count(),      rewardedVideoAvailabilityChanged.Count(),
                rewardedVideoRewarded.Count(),    rewardedVideoShowFailed.Count(),
                rewardedVideoLoadFailed.Count(),  rewardedVideoReady.Count(),
                rewardedVideoUnavailable.Count(), interstitialReady.Count(),
                interstitialLoadFailed.Count(),   interstitialShowSucceeded.Count(),
                interstitialShowFailed.Count(),   interstitialClicked.Count(),
                interstitialOpened.Count(),       interstitialClosed.Count(),
                impressionDataReady.Count()};
    }
};

class FakePreferences final : public NativePreferences {
public:
    std::optional<std::string> additionalConsent;

    std::optional<std::string> String(const std::string& key) const override {
        // Any other key reads as not stored, so a lookup under a wrong name shows up as a missing
        // consent string.
        return key == "IABTCF_AddtlConsent" ? additionalConsent : std::nullopt;
    }
};

/// The glue on a fake service, below an object of its own or of the ad manager.
class MediationGlue : public RuntimeTest {
protected:
    MediationGlue() {
        driver.options().adjustSetup = [this](RuntimeSetup& setup) {
            // The fixture keeps its own pointer to each fake and provides the same instance at
            // every setup, so a test can go on using them after a restart and after the glue is
            // gone.
            setup.services.Provide<AdMediation>(mediation);
            setup.services.Provide<NativePreferences>(preferences);
        };
        driver.Restart();
    }

    // The glue has been built but has not started when this returns: no handler is registered and
    // no request made, which leaves time to change its fields.
    IronSourceAdsController& AddGlue(Object& parent) {
        IronSourceAdsController* made = nullptr;
        BuildWhole([&] { made = &parent.AddChild("Mediation").Add<IronSourceAdsController>(); });
        return *made;
    }

    /// Past the half second of real time after which it starts.
    IronSourceAdsController& StartedGlue() {
        IronSourceAdsController& glue = AddGlue(scene());
        // EXPECT, since ASSERT cannot be used in a function that returns a value. The limit of 1 s
        // leaves room for the half-second delay.
        EXPECT_TRUE(driver.RunUntil([&] { return glue.HasStarted(); }, 1));
        return glue;
    }

    /// The backend SDK, logged in to the backend inside the game.
    void LogInToTheSdk() {
        NuvexCore* core = nullptr;
        BuildWhole([&] {
            core = &scene().AddChild("Nuvex").Add<NuvexCore>();
            core->appId = AppSettings().Text("appId");
            // Automatic login is off, so the Init below, with its explicit environment, is the
            // login that counts.
            core->autoLogin = false;
        });
        core->Init(NuvexEnvironment::Production);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(driver.RunUntil([core] { return core->IsLoggedIn(); }, 5));
    }

    std::shared_ptr<FakeMediation> mediation = std::make_shared<FakeMediation>();
    std::shared_ptr<FakePreferences> preferences = std::make_shared<FakePreferences>();
};

TEST_F(MediationGlue, ConsentIsGivenOffAndroidAndOnItUnlessTheStoredStringLeavesOutOurNetwork) {
    const struct {
        bool android;
        std::optional<std::string> stored;
        bool consent;
    } cases[] = {
        {false, "", true},      {true, std::nullopt, true},      {true, "", false}, {true, "2~1.35.41.101", false},
        {true, "1~2878", true}, {true, "2~7.2878.89~dv.", true},
    };
    for (const auto& [android, stored, consent] : cases) {
        driver.device().android = android;
        preferences->additionalConsent = stored;
        EXPECT_EQ(IronSourceAdsController::IsCMPConsent(), consent) << android << " " << stored.value_or("(none)");
    }
}

TEST_F(MediationGlue, StartsHalfASecondOfRealTimeLaterWithTheConsentAndTheKeyFromTheSettings) {
    driver.device().android = true;
    preferences->additionalConsent = "";
    // Game time stands still, so a delay counted in game time would never end and the glue would
    // not start.
    Time::SetScale(0);
    IronSourceAdsController& glue = AddGlue(scene());
    // A key set by hand before the start must lose to the one from the settings.
    glue.appKey = "ffffffff";
    // The two waits fall on either side of the half second: nothing at 0.45 s, both requests by
    // 0.55 s.
    driver.Wait(0.45);
    EXPECT_THAT(mediation->calls, IsEmpty());
    driver.Wait(0.1);
    EXPECT_THAT(mediation->calls, ElementsAre("consent false", "init c0a5e551"));
    EXPECT_EQ(glue.appKey, "c0a5e551");
}

TEST_F(MediationGlue, RegistersOneHandlerForEachCallbackAndThreeForImpressionsAndTakesThemAllBackWhenDestroyed) {
    const std::vector<std::size_t> none(17, 0);
    IronSourceAdsController& glue = AddGlue(scene());
    EXPECT_EQ(mediation->Registered(), none);
    ASSERT_TRUE(driver.RunUntil([&] { return glue.HasStarted(); }, 1));
    std::vector<std::size_t> each(17, 1);
    // One handler for each of the three receivers of an impression.
    each.back() = 3;
    EXPECT_EQ(mediation->Registered(), each);

    // The mediation lives on in the fixture, so a handler left behind would be called on a
    // destroyed glue.
    Destroy(glue.object());
    driver.Step();
    EXPECT_EQ(mediation->Registered(), none);
    // Nothing is left to be called.
    mediation->rewardedVideoClosed();
    mediation->rewardedVideoRewarded("default");
}

TEST_F(MediationGlue, AnImpressionWithoutRevenueReportsZeroToAllThreeReceiversInOrder) {
    LogInToTheSdk();
    StartedGlue();
    // Drops what the login and the start sent, so that the kinds collected below come from the
    // impressions alone.
    driver.TakeEvents();

    // A null impression must be ignored: the exact lists below have room for the second impression
    // only.
    mediation->impressionDataReady(nullptr);
    // Revenue is left unset and must arrive as 0.0 in the first two reports and as the text "0" in
    // the SDK's.
    const AdImpressionData impression{
        .adNetwork = "net", .adUnit = "unit", .instanceName = "inst", .placement = "spot"};
    mediation->impressionDataReady(&impression);

    std::vector<std::string> kinds;
    for (const Json& event : driver.TakeEvents()) {
        const std::string kind = event.at("kind");
        kinds.push_back(kind);
        if (kind == "analytics") {
            EXPECT_EQ(event.at("name"), "ad_impression");
            EXPECT_EQ(PrintJson(event.at("parameters")),
                      R"({"ad_platform":"ironSource","ad_source":"net","ad_unit_name":"unit","ad_format":"inst",)"
                      R"("currency":"USD","value":0.0})");
        } else if (kind == "ad_revenue") {
            EXPECT_EQ(event.at("source"), "ironsource_sdk");
            EXPECT_EQ(event.at("revenue"), 0.0);
            EXPECT_EQ(event.at("currency"), "USD");
            EXPECT_EQ(event.at("network"), "net");
            EXPECT_EQ(event.at("unit"), "unit");
            EXPECT_EQ(event.at("placement"), "spot");
        }
    }
    // The order counts: analytics first, then the attribution revenue. The third receiver writes
    // to the SDK's own file, read below.
    EXPECT_THAT(kinds, ElementsAre("analytics", "ad_revenue"));

    // The SDK's event leaves with the queue when the app goes to the background.
    const Path events = folder.path() / "local-backend/sdk_events.jsonl";
    driver.runtime().SetPaused(true);
    driver.Step();
    driver.runtime().SetPaused(false);
    ASSERT_TRUE(driver.RunUntil([&] { return std::filesystem::exists(events); }, 5));
    std::vector<std::string> impressions;
    const std::string stored = ReadRequiredFile(events);
    for (const std::string_view line : Split(stored, '\n')) {
        // A newline at the end of the file leaves an empty last piece, which is not JSON.
        if (line.empty()) continue;
        const Json event = *ParseJson(line);
        // The SDK stores other events in the same file.
        if (event.at("eventName") != "ad_impression_log") continue;
        const Json& parameters = event.at("parameters");
        impressions.push_back(fmt::format(
            "{} {} {} {}", parameters.at("adPlatform").get<std::string>(), parameters.at("adSource").get<std::string>(),
            parameters.at("adType").get<std::string>(), parameters.at("value").get<std::string>()));
    }
    // The third word is the ad unit, "unit", although the analytics event fills its "ad_format"
    // from the instance name, "inst".
    EXPECT_THAT(impressions, ElementsAre("Ironsource net unit 0"));
}

TEST_F(MediationGlue, AsksForAnInterstitialEvery30SecondsOfGameTimeWhileNoneIsReady) {
    StartedGlue();
    Time::SetScale(0);
    driver.Wait(60);
    EXPECT_EQ(mediation->Count("load interstitial"), 0) << "game time stands still";
    Time::SetScale(1);
    // 29 s bring no request, and 1.2 s more pass the 30 s mark and bring the first.
    driver.Wait(29);
    EXPECT_EQ(mediation->Count("load interstitial"), 0);
    driver.Wait(1.2);
    EXPECT_EQ(mediation->Count("load interstitial"), 1);

    mediation->interstitialLoaded = true;
    // Longer than one period, so at least one check falls within the wait and must find the loaded
    // interstitial.
    driver.Wait(31);
    EXPECT_EQ(mediation->Count("load interstitial"), 1) << "one is ready";
    mediation->interstitialLoaded = false;
    driver.Wait(31);
    EXPECT_EQ(mediation->Count("load interstitial"), 2);
}

TEST_F(MediationGlue, TheVideosActionsRunFromTheServicesCallbacksAndAFailedShowCallsNeither) {
    IronSourceAdsController& glue = StartedGlue();
    std::vector<std::string> ran;
    glue.ShowVideoAds([&] { ran.emplace_back("earned 1"); }, [&] { ran.emplace_back("closed 1"); });
    EXPECT_EQ(mediation->Count("show video"), 1);
    mediation->rewardedVideoRewarded("default");
    mediation->rewardedVideoClosed();
    EXPECT_THAT(ran, ElementsAre("earned 1", "closed 1"));

    ran.clear();
    Tracked listener;
    int failures = 0;
    IronSourceAdsController::OnVideoShowFailed.Add(listener, [&] { ++failures; });
    // Replaces both actions of the first show, so nothing from "earned 1" or "closed 1" may run
    // again.
    glue.ShowVideoAds([&] { ran.emplace_back("earned 2"); }, [&] { ran.emplace_back("closed 2"); });
    mediation->rewardedVideoShowFailed({509, "none"});
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_EQ(failures, 1);
    // The failure ran neither action but did not discard them either: a close that arrives
    // afterwards still runs the second show's closing action.
    mediation->rewardedVideoClosed();
    EXPECT_THAT(ran, ElementsAre("closed 2")) << "the later show's actions replaced the earlier";
}

TEST_F(MediationGlue, PassesThePauseOnAndLoadsNoRewardedVideoItself) {
    IronSourceAdsController& glue = StartedGlue();
    // Drops the consent and init requests made at the start, leaving only the pauses to compare.
    mediation->calls.clear();
    // No step runs between the two calls, so each change must be passed on at once and not
    // gathered into one.
    driver.runtime().SetPaused(true);
    driver.runtime().SetPaused(false);
    EXPECT_THAT(mediation->calls, ElementsAre("paused true", "paused false"));
    // Asking the glue to load a rewarded video is a programming error and throws; only
    // interstitials are loaded on request.
    EXPECT_THROW(glue.LoadRewardedVideo(), std::logic_error);
}

TEST_F(MediationGlue, TheAdManagerGetsTheSoundBackWhenTheMediationFailsToShowAVideo) {
    LogInToTheSdk();
    AdsController* ads = nullptr;
    IronSourceAdsController* glue = nullptr;
    // Both are made in one build, with the glue below the manager, which is to use it as a source
    // of videos.
    BuildWhole([&] {
        ads = &scene().AddChild("Ads").Add<AdsController>();
        glue = &AddGlue(*ads);
    });
    ASSERT_TRUE(driver.RunUntil([&] { return glue->HasStarted(); }, 1));
    int ran = 0;
    ads->ShowVideoReward([&] { ++ran; }, [&] { ++ran; });
    // The sound is already held before the backend has answered. The default of 1 in the next
    // check means that a missing key would fail it, so the 0 must really have been stored.
    EXPECT_TRUE(ads->IsHoldingSound());
    EXPECT_EQ(Prefs().GetInt(AudioController::SFX_KEY, 1), 0);
    // The backend answers which side serves, and the mediation is asked.
    ASSERT_TRUE(driver.RunUntil([&] { return mediation->Count("show video") == 1; }, 5));
    EXPECT_TRUE(ads->IsHoldingSound());

    mediation->rewardedVideoShowFailed({509, "none"});
    EXPECT_FALSE(ads->IsHoldingSound());
    EXPECT_EQ(Prefs().GetInt(AudioController::SFX_KEY), 1);
    EXPECT_EQ(Prefs().GetInt(AudioController::MUSIC_KEY), 1);
    // Both actions raise the same counter, so zero shows that neither the reward nor the close was
    // run, although the sound came back.
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace corvessa
