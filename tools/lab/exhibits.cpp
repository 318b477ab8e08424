#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "lab/bot.h"
#include "lab/gallery.h"
#include "online/ads/ads_controller.h"
#include "online/ads/iron_source_ads_controller.h"
#include "online/ads/velmora_ads_controller.h"
#include "sdk/ad_inhouse_controller.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

using Stage = std::function<void(Driver&)>;

/// The courtyard stands in for the lobby.
void EnterCourtyard(Driver& driver) {
    driver.Until("Splash");
    SceneController::Instance()->LoadScene(SceneName::MENU, false);
    driver.Until(SceneName::MENU);
    driver.Wait(1.5);
}

/// A level of the first hotel, after the bot has played it for some seconds.
Stage Level(int id, double seconds, bool start = true) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        const auto levels = LevelDataController::Instance();
        levels->currentLevel = levels->GetLevelData(1, id);
        SceneController::Instance()->LoadScene(id == 1 ? SceneName::FIRST_LEVEL : "Hotel_1", false);
        driver.Until("TargetState");
        driver.Wait(0.6);
        if (!start) return;
        driver.Tap("Start");
        Bot bot;
        for (double left = seconds; left > 0; left -= Driver::FRAME_SECONDS) {
            driver.Step();
            bot.Act(driver);
        }
    };
}

/// A level played to its end.
void LevelWon(Driver& driver) {
    Level(1, 0)(driver);
    PlayLevel(driver);
    driver.Wait(0.6);
}

/// The courtyard, some seconds after the last of a number of taps on one thing.
Stage AfterTapping(const std::string& name, double seconds, int taps = 1) {
    return [=](Driver& driver) {
        EnterCourtyard(driver);
        for (int tap = 1; tap <= taps; ++tap) {
            driver.Tap(name);
            driver.Wait(tap < taps ? 2.5 : seconds);
        }
    };
}

/// The currency bar of a player who is well into the game and has a free spin.
Stage BarWith(int coins, int unlimitedSeconds) {
    return [=](Driver& driver) {
        EnterCourtyard(driver);
        DataController& data = *DataController::Instance();
        data.SetCoin(coins);
        data.SetGem(65);
        data.SetUnlimitedHeartDuration(unlimitedSeconds);
        data.SetHeart(4);
        LevelDataController::Instance()->currentLevel = LevelDataController::Instance()->GetMaxLevelData();
        LobbyLink::Instance().countSpinInDay = [] { return 0; };
        CurrencyState::Instance()->SetNotiShop();
        driver.Wait(2);
    };
}

/// The courtyard once every source of adverts has its creatives, shown through one source alone.
Stage Advert(std::function<IAdsInterface*()> source, bool video, double seconds, bool load = false) {
    return [=](Driver& driver) {
        EnterCourtyard(driver);
        // The mediation loads its interstitials of itself only every half minute.
        if (load && source()) source()->LoadInterstitial();
        const auto ready = [&] {
            IAdsInterface* shown = source();
            return shown && (video ? shown->IsVideoRewardAdsReady() : shown->IsInterstitialAdsReady());
        };
        if (!driver.RunUntil(ready, 20)) throw DriverError("the source of the advert has nothing to show");
        if (video) {
            source()->ShowVideoAds({}, {});
        } else {
            source()->ShowInterstitial();
        }
        driver.Wait(seconds);
    };
}

IAdsInterface* InHouse() {
    return AdInhouseController::Instance().get();
}

IAdsInterface* CrossPromotion() {
    return VelmoraAdsController::Find().get();
}

IAdsInterface* Mediation() {
    const Ref<AdsController> ads = AdsController::Instance();
    Object* child = ads ? ads->object().Find("Mediation") : nullptr;
    return child ? child->Get<IronSourceAdsController>() : nullptr;
}

/// The courtyard of a player who has reached the level that shows the cross-promotion's icon.
void AdvertIcons(Driver& driver) {
    driver.Until("Splash");
    for (LevelState& saved : DataController::Instance()->gameData.levels) {
        if (saved.chapterId == 1 && saved.id <= 12) saved.level = 1;
    }
    driver.Wait(6);
    EnterCourtyard(driver);
    driver.Wait(11);
}

/// A new player, asked for consent on the title screen.
void Consent(Driver& driver) {
    driver.options().consentForm = true;
    driver.Restart();
    driver.Until("Splash");
    driver.Wait(1.5);
}

}  // namespace

std::vector<Exhibit> Exhibits() {
    return {
        {"boot", [](Driver& driver) { driver.Step(); }},
        {"loading", [](Driver& driver) { driver.Until("Mask"); }},
        {"splash", [](Driver& driver) { driver.Until("Splash"); }},
        {"courtyard", EnterCourtyard},
        {"information", AfterTapping("Info", 1)},
        {"toast", AfterTapping("Greet", 0.5)},
        {"confirm", AfterTapping("Ring", 1)},
        {"queued-popup", AfterTapping("Post", 1.5)},
        {"rate", AfterTapping("Review", 1)},
        {"controls", AfterTapping("Desk", 1)},
        {"flight-coins", AfterTapping("Fountain", 1.1)},
        {"flight-gems", AfterTapping("Fountain", 0.6, 2)},
        {"flight-heart", AfterTapping("Fountain", 0.75, 3)},
        {"flight-curve", AfterTapping("Fountain", 1.1, 4)},
        {"flight-unlimited", AfterTapping("Fountain", 0.6, 5)},
        {"bar-refilling", BarWith(2480, 0)},
        {"bar-unlimited", BarWith(2147483647, 7200)},
        {"hotel-1-goal", Level(1, 0, false)},
        {"hotel-1-start", Level(6, 12)},
        {"hotel-1-busy", Level(17, 40)},
        {"hotel-1-won", LevelWon},
        {"advert-inhouse-picture", Advert(InHouse, false, 1.5)},
        {"advert-inhouse-video", Advert(InHouse, true, 3)},
        {"advert-inhouse-video-end", Advert(InHouse, true, 11)},
        {"advert-promotion-picture", Advert(CrossPromotion, false, 1.5)},
        {"advert-promotion-video", Advert(CrossPromotion, true, 3)},
        {"advert-test-picture", Advert(Mediation, false, 1.5, true)},
        {"advert-test-video", Advert(Mediation, true, 2)},
        {"advert-icons", AdvertIcons},
        {"consent", Consent},
    };
}

}  // namespace corvessa
