#pragma once

#include "flow/level/level_views.h"
#include "flow/level/play_state.h"
#include "flow/level/second_chance_state.h"
#include "flow/level_screens.h"
#include "online/ads/ads_controller.h"
#include "sdk/ads_interface.h"
#include "sdk/nuvex_core.h"
#include "simulation/hotel_test.h"
#include "support/outside_services.h"
#include "widgets/kit.h"

namespace corvessa {

/// An outside ad source that is always ready and pays out at once.
class ReadyVideos final : public Component, public IAdsInterface {
public:
    bool IsVideoRewardAdsReady() override { return true; }
    void LoadRewardedVideo() override {}
    void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override {
        if (onUserEarnedReward) onUserEarnedReward();
        if (onAdClosed) onAdClosed();
    }
    bool IsInterstitialAdsReady() override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
};

/// The small hotel with the level's overlay machine (an idle state, a plain violate state and the two offers of a
/// second chance), the shop's machine without a shop, and the play screen that starts the level.
class LevelTest : public HotelTest {
protected:
    /// Only the test's own source shows adverts.
    LevelTest() {
        extendBoot = [](Object& boot) {
            for (const char* source : {"Ads/CrossPromotion", "Ads/Mediation", "Ads/AdInhouse"})
                Destroy(boot.Need(source));
        };
    }

    Ref<StateMachine> overlay;
    Ref<PlayState> play;

    void BuildLevel() {
        Build([this](Object& root) {
            Object& states = root.AddChild("OverlayStates");
            kit::Group(states, "Idle");
            kit::Group(states, "ViolateState");
            BuildSecondChance(states);
            overlay = states.Add<StateMachine>();
            game->subStateMachine = overlay;
            StateMachine& shop = BuildShopOverlay(root);
            for (SecondChanceState* offer : states.GetAllInChildren<SecondChanceState>())
                offer->sub2StateMachine = shop;
            Object& main = root.AddChild("MainStates");
            kit::Group(main, "TargetState");
            play = main.AddChild("PlayState").Add<PlayState>();
            main.Add<StateMachine>();
        });
    }

    /// The play screen is entered, which starts the level.
    void Begin() {
        play->object().parent()->Need<StateMachine>().ChangeState("PlayState");
        driver.Step(3);
    }

    /// Ends the play phase: the time is up, or a condition that the level lists is broken.
    void Fail(bool limit, bool condition) {
        if (limit) game->startTimeStamp = Time::Now() - game->TotalTime() - 1;
        if (condition) {
            level.conditions = {0};
            game->guestOut = 1;
        }
    }

    void RunToOffer() {
        RunUntil([this] { return game->waitForSecondChance; });
    }

    SecondChanceState& Offer(std::string_view name = "SecondChanceState") const {
        return overlay->object().Need(name).Need<SecondChanceState>();
    }

    static void HadFreeContinue() { record().tutorialsData.push_back(SecondChanceState::FREE_CONTINUE_TUTORIAL); }

    /// Rewarded videos are ready, and the backend that picks their source has been reached.
    void VideosReady() {
        ASSERT_TRUE(driver.RunUntil([] { return NuvexCore::Instance()->IsLoggedIn(); }, 5));
        AdsController& ads = *AdsController::Instance();
        BuildWhole([&ads] { ads.object().AddChild("Ready").Add<ReadyVideos>(); });
        ads.StartUp();
    }
};

}  // namespace corvessa
