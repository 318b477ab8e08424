/*
 * Shows test adverts through IronSourceAdsController and follows them on two sides: heard collects
 * the events of the mediation, while ran collects the callbacks that the game passed to the glue.
 * The fixture builds the glue, waits until it has started and only then listens. Each test shows a
 * card, ends it, and compares the order of what arrived.
 */
#include "platform/mediation_stand_in.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/object.h"
#include "online/ads/iron_source_ads_controller.h"
#include "support/outside_services.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The game's own test adverts through the glue, with the game stopped: they count in real time.
class TestAdverts : public RuntimeTest {
protected:
    TestAdverts() {
        // Game time stops before anything is built, so a countdown that ran on it would never end
        // and Close would not appear.
        Time::SetScale(0);
        BuildWhole([this] { glue = &scene().AddChild("Mediation").Add<IronSourceAdsController>(); });
        EXPECT_TRUE(driver.RunUntil([this] { return glue->HasStarted(); }, 1));
        Hear(mediation().rewardedVideoOpened, "video opened");
        Hear(mediation().rewardedVideoRewarded, "rewarded");
        Hear(mediation().rewardedVideoClosed, "video closed");
        Hear(mediation().interstitialOpened, "interstitial opened");
        Hear(mediation().interstitialClosed, "interstitial closed");
        Listen(mediation().impressionDataReady,
               [this](const AdImpressionData* impression) { heard.push_back("impression " + impression->adUnit); });
    }
    ~TestAdverts() override {
        // The callbacks capture this fixture, whose members go before the base class with its
        // runtime; left in place, they could be called on a destroyed object.
        for (auto& remove : removers_) remove();
    }

    // The cast to a reference throws std::bad_cast if the service is of another class, so a wrong
    // setup shows at once.
    static MediationStandIn& mediation() { return dynamic_cast<MediationStandIn&>(Service<AdMediation>()); }

    // The type_identity_t keeps the callback out of deduction: Args come from the callbacks alone,
    // and a plain lambda can be passed and converted.
    template <class... Args>
    void Listen(ServiceCallbacks<Args...>& callbacks, std::type_identity_t<std::function<void(Args...)>> callback) {
        const auto id = callbacks.Add(std::move(callback));
        // The lists of callbacks differ in type, so what is needed to remove each one is wrapped
        // in a function that a single vector can hold.
        removers_.push_back([&callbacks, id] { callbacks.Remove(id); });
    }
    template <class... Args>
    void Hear(ServiceCallbacks<Args...>& callbacks, std::string what) {
        // The arguments of the event are taken by a pack and dropped, so one recorder fits events
        // of different signatures.
        Listen(callbacks, std::function<void(Args...)>([this, what](const Args&...) { heard.push_back(what); }));
    }

    IronSourceAdsController* glue = nullptr;
    std::vector<std::string> heard;

private:
    std::vector<std::function<void()>> removers_;
};

TEST_F(TestAdverts, AVideoEarnsItsRewardOnlyWhenWatchedToTheEnd) {
    const struct {
        const char* name;
        std::function<void(Driver&)> end;
        bool rewarded;
    } cases[] = {
        {"closed after the countdown",
         [](Driver& driver) {
             // Close must be missing after 4.9 s and be there after 4.9 + 0.15 = 5.05 s, by which
             // time Skip has gone.
             driver.Wait(4.9);
             EXPECT_FALSE(driver.IsShown("Close"));
             driver.Wait(0.15);
             EXPECT_FALSE(driver.IsShown("Skip"));
             driver.Tap("Close");
         },
         true},
        {"skipped",
         [](Driver& driver) {
             driver.Wait(2);
             driver.Tap("Skip");
         },
         false},
        {"taken down with its scene",
         [](Driver& driver) {
             driver.Wait(1);
             // Nobody closes this card, yet the game must still hear that it is over, or it would
             // wait for its closed callback for ever.
             Destroy(*FindObject("TestAd"));
             driver.Step();
         },
         false},
    };
    for (const auto& [name, end, rewarded] : cases) {
        SCOPED_TRACE(name);
        // Both records carry over from the case before and have to be emptied for the exact
        // comparisons below.
        heard.clear();
        driver.TakeEvents();
        std::vector<std::string> ran;
        ASSERT_TRUE(glue->IsVideoRewardAdsReady());
        glue->ShowVideoAds([&] { ran.emplace_back("earned"); }, [&] { ran.emplace_back("closed"); });
        driver.Step();
        ASSERT_TRUE(driver.IsShown("TestAd"));
        EXPECT_FALSE(glue->IsVideoRewardAdsReady()) << "one card at a time";
        EXPECT_EQ(driver.TextOf("Title"), "Test ad");
        EXPECT_THAT(driver.TextOf("Impression"), HasSubstr("corvessa_test · rewarded_video · test_card · default"));
        end(driver);

        EXPECT_FALSE(driver.IsShown("TestAd"));
        if (rewarded) {
            // The impression comes with the opening, whether or not the video is watched through;
            // the reward comes before the close, so the game knows of it by the time the advert is
            // over.
            EXPECT_THAT(heard, ElementsAre("video opened", "impression rewarded_video", "rewarded", "video closed"));
            EXPECT_THAT(ran, ElementsAre("earned", "closed"));
        } else {
            EXPECT_THAT(heard, ElementsAre("video opened", "impression rewarded_video", "video closed"));
            EXPECT_THAT(ran, ElementsAre("closed"));
        }
        EXPECT_THAT(TakeEvents(driver, "analytics", {"name", "parameters"}),
                    ElementsAre(HasSubstr(R"(ad_impression {"ad_platform":"ironSource","ad_source":"corvessa_test")")));
        // The next video is ready without a load by the test, unlike an interstitial.
        EXPECT_TRUE(glue->IsVideoRewardAdsReady());
    }
}

TEST_F(TestAdverts, AnInterstitialIsReadyAfterALoadAndIsUsedUpByItsShow) {
    EXPECT_FALSE(glue->IsInterstitialAdsReady());
    glue->LoadInterstitial();
    driver.Step();
    ASSERT_TRUE(glue->IsInterstitialAdsReady());
    glue->ShowInterstitial();
    driver.Step();
    EXPECT_EQ(driver.TextOf("Kind"), "Interstitial");
    EXPECT_FALSE(driver.IsShown("Skip"));
    // There is no Skip to tap, and Close is already there after 3.05 s, sooner than on a video.
    driver.Wait(3.05);
    driver.Tap("Close");
    EXPECT_THAT(heard, ElementsAre("interstitial opened", "impression interstitial", "interstitial closed"));
    // Closing the card does not bring the next interstitial with it.
    EXPECT_FALSE(glue->IsInterstitialAdsReady());
}

}  // namespace
}  // namespace corvessa
