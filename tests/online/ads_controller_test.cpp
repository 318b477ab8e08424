#include "online/ads/ads_controller.h"

#include <filesystem>

#include "core/audio/audio_controller.h"
#include "core/utils.h"
#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/preferences.h"
#include "online/adjust_controller.h"
#include "sdk/ads_interface.h"
#include "sdk/nuvex_core.h"
#include "support/game_test.h"
#include "support/outside_services.h"

namespace corvessa {
namespace {

using testing::ElementsAre;

/// An outside source that is always ready and shows at once.
class ReadySource final : public Component, public IAdsInterface {
public:
    int interstitials = 0;
    bool IsVideoRewardAdsReady() override { return true; }
    void LoadRewardedVideo() override {}
    void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override {
        if (onUserEarnedReward) onUserEarnedReward();
        if (onAdClosed) onAdClosed();
    }
    bool IsInterstitialAdsReady() override { return true; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override { ++interstitials; }
};

class AdsPacing : public GameTest {
protected:
    static AdsController& ads() { return *AdsController::Instance(); }
    void Advance(double seconds) {
        driver.clock().Advance(seconds);
        driver.Step();
    }
    static std::string Stored() {
        return nrbf::ReadString(*Runtime::Current().dataFolder().Read(AdsController::FILE_NAME));
    }
};

TEST_F(AdsPacing, APlacementHasAQuotaACooldownAndADailyReset) {
    ads().adsSettings = {{"heart", 2, 300}, {"never", 0, 0}};
    ads().ResetData();
    EXPECT_TRUE(ads().CanShowAds("heart"));
    EXPECT_FALSE(ads().CanShowAds("never"));

    ads().OnWatchAdsCompleted("heart");
    EXPECT_FALSE(ads().CanShowAds("heart"));
    EXPECT_EQ(ads().GetAdsCooldown("heart"), 5);
    EXPECT_EQ(ads().GetAdsCooldownSecond("heart"), 300);
    Advance(241);
    EXPECT_EQ(ads().GetAdsCooldown("heart"), 1) << "59 s left";
    Advance(60);
    EXPECT_TRUE(ads().CanShowAds("heart"));
    EXPECT_EQ(ads().GetAdsCooldown("heart"), 1) << "the cooldown is over";
    ads().OnWatchAdsCompleted("heart");
    Advance(3600);
    EXPECT_FALSE(ads().CanShowAds("heart")) << "the quota is used up";

    // Counts and stamps outlive the run.
    Restart();
    ads().adsSettings = {{"heart", 2, 300}, {"never", 0, 0}};
    EXPECT_FALSE(ads().CanShowAds("heart"));
    EXPECT_EQ(ads().adsDataCollection.GetAdsDataByName("heart").adsCount, 2);
    Advance(64800 - 3600 - 60);
    EXPECT_FALSE(ads().CanShowAds("heart")) << "18 hours have not yet passed";
    Advance(120);
    EXPECT_TRUE(ads().CanShowAds("heart"));

    // Unknown placements go by "default", or by quota 1 and 1800 s when there is none; they are never counted.
    ads().adsSettings.push_back({"default", 0, 0});
    EXPECT_FALSE(ads().CanShowAds("unknown"));
    ads().adsSettings.pop_back();
    EXPECT_TRUE(ads().CanShowAds("unknown"));
    ads().OnWatchAdsCompleted("unknown");
    EXPECT_TRUE(ads().CanShowAds("unknown"));
}

TEST_F(AdsPacing, StoredRecordsMeetTheClasssPlacements) {
    const std::vector<AdsSetting> three = {{"a", 1, 1}, {"b", 1, 1}, {"c", 1, 1}};
    const struct {
        std::vector<AdsData> stored;
        std::vector<std::string> names;
        std::vector<int> counts;
    } cases[] = {
        // As many records as settings, but other names: kept as they are.
        {{{"x", 4, 0}, {"y", 5, 0}, {"y", 6, 0}}, {"x", "y", "y"}, {4, 5, 6}},
        // Fewer: rebuilt in the settings' order, keeping the counts of names already there (the last of two), and
        // dropping names that are not in the settings.
        {{{"b", 3, 0}, {"b", 7, 0}}, {"a", "b", "c"}, {0, 7, 0}},
        {{{"z", 3, 0}}, {"a", "b", "c"}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        AdsDataCollection collection;
        collection.adsCollection = c.stored;
        collection.UpdateAdsCollection(three);
        std::vector<std::string> names;
        std::vector<int> counts;
        for (const AdsData& record : collection.adsCollection) {
            names.push_back(record.adsName);
            counts.push_back(record.adsCount);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(AdsPacing, TheFileKeepsItsFormAndAnUnreadableOneStartsAfresh) {
    ads().OnWatchAdsCompleted("heart");
    const std::string stored = Stored();
    EXPECT_THAT(stored,
                testing::StartsWith(R"({"adsCollection":[{"adsName":"freeGem","adsCount":0,"adsTimeStamp":0.0})"));
    EXPECT_THAT(stored, testing::HasSubstr(R"({"adsName":"heart","adsCount":1,"adsTimeStamp":)"));

    Runtime::Current().dataFolder().Replace(AdsController::FILE_NAME, "garbage");
    Restart();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(ads().adsDataCollection.GetAdsDataByName("heart").adsCount, 0);
    EXPECT_NO_THROW(Stored());
}

TEST_F(AdsPacing, AFullDiskCostsNeitherAWatchedVideoNorTheClasssPlacements) {
    // The view is counted and reported though its file cannot be written, so the caller goes on to the reward.
    files.FailAfter(0);
    EXPECT_NO_THROW(ads().OnWatchAdsCompleted("heart"));
    files.Disarm();
    EXPECT_EQ(ads().adsDataCollection.GetAdsDataByName("heart").adsCount, 1);
    EXPECT_THAT(TakeEvents(driver, "analytics", {"name"}), testing::Contains("track_ads_reward"));
    ads().OnWatchAdsCompleted("heart");
    EXPECT_THAT(Stored(), testing::HasSubstr(R"({"adsName":"heart","adsCount":2,)"));

    // Whichever operation on the way to a fresh file fails, the player class's placements are in force.
    for (int step = 0; step < 8; ++step) {
        std::filesystem::remove(folder.path() / AdsController::FILE_NAME);
        ads().adsSettings = {AdsSetting{}};
        files.FailAfter(step);
        EXPECT_NO_THROW(ads().LoadAdsData()) << step;
        files.Disarm();
        EXPECT_EQ(ads().GetAdsSettingByName("freeGem").adsQuota, 20) << step;
        EXPECT_EQ(ads().GetAdsSettingByName("heart").adsQuota, 3) << step;
    }
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("The ad counters were not saved")));
}

TEST_F(AdsPacing, SoundComesBackHoweverTheVideoEnds) {
    ASSERT_TRUE(driver.RunUntil([] { return NuvexCore::Instance()->IsLoggedIn(); }, 5));
    driver.Wait(1);
    AudioController& audio = *AudioController::Instance();
    audio.SetMusic(true);
    audio.SetSFX(false);
    const auto switches = [&] { return std::pair{audio.SFX(), audio.Music()}; };

    // Only the test advert may show.
    Destroy(ads().object().Need("CrossPromotion"));
    ads().adInhouseController = {};
    driver.Step();
    ads().StartUp();

    // The test advert is skipped: no reward, and the switches are as they were.
    bool earned = false;
    ads().ShowVideoReward([&] { earned = true; });
    ASSERT_TRUE(driver.RunUntil([&] { return driver.IsShown("Skip"); }, 5));
    EXPECT_EQ(switches(), std::pair(false, false));
    driver.Tap("Skip");
    driver.Wait(0.5);
    EXPECT_FALSE(earned);
    EXPECT_EQ(switches(), std::pair(false, true));

    // No source at all can show one.
    Destroy(ads().object().Need("Mediation"));
    driver.Step();
    ads().StartUp();
    ads().ShowVideoReward([&] { earned = true; });
    driver.Wait(0.5);
    EXPECT_FALSE(earned);
    EXPECT_EQ(switches(), std::pair(false, true));
    EXPECT_FALSE(ads().IsHoldingSound());

    // A quit during a video gives them back, and so does the next start after a run that was killed.
    ads().ShowVideoReward({});
    ads().OnAppQuit();
    EXPECT_EQ(switches(), std::pair(false, true));
    Prefs().SetInt("ads_held_sound", 1 + 2);
    audio.SetMusic(false);
    Prefs().Save();
    Restart();
    EXPECT_TRUE(AudioController::Instance()->Music());
    EXPECT_FALSE(Prefs().HasKey("ads_held_sound"));
}

TEST_F(AdsPacing, AWatchedVideoIsCountedAndGivesTheSoundBack) {
    ASSERT_TRUE(driver.RunUntil([] { return NuvexCore::Instance()->IsLoggedIn(); }, 5));
    BuildWhole([] { ads().object().AddChild("Ready").Add<ReadySource>().object().SetSiblingIndex(0); });
    ads().adInhouseController = {};
    ads().StartUp();
    AudioController& audio = *AudioController::Instance();
    audio.SetMusic(true);
    audio.SetSFX(true);
    bool closed = false, mutedWhileShown = false;
    ads().ShowVideoReward(
        [&] {
            mutedWhileShown = !audio.Music() && !audio.SFX();
            ads().OnWatchAdsCompleted("heart");
        },
        [&] { closed = true; });
    ASSERT_TRUE(driver.RunUntil([&] { return closed; }, 5));
    EXPECT_TRUE(mutedWhileShown);
    EXPECT_TRUE(audio.Music() && audio.SFX());
    EXPECT_EQ(ads().adsDataCollection.GetAdsDataByName("heart").adsCount, 1);
    EXPECT_THAT(TakeEvents(driver, "analytics", {"name"}), testing::Contains("track_ads_reward"));
}

TEST_F(AdsPacing, InterstitialsWaitForTheirMomentAndTheirPlayers) {
    ASSERT_TRUE(driver.RunUntil([] { return NuvexCore::Instance()->IsLoggedIn(); }, 5));
    BuildWhole([&] { ads().object().AddChild("Ready").Add<ReadySource>().object().SetSiblingIndex(0); });
    ads().StartUp();
    ads().adsFullCondition = AdsFullCondition{};
    // Each interstitial that passes the gate is counted at once; the show itself follows the backend's answer.
    const auto shows = [&](int trigger, int times) {
        const int before = AdjustController::CountAdsFull();
        for (int i = 0; i < times; ++i) {
            ads().ShowInterstitial(trigger);
            driver.Step();
        }
        return AdjustController::CountAdsFull() - before;
    };

    EXPECT_EQ(shows(AdsController::Win, 10), 0) << "not before level 13 of the first hotel";
    PassLevels(1, 12);
    // The fourth win, the sixth loss, the second quit; a trigger out of range goes straight to the test.
    EXPECT_EQ(shows(AdsController::Win, 3), 0);
    EXPECT_EQ(shows(AdsController::Win, 1), 1);
    EXPECT_EQ(shows(AdsController::Fail, 5), 0);
    EXPECT_EQ(shows(AdsController::Fail, 1), 1);
    EXPECT_EQ(shows(AdsController::GiveUp, 2), 1);
    EXPECT_EQ(shows(7, 1), 1);

    // A cooldown holds the counter at its threshold, so the next trigger tries again.
    ads().adsFullCondition.adsCooldown = 60;
    EXPECT_EQ(shows(AdsController::GiveUp, 2), 0);
    EXPECT_EQ(ads().adsFullConditionGiveUpCount, 1);
    driver.Wait(61);
    EXPECT_EQ(shows(AdsController::GiveUp, 1), 1);

    // A rewarded video restarts the cooldown.
    ads().ShowVideoReward({});
    driver.Wait(30);
    EXPECT_EQ(shows(7, 1), 0);
    driver.Wait(31);
    EXPECT_EQ(shows(7, 1), 1);

    // A player who has spent anything never sees one.
    Prefs().SetFloat("total_spended", 0.99f);
    driver.Wait(61);
    EXPECT_EQ(shows(7, 1), 0);
}

}  // namespace
}  // namespace corvessa
