/*
 * Starts the whole game, goes from the title screen straight to the lobby and plays one rewarded
 * video there, from the request to the reward. The video is asked for only once an advert is ready
 * and the placement may be shown, and the reward callback itself reports the completed watch,
 * after which the placement is no longer offered.
 */
#include "core/audio/audio_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/ui/video_player.h"
#include "online/ads/ads_controller.h"
#include "scenes/game.h"
#include "sdk/ad_inhouse_controller.h"
#include "sdk/nuvex_ad_views.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// The whole game with no settings at all: its own backend serves the adverts.
class Advert : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
    }
};

TEST_F(Advert, ARewardedVideoIsWatchedToTheEndAndRewarded) {
    AdsController& ads = *AdsController::Instance();
    ASSERT_TRUE(driver.RunUntil([&] { return ads.IsRewardVideoAdsReady() && ads.CanShowAds("heart"); }, 20));
    AudioController& audio = *AudioController::Instance();
    ASSERT_TRUE(audio.Music() && audio.SFX());

    // A count instead of a flag, so that a reward paid twice fails the check as well.
    int rewards = 0;
    ads.ShowVideoReward([&] {
        ++rewards;
        ads.OnWatchAdsCompleted("heart");
    });
    ASSERT_TRUE(
        driver.RunUntil([] { return !Scenes::Instance().Active().GetAllInChildren<NuvexVideoAds>().empty(); }, 5));
    NuvexVideoAds& video = *Scenes::Instance().Active().GetAllInChildren<NuvexVideoAds>()[0];
    EXPECT_FALSE(audio.Music() || audio.SFX()) << "the video plays in silence";
    driver.Wait(2);
    EXPECT_GT(video.videoPlayer->FramesShown(), 24) << "real frames are decoded";
    EXPECT_FALSE(driver.IsShown("Frame/Close")) << "not before the countdown has run";
    // With the 2 seconds above, the countdown has about 11 seconds to end.
    driver.Wait(9);
    driver.Tap("Frame/Close");
    driver.Wait(0.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(audio.Music() && audio.SFX());
    EXPECT_FALSE(ads.CanShowAds("heart")) << "the placement's cooldown runs";
}

}  // namespace
}  // namespace corvessa
