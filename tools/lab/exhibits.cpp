#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/storage/preferences.h"
#include "flow/game_controller.h"
#include "lab/bot.h"
#include "lab/gallery.h"
#include "liveops/rewards/reward_panel.h"
#include "online/ads/ads_controller.h"
#include "sdk/ads_interface.h"
#include "sdk/nuvex_core.h"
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

/// A level played to its end, with the reward counted up.
void LevelWon(Driver& driver) {
    Level(1, 0)(driver);
    PlayLevel(driver);
    driver.Wait(4.5);
}

/// A level that `settle` brings to its end at once, a moment after its start.
Stage LevelEnded(int id, const std::function<void(GameController&)>& settle) {
    return [=](Driver& driver) {
        Level(id, 0)(driver);
        driver.Wait(0.5);
        settle(*GameController::Instance());
    };
}

/// Time is up with the goal met.
void GoalMet(GameController& game) {
    game.coinGain = 180;
    game.likeGain = 6;
    game.happyGain = 3;
    game.servedGain = 2;
    const std::array gains{&game.coinGain, &game.likeGain, &game.happyGain, &game.servedGain};
    int& objective = *gains.at(std::size_t(game.currentLevel->objectiveId));
    objective = std::max(objective, game.currentLevel->objective);
    game.startTimeStamp -= game.TotalTime();
}

/// Something is thrown away in a level that forbids it.
void ItemThrown(GameController& game) {
    game.coinGain = 35;
    ++game.throwCount;
}

/// An ad source of the lab's own, whose rewarded video is always there and is never watched.
class StandingVideo final : public Component, public IAdsInterface {
public:
    bool IsVideoRewardAdsReady() override { return true; }
    void LoadRewardedVideo() override {}
    void ShowVideoAds(Action /*onUserEarnedReward*/, Action onAdClosed) override {
        if (onAdClosed) onAdClosed();
    }
    bool IsInterstitialAdsReady() override { return false; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
};

/// A level won in the VIP uniform, with its two conditions kept and a video on offer, while the bonus is counted.
void WonWithOffer(Driver& driver) {
    driver.Until("Splash");
    if (!driver.RunUntil([] { return NuvexCore::Instance()->IsLoggedIn(); }, 10)) throw DriverError("no login");
    AdsController& ads = *AdsController::Instance();
    BuildWhole([&ads] { ads.object().AddChild("StandingVideo").Add<StandingVideo>(); });
    ads.StartUp();
    Prefs().SetInt("SkinSelect", 2);
    LevelEnded(24, GoalMet)(driver);
    driver.Until("Double");
    driver.Wait(1.8);
}

/// A reward panel with six things in it, without the box.
void RewardRows(Driver& driver) {
    EnterCourtyard(driver);
    const Pack pack{.id = "gallery",
                    .gem = 30,
                    .coin = 1500,
                    .unlimitedHeartTime = 3600,
                    .skin2 = true,
                    .items = {1000000, 4000000},
                    .amounts = {2, 1}};
    RewardPanel::Spawn(RewardPanelTemplate, pack, false, {}, true, false, "default", 2);
    driver.Wait(1);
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
        {"hotel-1-won-offer", WonWithOffer},
        {"hotel-1-won-breakdown",
         [](Driver& driver) {
             LevelEnded(6, GoalMet)(driver);
             driver.Until("Info");
             driver.Wait(4.5);
             driver.Tap("Info");
             driver.Wait(0.3);
         }},
        {"hotel-1-stopped",
         [](Driver& driver) {
             LevelEnded(11, ItemThrown)(driver);
             driver.Until("ViolateState");
             driver.Wait(0.8);
         }},
        {"hotel-1-lost",
         [](Driver& driver) {
             LevelEnded(11, ItemThrown)(driver);
             driver.Until("SecondChanceState");
             driver.Wait(0.5);
             driver.Tap("Close");
             driver.Until("LoseState");
             driver.Wait(2);
         }},
        {"reward-box", AfterTapping("Gift", 1.6)},
        {"reward-gift", AfterTapping("Gift", 4.2)},
        {"reward-rows", RewardRows},
    };
}

}  // namespace corvessa
