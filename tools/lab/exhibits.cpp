#include <glm/geometric.hpp>

#include "core/config/gift_box_data.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/config/player_classify_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/tutorial/event_manager.h"
#include "core/utils.h"
#include "engine/graphics/camera.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "flow/game_controller.h"
#include "flow/level/boost_controls.h"
#include "flow/level/energy_buff_controller.h"
#include "flow/level/second_chance_state.h"
#include "flow/tutorial/tutorial_data.h"
#include "flow/tutorial/tutorial_steps.h"
#include "flow/tutorial/tutorial_target.h"
#include "lab/bot.h"
#include "lab/gallery.h"
#include "liveops/daily_reward/daily_reward_controller.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/reputation_event.h"
#include "liveops/events/reputation_panels.h"
#include "liveops/free_gems/free_gem_ad_panel.h"
#include "liveops/gifts/gift_code_panel.h"
#include "liveops/gifts/gift_views.h"
#include "liveops/gifts/panel_full_gift_box.h"
#include "liveops/market/market.h"
#include "liveops/missions/mission_controller.h"
#include "liveops/offers/pack_controller.h"
#include "liveops/offers/timed_offers.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "liveops/piggy/piggy_bank_screens.h"
#include "liveops/rewards/gift_code_reward.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/rewards/reward_panel.h"
#include "liveops/vip/vip_member_data.h"
#include "liveops/wheel/lucky_wheel.h"
#include "liveops/wheel/spin_data_controller.h"
#include "online/account/account_transaction_controller.h"
#include "online/ads/ads_controller.h"
#include "online/ads/iron_source_ads_controller.h"
#include "online/ads/velmora_ads_controller.h"
#include "online/nuvex_controller.h"
#include "screens/lobby/lobby_state.h"
#include "screens/lock/lock_feature_panel.h"
#include "screens/map/map_tutorial.h"
#include "screens/upgrades/no_coin_panel.h"
#include "screens/upgrades/unlock_feature_panel.h"
#include "screens/upgrades/upgrade_complete_panel.h"
#include "screens/upgrades/upgrade_complete_view.h"
#include "screens/upgrades/upgrade_element.h"
#include "screens/upgrades/upgrade_panel_state.h"
#include "screens/worlds/world_view.h"
#include "sdk/ad_inhouse_controller.h"
#include "sdk/ads_interface.h"
#include "sdk/nuvex_core.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/items/hotel_items.h"
#include "simulation/stations/souvenir_stall.h"
#include "simulation/stations/taxi_machine.h"
#include "widgets/currency/currency_state.h"
#include "widgets/kit.h"
#include "widgets/panels/confirm_panel.h"
#include "widgets/panels/message_popup.h"
#include "widgets/panels/rate_panel.h"
#include "widgets/panels/simple_panel.h"
#include "widgets/popup_queue/queue_popup.h"

namespace corvessa {
namespace {

using Stage = std::function<void(Driver&)>;

/// The lobby, once it has settled, with today's daily reward due unless `dailyRewardDue` is false.
void EnterLobbyOnDay(Driver& driver, bool dailyRewardDue) {
    driver.Until("Splash");
    // The gift boxes of the levels passed were opened on the way.
    const auto& hotels = GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel;
    for (std::size_t hotel = 0; hotel < hotels.size(); ++hotel) {
        const int chapter = int(hotel) + 1;
        const int done = LevelDataController::Instance()->GetLatestLevelDoneByHotel(chapter);
        for (const GiftBoxModel& box : hotels[hotel].arrGiftBoxModel) {
            if (box.levelBonus <= done) GiftBoxData::Instance()->SetHaveClaim(chapter, box.levelBonus);
        }
    }
    if (!dailyRewardDue) Prefs().SetInt(DailyRewardController::LAST_REWARD_DAY, Time::Local().DayOfYear());
    SceneController::Instance()->LoadScene(SceneName::MENU, false);
    driver.Until(SceneName::MENU);
    driver.Wait(1.5);
}

/// The lobby with today's daily reward taken and today's missions shown: past the tenth and the twenty-second level
/// their popups would cover every exhibit.
void EnterLobby(Driver& driver) {
    Prefs().SetInt("LastLogIn", Time::Local().DayOfYear());
    EnterLobbyOnDay(driver, false);
}

/// A level of a hotel, after the bot has played it for some seconds.
Stage HotelLevel(int hotel, int id, double seconds, bool start = true) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        const auto levels = LevelDataController::Instance();
        const LevelData* level = levels->GetLevelData(hotel, id);
        const HotelData* data = HotelDataController::Instance()->GetHotelDataById(hotel);
        if (!level || !data) throw DriverError(fmt::format("there is no level {} of hotel {}", id, hotel));
        levels->currentLevel = level;
        SceneController::Instance()->LoadScene(data->sceneName + level->suffix, false);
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

/// The taxi stand of Los Angeles as a taxi comes for a guest whom the bot has served there.
void TaxiComing(Driver& driver) {
    driver.Until("Splash");
    // With full hands told of already, nothing stops play when the taxi comes.
    DataController::Instance()->gameData.tutorialsData.push_back(110);
    EventManager::Instance()->ResetData();
    HotelLevel(2, 14, 0)(driver);
    Bot bot;
    const bool coming = driver.RunUntil(
        [&] {
            bot.Act(driver);
            return FindOfType<Taxi>() != nullptr;
        },
        240);
    if (!coming) throw DriverError("no taxi came");
    // Until it stops for the guest.
    const bool stopped = driver.RunUntil([] {
        const Taxi* taxi = FindOfType<Taxi>();
        return taxi && taxi->target &&
               glm::distance(taxi->object().WorldPosition(), taxi->target->WorldPosition()) < 0.2f;
    });
    if (!stopped) throw DriverError("the taxi did not stop");
    driver.Wait(0.3);
}

/// Giza's souvenir stall stocked, with a guest in its line, once the bot has brought it a charm.
void StallStocked(Driver& driver) {
    driver.Until("Splash");
    auto& seen = DataController::Instance()->gameData.tutorialsData;
    seen.insert(seen.end(), {110, 150, 151, 152});
    EventManager::Instance()->ResetData();
    HotelLevel(5, 10, 0)(driver);
    Bot bot;
    const bool stocked = driver.RunUntil(
        [&] {
            bot.Act(driver);
            const SouvenirStall* stall = FindOfType<SouvenirStall>();
            return stall && stall->itemLeft > 0 && !stall->queueCustomers.empty();
        },
        240);
    if (!stocked) throw DriverError("the stall was never stocked with a guest at it");
    driver.Wait(0.3);
}

/// A level of the first hotel, after the bot has played it for some seconds.
Stage Level(int id, double seconds, bool start = true) {
    return HotelLevel(1, id, seconds, start);
}

/// The tap area of the tutorial's step once it asks for a tap, other than `last`.
TutorialTapArea* WaitForTutorialTap(Driver& driver, const TutorialTapArea* last = nullptr) {
    TutorialTapArea* found = nullptr;
    const bool asked = driver.RunUntil([&] {
        auto* tutorial = FindOfType<TutorialRoot>();
        Object* step = tutorial ? tutorial->CurrentStep() : nullptr;
        found = step ? step->GetInChildren<TutorialTapArea>() : nullptr;
        return found && found != last && found->running() && (found->target.IsAnywhere() || found->Spot());
    });
    if (!asked) throw DriverError("the tutorial asked for no tap");
    return found;
}

/// The guided first level, after the player has done what its first `done` steps asked.
Stage GuidedStep(int done) {
    return [=](Driver& driver) {
        Level(1, 0)(driver);
        const TutorialTapArea* last = nullptr;
        for (int step = 0; step < done; ++step) {
            TutorialTapArea* area = WaitForTutorialTap(driver, last);
            driver.Wait(0.5);
            const Vec2 at = area->target.IsAnywhere() ? area->object().WorldPosition() : area->Spot()->point;
            driver.Tap(View::Current().WorldToScreen()(at));
            last = area;
        }
        WaitForTutorialTap(driver, last);
        driver.Wait(0.6);
    };
}

/// The served bubble: shown for a while after the croissant is served, and waits for no tap.
void GuidedServed(Driver& driver) {
    GuidedStep(4)(driver);
    driver.Tap(View::Current().WorldToScreen()(WaitForTutorialTap(driver)->Spot()->point));
    if (!driver.RunUntil([] { return FindObject("Step6_bubble/Speech/Bubble") != nullptr; }, 20)) {
        throw DriverError("the guest was not served");
    }
    driver.Wait(0.8);
}

/// A level of a hotel while it shows a tutorial, on a save that has seen those that would come first.
Stage HotelTutorial(int hotel, int id, const std::vector<int>& seen = {}) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        auto& record = DataController::Instance()->gameData.tutorialsData;
        record.insert(record.end(), seen.begin(), seen.end());
        EventManager::Instance()->ResetData();
        HotelLevel(hotel, id, 0)(driver);
        // The bot plays until the tutorial comes.
        Bot bot;
        for (double left = 120; !FindOfType<TutorialRoot>(); left -= Driver::FRAME_SECONDS) {
            if (left <= 0) throw DriverError("no tutorial came");
            driver.Step();
            bot.Act(driver);
        }
        driver.Wait(0.8);
    };
}

/// Gouda's cocoa tutorial once the kettle is tapped: the bubble that points at the counter where the cups are taken.
void CocoaCounterTutorial(Driver& driver) {
    HotelTutorial(3, 3, {110, 136})(driver);
    Bot bot;
    for (double left = 1.2; left > 0; left -= Driver::FRAME_SECONDS) {
        driver.Step();
        bot.Act(driver);
    }
}

/// A level of the first hotel while it shows a tutorial, on a save that has seen those that would come first.
Stage LevelTutorial(int id, const std::vector<int>& seen = {}) {
    return HotelTutorial(1, id, seen);
}

/// The clerk with a croissant in each hand, asked to bake a third.
void FullHands(Driver& driver) {
    Level(2, 0)(driver);
    driver.Wait(0.5);
    auto& clerk = *CustomerFactory::Instance()->clerkCharacter;
    for (int hand = 0; hand < 2; ++hand) clerk.TakeItem(*FoodFactory::Instance()->SpawnFoodById(1100, clerk));
    driver.Tap("Station1100");
    if (!driver.RunUntil([] { return FindOfType<TutorialRoot>() != nullptr; }, 5)) {
        throw DriverError("no tutorial came");
    }
    driver.Wait(0.8);
}

/// A level of the first hotel with its trolley and two rooms upgraded, as the trolley is touched and squashes.
void UpgradedAndTouched(Driver& driver) {
    driver.Until("Splash");
    DataController& data = *DataController::Instance();
    data.SetItemLevel(1050, 4);
    data.SetItemLevel(1010, 4);
    data.SetItemLevel(1020, 3);
    Level(13, 6)(driver);
    driver.Tap("Station1050");
    driver.Wait(0.15);
}

/// A level played to its end.
/// A level played to its end, with the reward counted up.
void LevelWon(Driver& driver) {
    Level(1, 0)(driver);
    PlayLevel(driver);
    driver.Wait(4.5);
}

/// A player who has seen every tutorial that a level may start, so that none stands in the way.
void SeenEveryTutorial(Driver& driver) {
    driver.Until("Splash");
    for (const TutorialTriggerData& trigger : Tutorials().triggers) {
        DataController::Instance()->gameData.tutorialsData.push_back(trigger.id);
    }
    EventManager::Instance()->LoadData();
}

/// A level that `settle` brings to its end at once, a moment after its start.
Stage LevelEnded(int id, const std::function<void(GameController&)>& settle) {
    return [=](Driver& driver) {
        SeenEveryTutorial(driver);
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
    EnterLobby(driver);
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

/// The gift-code popup as the settings panel opens it, once a code has been typed, and refused with `refusal` if one is
/// given.
Stage GiftCodePopup(const std::string& code, const std::string& refusal) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        if (!driver.RunUntil([] { return NuvexCore::Instance()->IsLoggedIn(); }, 10)) throw DriverError("no login");
        Instantiate(BuildGiftCodePanel);
        driver.Wait(0.6);
        driver.Tap("Code");
        driver.Type(code);
        if (refusal.empty()) return;
        // Refused as the backend refuses an unknown code, without the error line of a real refusal.
        FindOfType<GiftCodePanel>()->OnRedeemFailed(refusal);
        driver.Wait(0.5);
    };
}

/// The second box of the first hotel, as the lobby opens it, after so many seconds: closed before the reward comes.
Stage FullGiftBox(double seconds) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        const GiftBoxHotel& hotel = GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0);
        const GiftBoxModel& box = hotel.arrGiftBoxModel.at(1);
        Object& panels = *FindObject("SubCanvas");
        panels.Need<StateMachine>().ChangeState("FullGiftBoxState");
        GiftBoxData::Instance()->SetHaveClaim(hotel.idHotel, box.levelBonus);
        panels.Need("FullGiftBoxState").Need<PanelFullGiftBox>().SetPanel(box, 1, hotel);
        driver.Wait(seconds);
    };
}

/// The subscribe page as the lobby opens it, and once the player has agreed to the terms.
Stage SubscribePage(bool agreed) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        FindObject("SubCanvas")->Need<StateMachine>().ChangeState("SubscribeState");
        driver.Wait(0.6);
        if (!agreed) return;
        driver.Tap("Confirm");
        driver.Wait(0.3);
    };
}

/// The shop as the bar's gem button opens it at a level of the first hotel; on its second page with `more`.
Stage ShopPanel(int levelId, bool more) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        LevelDataController& levels = *LevelDataController::Instance();
        levels.currentLevel = levels.GetLevelData(1, levelId);
        DataController::Instance()->SetGem(65);
        driver.Tap("GemPlus");
        driver.Wait(0.8);
        if (more) driver.Tap("More");
        driver.Wait(0.4);
    };
}

/// The reward panel of a bundle that the shop has just granted.
void ShopBundleGranted(Driver& driver) {
    ShopPanel(20, false)(driver);
    FindObject("ShopPanel")->Need("shop_bundle_1/Buy").Need<PackButton>().Grant();
    driver.Wait(2.5);
}

/// The shop opened from a level, where gems ran short.
void ShopInLevel(Driver& driver) {
    Level(6, 2)(driver);
    FindObject("Sub2Canvas")->Need<StateMachine>().ChangeState("ShopPanel");
    driver.Wait(0.8);
}

/// The free-gem ladder with `videos` steps earned today, as the lobby's button opens it.
Stage FreeGems(int videos) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        const Packs ladder = FreeGemAdPanel::ReadLadder();
        for (std::size_t step = 0; step < ladder.packs.size(); ++step) {
            const bool earned = int(step) < videos;
            AdRewardElement::SetStamp(ladder.packs[step].id,
                                      earned ? float(Utils::Now()) : AdRewardElement::NOT_EARNED);
        }
        FindObject("SubCanvas")->Need<StateMachine>().ChangeState("FreeGemState");
        driver.Wait(1.6);
    };
}

/// The panel of a feature that is still locked, as the lobby opens it.
Stage LockedFeature(FeatureType feature) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        Object& panels = *FindObject("SubCanvas");
        panels.Need<StateMachine>().ChangeState("LockFeatureState");
        panels.Need("LockFeatureState").Need<LockFeaturePanel>().Init(feature);
        driver.Wait(0.6);
    };
}

/// A level of the first hotel a moment after each of a number of taps, as the screens they open settle.
Stage TappedInLevel(const std::vector<std::string>& taps) {
    return [=](Driver& driver) {
        Level(6, 8)(driver);
        for (const std::string& name : taps) {
            driver.Tap(name);
            driver.Wait(0.6);
        }
    };
}

/// The lobby, some seconds after a tap on one thing.
Stage AfterTapping(const std::string& name, double seconds) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        driver.Tap(name);
        driver.Wait(seconds);
    };
}

/// The lobby, some seconds after something has been opened in it.
Stage InLobby(std::function<void()> open, double seconds) {
    return [open = std::move(open), seconds](Driver& driver) {
        EnterLobby(driver);
        open();
        driver.Wait(seconds);
    };
}

/// The lobby of a player past level 15 of the second hotel, whose piggy holds `gems` with `hoursLeft` to its deadline
/// (none when 0), and whose VIP sale opened `saleHoursAgo` ago; the automatic popups are already seen. Then `then`.
Stage LiveOpsLobby(int gems, double hoursLeft, double saleHoursAgo, const std::function<void(Driver&)>& then = {}) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        for (LevelState& level : DataController::Instance()->gameData.levels) {
            if (level.chapterId == 1 || (level.chapterId == 2 && level.id <= 15)) level.level = 1;
        }
        GameData& record = DataController::Instance()->gameData;
        record.tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
        PiggyProgress piggy;
        piggy::SetUpData(piggy, 0, Utils::Now());
        piggy.progress = gems;
        if (hoursLeft > 0) piggy.endEstimateTimeStamp = Utils::Now() + hoursLeft * 3600;
        record.piggyProgress = piggy;
        Prefs().SetString(VipMemberData::START_KEY, Utils::TimeStampToText(Utils::Now() - saleHoursAgo * 3600));
        Prefs().SetFloat(VipMemberData::LOBBY_POPUP_KEY, float(Utils::Now()));
        if (const auto sale = VipMemberData::Find()) sale->OnRegistered();
        // As the start-up picks it: the second hotel's next level, whose world the lobby then shows, visited before.
        record.tutorialsData.push_back(2);
        LevelDataController::Instance()->InitCurrentLevel();
        DataController::Instance()->SaveData();
        EnterLobby(driver);
        driver.Wait(0.5);
        if (then) then(driver);
    };
}

/// The lobby of a player past `passed` levels of the first hotel who has spent `spent` dollars and lost `losses`
/// levels in a row, with a progress offer for each of `progressHotels` made an hour ago; the offers that open by
/// themselves are closed unless `keepPopups`. Then `then`.
Stage OffersLobby(int passed, float spent, int losses, const std::vector<int>& progressHotels, bool keepPopups,
                  const std::function<void(Driver&)>& then = {}) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        GameData& record = DataController::Instance()->gameData;
        for (int id = 1; id <= passed; ++id) DataController::Instance()->GetLevelById(1, id)->level = 1;
        Prefs().SetFloat(PlayerClassifyController::TOTAL_IAP_SPENDED, spent);
        record.lostCount = losses;
        if (losses > 0) {
            record.GetBoost(1000000)->quantity = 0;
            record.GetBoost(2000000)->quantity = 0;
        }
        for (const int hotel : progressHotels) {
            ProgressSale sale = NewProgressSale(hotel);
            sale.timeStamp -= 3600;
            record.progressSales.push_back(sale);
        }
        DataController::Instance()->SaveData();
        EnterLobby(driver);
        driver.Wait(0.6);
        if (!keepPopups) {
            for (PackController* popup : Scenes::Instance().Active().GetAllInChildren<PackController>()) {
                popup->ClosePanel();
            }
            driver.Wait(0.6);
        }
        if (then) then(driver);
    };
}

/// The lobby of a player of the second hotel with `passed` of its levels passed, whose reputation event there, when
/// `streak` is 0 or more, began `hoursAgo` ago with that streak, `milestone` reached and `claims` claimed. The day's
/// automatic opening of the event panel is had already. Then `then`.
Stage ReputationLobby(int passed, int streak, int milestone, int claims, double hoursAgo = 10,
                      const std::function<void(Driver&)>& then = {}) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        GameData& record = DataController::Instance()->gameData;
        for (LevelState& level : record.levels) {
            if (level.chapterId == 1 || (level.chapterId == 2 && level.id <= passed)) level.level = 1;
        }
        record.tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
        record.tutorialsData.push_back(ReputationEvent::NOTICE_INTRODUCED);
        record.tutorialsData.push_back(ReputationEvent::START_EXPLAINED);
        record.tutorialsData.push_back(2);  // the second hotel's world was visited
        if (streak >= 0) {
            EventProgress& entry = record.eventProgresses.emplace_back(ReputationEvent::IdOf(2), streak, 72,
                                                                       Utils::Now() - hoursAgo * 3600);
            entry.milestone = milestone;
            for (int claim = 1; claim <= claims; ++claim) entry.rewardProgress.push_back(claim);
            EventsController::Instance()->ConfirmActiveEvents();
        }
        Prefs().SetInt(ReputationEvent::LATEST_LOGIN, Time::Local().DayOfYear());
        Prefs().SetFloat(VipMemberData::LOBBY_POPUP_KEY, float(Utils::Now()));
        LevelDataController::Instance()->InitCurrentLevel();
        DataController::Instance()->SaveData();
        EnterLobby(driver);
        driver.Wait(0.5);
        if (then) then(driver);
    };
}

/// Opens a copy of a reputation popup in the lobby.
Stage ReputationPopup(std::function<void()> open, double seconds) {
    return [open = std::move(open), seconds](Driver& driver) {
        open();
        driver.Wait(seconds);
    };
}

/// The event panel as the second milestone's star lands, the first one claimed.
void ReputationClaim(Driver& driver) {
    EventProgress& entry = DataController::Instance()->gameData.eventProgresses.emplace_back(
        ReputationEvent::IdOf(2), 10, 72, Utils::Now() - 30 * 3600);
    entry.milestone = 2;
    entry.rewardProgress = {1};
    FindOfType<ReputationEvent>()->OnClickOpenMainButton();
    driver.Wait(0.75);
}

Stage AfterTaps(std::vector<std::string> taps, double seconds) {
    return [taps = std::move(taps), seconds](Driver& driver) {
        for (const std::string& tap : taps) driver.Tap(tap);
        driver.Wait(seconds);
    };
}

Stage PiggyOverlay(int mode, double seconds) {
    return [=](Driver& driver) {
        PiggyBankController::Instance()->SpawnInteraction(mode);
        driver.Wait(seconds);
    };
}

/// Flies a reward from the middle of the screen to the currency bar.
Stage RewardFlight(std::function<void(const CurrencyState&, Vec2)> fly, double seconds) {
    return InLobby([fly = std::move(fly)] { fly(*CurrencyState::Instance(), Vec2{0, -1}); }, seconds);
}

/// Leaves the popup queue once its panel has gone.
class LeaveWithPanel : public Component {
public:
    Ref<Object> panel;
    void OnUpdate() override {
        if (!panel) Destroy(object());
    }
};

/// Two notices that wait their turn in the popup queue.
void QueueTwoNotices() {
    for (int number = 1; number <= 2; ++number) {
        PopupHolder& holder = Instantiate(BuildPopupHolder);
        holder.onStart.Add(holder, [&holder] {
            SimplePanel& panel = Instantiate(BuildSimplePanel);
            panel.descriptionText = Tr("info_goals_text");
            holder.object().Add<LeaveWithPanel>().panel = panel.object();
        });
    }
}

/// The game on a tester's device: the local backend reports the development environment.
Stage AsTester(Stage stage) {
    return [stage = std::move(stage)](Driver& driver) {
        const Path backend = driver.options().dataFolder / "local-backend";
        std::filesystem::create_directories(backend);
        ReplaceFile(backend / "sdk.json", R"({"development": true})");
        driver.Restart();
        driver.Until("Splash");
        if (!driver.RunUntil([] { return NuvexController::isTester(); })) throw DriverError("no tester's device");
        stage(driver);
    };
}

/// The testers' tools, opened from their corner button during a level.
void CheatToolsInLevel(Driver& driver) {
    Level(6, 4)(driver);
    driver.Tap("OpenCheat");
    driver.Wait(1);
}

/// The currency bar of a player who is well into the game and has a free spin.
Stage BarWith(int coins, int unlimitedSeconds) {
    return [=](Driver& driver) {
        EnterLobby(driver);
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

/// The hearts refill panel of a player with these hearts, the last of them given `since` seconds ago, and unlimited
/// hearts for so many seconds. With hearts missing it is opened by the bar's heart, else straight through its machine.
Stage RefillPanel(int hearts, int since, int unlimitedSeconds) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        DataController& data = *DataController::Instance();
        data.SetGem(65);
        data.SetHeart(hearts);
        data.SetUnlimitedHeartDuration(unlimitedSeconds);
        data.gameData.heartTimeStamp = Utils::Now() - since;
        Announce(YarroMessageType::OnDataChange);
        driver.Wait(1.2);
        if (hearts < DataController::MAX_ENERGY && unlimitedSeconds == 0) {
            driver.Tap("HeartPlus");
        } else {
            FindObject("SubCanvas")->Need<StateMachine>().ChangeState("RefillEnergyState");
        }
        driver.Wait(1);
    };
}

/// The daily reward popup as the lobby opens it, on day `day` of the cycle after `claims` claims toward the bonus.
Stage DailyRewardPopup(int day, int claims) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        DataController& data = *DataController::Instance();
        for (int id = 1; id <= 10; ++id) data.GetLevelById(1, id)->level = 1;
        Prefs().SetInt(DailyRewardController::DAILY_REWARD_PROGRESS, day);
        Prefs().SetInt(DailyRewardController::COUNT_REWARD, claims);
        EnterLobbyOnDay(driver, true);
        driver.Wait(1);
    };
}

/// The lucky wheel of a player with these coins, after `spins` spins today; turning for `turning` seconds after a
/// tap on its spin button when that is above 0.
Stage WheelPanel(int spins, int coins, double turning = 0) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        DataController& data = *DataController::Instance();
        for (int id = 1; id <= 16; ++id) data.GetLevelById(1, id)->level = 1;
        data.SetCoin(coins);
        data.SetGem(65);
        SpinDataController::SetCountSpinInDay(spins);
        EnterLobby(driver);
        driver.Tap("WheelButton");
        driver.Wait(1);
        if (turning <= 0) return;
        driver.Tap(spins == 0 ? "FreeSpin" : "CoinSpin");
        driver.Wait(turning);
    };
}

/// Where the upgrade screen of a hotel is staged: one of its levels, and the upgrade that the level advises (the item's
/// id plus its level), whose pointer is shown once.
struct UpgradeStage {
    int levelId;
    int advised;
};

UpgradeStage UpgradeStageOf(int hotel) {
    // Level 12 of the first hotel advises the apricot room at level 2; level 20 of the second, when all its items are
    // open, the orange juice at level 3.
    // Level 20 of Sydney, which opens its fourth room, advises the harbour room at level 3.
    if (hotel == 4) return UpgradeStage{20, 4010 + 3};
    // Tokyo's level 21, when all its items are open, advises the matcha at level 3.
    if (hotel == 6) return UpgradeStage{21, 6210 + 3};
    return hotel == 2 ? UpgradeStage{20, 2210 + 3} : UpgradeStage{12, 1030 + 2};
}

/// The upgrade screen of a player at a level of the hotel, with an item at `level`; its delivery started `since`
/// seconds ago when `delivering`, and the item is shown in detail.
Stage UpgradeScreen(int itemId, int level, bool delivering, double since = 20, bool advice = false, int hotel = 1) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        DataController& data = *DataController::Instance();
        data.SetCoin(1450);
        data.SetGem(38);
        const UpgradeStage stage = UpgradeStageOf(hotel);
        const auto levels = LevelDataController::Instance();
        levels->currentLevel = levels->GetLevelData(hotel, stage.levelId);
        if (!levels->currentLevel)
            throw DriverError(fmt::format("there is no level {} of hotel {}", stage.levelId, hotel));
        data.SetItemLevel(itemId, level);
        data.SetItemStamp(itemId, delivering ? Utils::Now() - since : 0);
        if (!advice) data.gameData.tutorialsData.push_back(stage.advised);
        data.SaveData();
        Announce(YarroMessageType::OnDataChange);
        FindObject("SubCanvas")->Need<StateMachine>().ChangeState("UpgradePanelState");
        driver.Wait(0.5);
        if (!advice) {
            FindObject("UpgradePanelState")->Need<UpgradePanelState>().SelectElementWithId(itemId);
        }
        driver.Wait(1.2);
    };
}

/// The coin-shortfall panel, as the upgrade screen opens it for a player short of coins.
void NoCoins(Driver& driver) {
    UpgradeScreen(1100, 2, false)(driver);
    DataController::Instance()->SetCoin(120);
    Announce(YarroMessageType::OnDataChange);
    driver.Tap("Upgrade");
    driver.Wait(1);
}

/// The finished-upgrades panel, as the lobby shows it for two deliveries that ended while it was away.
void FinishedUpgradesPanel(Driver& driver) {
    EnterLobby(driver);
    UpgradeCompletePanel& holder = BuildUpgradeCompleteTemplate(*FindObject("SubCanvas")->parent());
    holder.Spawn({1100, 1010, 1210});
    driver.Wait(1);
}

/// The unlock announcement of the lobby, for items or for a boost.
Stage Unlocked(const std::function<void(UnlockFeaturePanel&)>& spawn) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        spawn(BuildUnlockFeatureTemplate(*FindObject("SubCanvas")->parent()));
        driver.Wait(1);
    };
}

/// The lobby with the settings open, after the given passed levels; signed in first as "Hana" if so asked.
Stage SettingsPanel(bool signedIn, int passed = 8) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        for (LevelState& level : DataController::Instance()->gameData.levels) {
            level.level = level.chapterId == 1 && level.id <= passed ? 1 : 0;
        }
        StateMachine& panels = FindObject("SubCanvas")->Need<StateMachine>();
        if (signedIn) {
            panels.ChangeState("SettingState");
            driver.Wait(0.5);
            driver.Tap("LogButton");
            driver.Wait(0.5);
            driver.Tap("SaveProgressPanel/Window/Body/SignIn");
            driver.Until("SignInDialog");
            driver.Tap("AccountName");
            driver.Type("Hana");
            driver.Tap("Buttons/SignIn");
            if (!driver.RunUntil([] { return AccountTransactionController::Instance()->autoClose; }, 10)) {
                throw DriverError("the sign-in had no answer");
            }
            driver.Tap("AccountOverlay/Window");
            driver.Tap("AccountOverlay/Window");
            driver.Until("Continue");
            driver.Tap("Continue");
            driver.Wait(2);
        }
        panels.ChangeState("SettingState");
        driver.Wait(1);
    };
}

/// The sign-in platform's dialog, with a name half typed.
void SignInDialogShown(Driver& driver) {
    SettingsPanel(false)(driver);
    driver.Tap("LogButton");
    driver.Wait(0.5);
    driver.Tap("SaveProgressPanel/Window/Body/SignIn");
    driver.Until("SignInDialog");
    driver.Tap("AccountName");
    driver.Type("Hana Corves");
    driver.Wait(0.6);
}

/// The status overlay: still at work, or with an answer.
Stage AccountOverlay(bool answered) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        AccountTransactionController& overlay = *AccountTransactionController::Instance();
        overlay.OpenTransactionOverlay();
        if (answered) overlay.ShowStatus("Welcome back", "Data has saved", true);
        driver.Wait(1);
    };
}

/// A player who has passed the first levels of the first hotel, with gems and boosts to spend, and has opened the
/// gift boxes that those levels earned.
void Progress(int passed, int gems, bool hadFreeContinue = true) {
    DataController& data = *DataController::Instance();
    for (const GiftBoxModel& box : GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0).arrGiftBoxModel) {
        if (box.levelBonus <= passed) GiftBoxData::Instance()->SetHaveClaim(1, box.levelBonus);
    }
    for (int id = 1; id <= passed; ++id) {
        if (LevelState* saved = data.GetLevelById(1, id)) {
            saved->level = 1;
        } else {
            data.gameData.levels.push_back({.chapterId = 1, .id = id, .level = 1});
        }
    }
    if (hadFreeContinue) data.gameData.tutorialsData.push_back(SecondChanceState::FREE_CONTINUE_TUTORIAL);
    // The piggy bank's introduction, due past 18 levels, is its own exhibit.
    data.gameData.tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
    data.SetGem(gems);
}

/// The lobby showing a hotel's world.
/// The lobby showing that hotel's world.
void ShowWorld(int hotelId) {
    FindObject("LobbyState")->Need<LobbyState>().ChangeWorld(hotelId);
}

Stage HotelWorld(int hotelId) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        ShowWorld(hotelId);
        driver.Wait(5);
    };
}

/// The first world once its gulls are half way across: two to the right together, later one to the left.
Stage Gulls(double seconds) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        ShowWorld(1);
        driver.Wait(seconds);
    };
}

/// The lobby on the first world, with so many levels of the first hotel passed, its coin bonus collected
/// `sinceBonus` seconds ago (never, when negative).
void MapLobby(Driver& driver, int passed, double sinceBonus) {
    driver.Until("Splash");
    Progress(passed, 65);
    // Today's missions have been shown.
    Prefs().SetInt("LastLogIn", Time::Local().DayOfYear());
    if (sinceBonus >= 0) HotelDataController::Instance()->SetTimeStartCountDownBonus(1, Utils::Now() - sinceBonus);
    EnterLobby(driver);
    ShowWorld(1);
    driver.Wait(2);
}

/// The hotel map over that lobby.
Stage HotelMap(int passed, double sinceBonus) {
    return [=](Driver& driver) {
        MapLobby(driver, passed, sinceBonus);
        driver.Tap("MapButton");
        driver.Wait(2);
    };
}

/// The map's tutorial pointing at the first hotel's coin bonus, once the fog that the map opened behind has lifted.
void MapTutorial(Driver& driver) {
    MapLobby(driver, 12, -1);
    Instantiate(BuildMapTutorial);
    driver.Wait(0.8);
    driver.Tap("Step0_greeting/TutorialTap");
    driver.Wait(2.6);
}

/// A panel of the lobby's machine, opened over the world of the hotel whose first level is the next to play: the
/// second, or the first while the second has no levels.
Stage HotelNotice(const std::string& state) {
    return [=](Driver& driver) {
        EnterLobby(driver);
        const auto levels = LevelDataController::Instance();
        const LevelData* first = levels->GetLevelData(2, 1);
        if (!first) first = levels->GetLevelData(1, 1);
        levels->currentLevel = first;
        ShowWorld(first->chapter);
        LobbyLink::Instance().worldIndex = first->chapter;
        FindObject("SubCanvas")->Need<StateMachine>().ChangeState(state);
        driver.Wait(1.2);
    };
}

/// The fog rolling in over a world, half-way to covering it.
void FogHalfWay(Driver& driver) {
    EnterLobby(driver);
    driver.Wait(3);
    FindObject("LobbyState")->Need<LobbyState>().ChangeWorldWithDelay(1);
    driver.Wait(0.22);
}

/// A level played for some seconds by an experienced player, before `then`.
Stage Playing(int id, int passed, double seconds, const Stage& then = {}) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        Progress(passed, 65);
        DataController::Instance()->AddBoost(int(BoostType::Magic), 3);
        DataController::Instance()->AddBoost(int(BoostType::Candy), 2);
        Level(id, seconds)(driver);
        if (then) then(driver);
    };
}

/// The offer of a second chance after the time ran out or a condition broke, as the player sees it a moment later.
Stage SecondChance(bool limit, bool hadFreeContinue, bool video = false) {
    return [=](Driver& driver) {
        SeenEveryTutorial(driver);
        Progress(9, 65, hadFreeContinue);
        Level(limit ? 6 : 8, 8)(driver);
        GameController& game = *GameController::Instance();
        if (limit) {
            game.startTimeStamp -= game.TotalTime();
        } else {
            game.guestOut = 1;
        }
        driver.Until("ViolateState");
        // With a video ready, a player who has had the free continue is offered the video too.
        if (!driver.RunUntil(
                [&] { return driver.IsShown("SecondChanceState") || driver.IsShown("AdsSecondChanceState"); }, 5)) {
            throw DriverError("no second chance was offered");
        }
        game.subStateMachine->ChangeState(video ? "AdsSecondChanceState" : "SecondChanceState");
        driver.Wait(0.6);
    };
}

/// The meter full and the buff just begun.
void EnergyRush(Driver& driver) {
    auto& meter = *FindOfType<EnergyBuffController>();
    meter.currentEnergyBuff = meter.maxEnergyBuff - 1;
    meter.OnCompleteOrder(Vec2{0, 0});
    driver.Wait(1.3);
}

/// The boost toggles of the play and pause panels, on a card over the lobby: picked, not picked, locked.
void Toggles(Driver& driver) {
    driver.Until("Splash");
    Progress(20, 65);
    DataController::Instance()->AddBoost(int(BoostType::MoveSpeed), 3);
    LevelDataController::Instance()->boosts = {BoostType::MoveSpeed};
    EnterLobby(driver);
    Instantiate([](Object& parent) -> Object& {
        Object& root = kit::Screen(parent, "BoostCard", theme::PANEL);
        Stack& body = kit::Dialog(root, Tr("info_boosts_title", "Boosts"), 560, kit::Secondary);
        BuildBoostToggles(body);
        return root;
    });
    driver.Wait(1);
}

/// The play panel for level `id` of the first hotel, to a player who has passed the levels before it and owns
/// `skins`, once `then` has been tapped on it. The player has seen the boosts' first toggles, unless `newBoost`.
Stage PlayPanel(int id, const std::vector<int>& skins, const std::vector<std::string>& then = {},
                bool newBoost = false) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        Progress(id - 1, 65);
        DataController& data = *DataController::Instance();
        data.AddBoost(int(BoostType::MoveSpeed), 3);
        data.AddBoost(int(BoostType::WorkSpeed), 2);
        data.gameData.skins = skins;
        if (!newBoost) {
            for (const BoostType type : STOCKED_BOOSTS) data.gameData.tutorialsData.push_back(int(type));
        }
        EnterLobby(driver);
        LevelDataController::Instance()->currentLevel = LevelDataController::Instance()->GetLevelData(1, id);
        FindObject("SubCanvas")->Need<StateMachine>().ChangeState("PlayPanelState");
        driver.Wait(1);
        for (const std::string& name : then) {
            driver.Tap(name);
            driver.Wait(1.2);
        }
    };
}

/// The lobby at 24 passed levels with a day of missions: the first `claimable` at their targets, then `running`
/// ones half way, then `claimed` ones. With `open`, the missions popup over it; else the toast of a report.
Stage DailyMissions(int claimable, int running, int claimed, bool open) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        Progress(24, 48);
        // Opened here, not by the entry sequence.
        Prefs().SetInt("LastLogIn", Time::Local().DayOfYear());
        MissionController& missions = *MissionController::Instance();
        std::vector<MissionProgress>& day = DataController::Instance()->gameData.missionProgresses;
        const int ids[] = {MissionId::COINS_EARNED, MissionId::HAPPY_GUEST, MissionId::FOOD_SERVED,
                           MissionId::RIGHT_ROOM, MissionId::WIN_REWARD_DOUBLED};
        day.clear();
        for (int k = 0; k < claimable + running + claimed; ++k) {
            const int target = missions.GetMission(ids[k]).target;
            MissionProgress& mission = day.emplace_back(
                ids[k], k < claimable || k >= claimable + running ? target : target / 2, MissionType::Daily);
            mission.isDone = k >= claimable + running;
        }
        missions.ResetProgressChange();
        EnterLobby(driver);
        if (open) {
            FindObject("SubCanvas")->Need<StateMachine>().ChangeState("DailyMissionState");
        } else {
            // Progress made in the lobby, replayed by the button's toast.
            Announce(YarroMessageType::OnProgressingMission, {MissionId::HAPPY_GUEST, 3});
        }
        driver.Wait(1.4);
    };
}

/// Back in the lobby from winning the 23rd level: the missions' tutorial points at their button.
void MissionsTutorial(Driver& driver) {
    driver.Until("Splash");
    Progress(23, 48);
    LevelDataController& levels = *LevelDataController::Instance();
    levels.latestPassLevel = levels.GetLevelData(1, 23);
    levels.totalCoinGain = 100;
    EnterLobby(driver);
    driver.Wait(3);
}

/// The daily market at 27 passed levels, on the first opening of the day. With `bought`, a deal and two exchanges have
/// been taken already.
Stage MarketPanel(bool bought) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        Progress(27, 120);
        DataController::Instance()->SetCoin(2400);
        EnterLobby(driver);
        FindObject("SubCanvas")->Need<StateMachine>().ChangeState("MarketState");
        driver.Wait(0.2);
        if (bought) {
            Market& market = FindObject("MarketState")->Need<Market>();
            market.arrayItemPackDaily[1]->SetHaveBuyInDay(true);
            market.arrayItemChange[0]->SetHaveBuyInDay(true);
            market.arrayItemChange[2]->SetHaveBuyInDay(true);
            // Shown again as the day's later openings show it.
            FindObject("SubCanvas")->Need<StateMachine>().ChangeState(0);
            driver.Wait(0.3);
            FindObject("SubCanvas")->Need<StateMachine>().ChangeState("MarketState");
        }
        driver.Wait(1.4);
    };
}

/// The lobby at 25 passed levels: the market's button with its lock.
void MarketLocked(Driver& driver) {
    driver.Until("Splash");
    Progress(25, 48);
    EnterLobby(driver);
    driver.Wait(1);
}

/// Back in the lobby from winning the 26th level, past the second hotel's welcome and panel: the market's tutorial
/// points at its button.
void MarketTutorial(Driver& driver) {
    driver.Until("Splash");
    Progress(26, 48);
    LevelDataController& levels = *LevelDataController::Instance();
    levels.latestPassLevel = levels.GetLevelData(1, 26);
    levels.totalCoinGain = 100;
    EnterLobby(driver);
    for (const char* tap : {"Step0_greeting/Panel/Window/Body/Continue", "Step1_greeting/TutorialTap",
                            "NewHotelState/Window/Body/Next"}) {
        driver.Until(tap, 6);
        driver.Tap(tap);
        driver.Wait(1.5);
    }
    driver.Wait(3);
}

/// The lobby once every source of adverts has its creatives, shown through one source alone.
Stage Advert(std::function<IAdsInterface*()> source, bool video, double seconds, bool load = false) {
    return [=](Driver& driver) {
        EnterLobby(driver);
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

/// The lobby of a player who has reached the level that shows the cross-promotion's icon.
void AdvertIcons(Driver& driver) {
    driver.Until("Splash");
    for (LevelState& saved : DataController::Instance()->gameData.levels) {
        if (saved.chapterId == 1 && saved.id <= 12) saved.level = 1;
    }
    driver.Wait(6);
    EnterLobby(driver);
    driver.Wait(11);
}

/// A new player, asked for consent on the title screen.
void Consent(Driver& driver) {
    driver.options().consentForm = true;
    driver.Restart();
    driver.Until("Splash");
    driver.Wait(1.5);
}

/// The house's gift code, which every player may redeem once, through the reward panel.
void RedeemWelcome() {
    RedeemGiftCodeReward("WELCOME", RewardPanelTemplate, [](const std::string&) {});
}

}  // namespace

std::vector<Exhibit> Exhibits() {
    return {
        {"boot", [](Driver& driver) { driver.Step(); }},
        {"loading", [](Driver& driver) { driver.Until("Mask"); }},
        {"splash", [](Driver& driver) { driver.Until("Splash"); }},
        {"lobby", EnterLobby},
        {"information", InLobby([] { Instantiate(BuildSimplePanel).descriptionText = Tr("info_goals_text"); }, 1)},
        {"toast", InLobby([] { MessagePopup::Spawn({0, -2.6f}, Tr("info_goals_title")); }, 0.5)},
        {"confirm", InLobby([] { Instantiate(BuildConfirmPanel, Tr("quit_text")); }, 1)},
        {"queued-popup", InLobby(QueueTwoNotices, 1.5)},
        {"rate", InLobby([] { Instantiate(BuildRatePanel); }, 1)},
        {"cheat-panel", AsTester(AfterTapping("OpenCheat", 1))},
        {"flight-coins",
         RewardFlight([](const CurrencyState& bar, Vec2 from) { bar.IncreaseCoinEffect(from, 50); }, 1.1)},
        {"flight-gems", RewardFlight([](const CurrencyState& bar, Vec2 from) { bar.IncreaseGemEffect(from, 5); }, 0.6)},
        {"flight-heart",
         RewardFlight([](const CurrencyState& bar, Vec2 from) { bar.IncreaseHeartEffect(from, 1); }, 0.75)},
        {"flight-curve", RewardFlight(
                             [](const CurrencyState& bar, Vec2 from) {
                                 bar.IncreaseCoinCurveEffect(from, 80, 8, Spline({from, from + Vec2{3, 1.5f}, from}));
                             },
                             1.1)},
        {"flight-unlimited", RewardFlight([](const CurrencyState& bar, Vec2 from) { bar.UnlimitedHeart(from); }, 0.6)},
        {"bar-refilling", BarWith(2480, 0)},
        {"bar-unlimited", BarWith(2147483647, 7200)},
        {"settings-signed-out", SettingsPanel(false, 3)},
        {"settings-signed-in", SettingsPanel(true)},
        {"settings-save-progress",
         [](Driver& driver) {
             SettingsPanel(false)(driver);
             driver.Tap("LogButton");
             driver.Wait(1);
         }},
        {"settings-language",
         [](Driver& driver) {
             SettingsPanel(false)(driver);
             driver.Tap("Language");
             driver.Wait(1);
         }},
        {"sign-in-dialog", SignInDialogShown},
        {"account-overlay-processing", AccountOverlay(false)},
        {"account-overlay-answer", AccountOverlay(true)},
        {"daily-reward-first", DailyRewardPopup(0, 0)},
        {"daily-reward-week", DailyRewardPopup(6, 20)},
        {"daily-reward-collected", DailyRewardPopup(3, -1)},
        {"wheel-free", WheelPanel(0, 150)},
        {"wheel-paid", WheelPanel(2, 1500)},
        {"wheel-turning", WheelPanel(0, 150, 1.5)},
        {"wheel-prize", WheelPanel(0, 150, 5.5)},
        {"wheel-short", WheelPanel(3, 300, 0.8)},
        {"wheel-at-rest",
         [](Driver& driver) {
             WheelPanel(0, 150, 5.5)(driver);
             driver.Tap("Continue");
             driver.Wait(1.5);
         }},
        {"wheel-lobby-button",
         [](Driver& driver) {
             WheelPanel(1, 500)(driver);
             driver.Tap("Close");
             driver.Wait(1);
         }},
        {"hearts-full", RefillPanel(5, 0, 0)},
        {"hearts-missing", RefillPanel(2, 1250, 0)},
        {"hearts-unlimited", RefillPanel(3, 400, 5400)},
        {"upgrades-upgradable", UpgradeScreen(1100, 2, false)},
        {"upgrades-tutorial", UpgradeScreen(1030, 1, false, 0, true)},
        {"upgrades-room", UpgradeScreen(1010, 2, false)},
        {"upgrades-delivering", UpgradeScreen(1200, 2, true, 200)},
        {"upgrades-maximum", UpgradeScreen(1050, 4, false)},
        {"upgrades-hotel-2", UpgradeScreen(2100, 2, false, 20, false, 2)},
        {"upgrades-hotel-3", UpgradeScreen(3100, 2, false, 20, false, 3)},
        {"upgrades-hotel-4", UpgradeScreen(4700, 2, false, 20, false, 4)},
        {"upgrades-hotel-6", UpgradeScreen(6100, 2, false, 20, false, 6)},
        {"upgrades-hotel-5", UpgradeScreen(5700, 2, false, 20, false, 5)},
        {"upgrades-no-coins", NoCoins},
        {"upgrades-finished", FinishedUpgradesPanel},
        {"unlock-items", Unlocked([](UnlockFeaturePanel& panel) { panel.Spawn({1200, 1030, 1210}, {0, -4}); })},
        {"unlock-boost", Unlocked([](UnlockFeaturePanel& panel) { panel.Spawn(BoostType::WorkSpeed, {0, -4}); })},
        {"gift-code-empty", GiftCodePopup("", "")},
        {"gift-code-failed", GiftCodePopup("SUNSHINE", "This giftcode does not exist")},
        {"gift-box-closed", FullGiftBox(1.6)},
        {"gift-box-opened", FullGiftBox(6)},
        {"subscribe", SubscribePage(false)},
        {"shop-locked-spins", ShopPanel(16, false)},
        {"shop-spins", ShopPanel(20, false)},
        {"shop-more", ShopPanel(20, true)},
        {"shop-granted", ShopBundleGranted},
        {"shop-in-level", ShopInLevel},
        {"free-gems-new", FreeGems(0)},
        {"free-gems-five", FreeGems(5)},
        {"free-gems-done", FreeGems(20)},
        {"subscribe-agreed", SubscribePage(true)},
        {"lock-map", LockedFeature(FeatureType::Map)},
        {"lock-missions", LockedFeature(FeatureType::Mission)},
        {"lock-market", LockedFeature(FeatureType::Market)},
        {"missions-day", DailyMissions(2, 2, 1, true)},
        {"missions-all-claimed", DailyMissions(0, 0, 5, true)},
        {"missions-lobby", DailyMissions(1, 4, 0, false)},
        {"missions-tutorial", MissionsTutorial},
        {"market-fresh", MarketPanel(false)},
        {"market-bought", MarketPanel(true)},
        {"market-locked", MarketLocked},
        {"market-tutorial", MarketTutorial},
        {"play-panel-first", PlayPanel(1, {0})},
        {"play-panel-hard", PlayPanel(20, {0}, {"Boost1000000"})},
        {"play-panel-new-boost", PlayPanel(10, {0}, {}, true)},
        {"play-panel-new-boost-play", PlayPanel(10, {0}, {"TutorialBoost"}, true)},
        {"play-panel-gift", PlayPanel(14, {0}, {"GiftBox"})},
        {"play-panel-skin-to-get", PlayPanel(12, {0}, {"NextSkin", "GetIt"})},
        {"play-panel-skin-locked", PlayPanel(12, {0, 1}, {"NextSkin", "NextSkin"})},
        {"play-panel-rules", PlayPanel(24, {0}, {"InfoGoals"})},
        {"offers-lobby", OffersLobby(12, 0, 0, {1, 2}, false)},
        {"offers-lobby-payer", OffersLobby(12, 4.99f, 0, {1}, false)},
        {"offers-starter", OffersLobby(6, 0, 0, {}, false, AfterTaps({"StarterPack"}, 1))},
        {"offers-daily", OffersLobby(12, 15, 0, {}, false, AfterTaps({"DailyPack"}, 1))},
        {"offers-flash", OffersLobby(8, 0, 3, {}, true, AfterTaps({}, 0.6))},
        {"offers-flash-confirm", OffersLobby(8, 0, 3, {}, true, AfterTaps({"Offer_flash_0/Window/Close"}, 1))},
        {"offers-progress", OffersLobby(11, 60, 0, {2}, true, AfterTaps({}, 0.6))},
        {"offers-weekend",
         OffersLobby(12, 30, 0, {}, false,
                     [](Driver& driver) {
                         FindObject("LobbyState")->Need<LobbyState>().weekendPackController->OnClickPackIcon();
                         driver.Wait(1);
                     })},
        {"events-lobby-button", ReputationLobby(15, 3, 0, 0)},
        {"events-lobby-notice", ReputationLobby(5, -1, 0, 0)},
        {"events-notice", ReputationLobby(5, -1, 0, 0, 10, AfterTaps({"ReputationNoti"}, 1))},
        {"events-panel", ReputationLobby(19, 7, 1, 1, 30, AfterTaps({"ReputationEvent"}, 1))},
        {"events-panel-claim", ReputationLobby(18, -1, 0, 0, 0, ReputationClaim)},
        {"events-panel-preview",
         ReputationLobby(15, 3, 0, 0, 10, AfterTaps({"ReputationEvent", "Milestone3/ChestPlace/RewardBtn"}, 1))},
        {"events-tutorial", ReputationLobby(15, 3, 0, 0, 10,
                                            [](Driver& driver) {
                                                AfterTaps({"ReputationEvent"}, 0.8)(driver);
                                                AfterTaps({"Top/Tutorial"}, 1)(driver);
                                            })},
        {"events-confirm",
         ReputationLobby(20, 8, 1, 1, 10, ReputationPopup([] { OpenReputationConfirm(300002, {}); }, 1))},
        {"events-result", ReputationLobby(20, 12, 2, 2, 80, ReputationPopup([] {}, 3))},
        {"vip-lobby-piggy", LiveOpsLobby(80, 5, 30)},
        {"vip-sale", LiveOpsLobby(0, 0, 30, AfterTaps({"VipButton"}, 1))},
        {"vip-regular", LiveOpsLobby(0, 0, 72, AfterTaps({"VipButton"}, 1))},
        {"piggy-filling", LiveOpsLobby(24, 0, 72, AfterTaps({"PiggyBankIcon"}, 1))},
        {"piggy-buyable", LiveOpsLobby(80, 20, 72, AfterTaps({"PiggyBankIcon"}, 1))},
        {"piggy-full", LiveOpsLobby(120, 1.5, 72, AfterTaps({"PiggyBankIcon"}, 1))},
        {"piggy-help", LiveOpsLobby(80, 20, 72, AfterTaps({"PiggyBankIcon", "Help"}, 1))},
        {"piggy-gems-dropping", LiveOpsLobby(40, 0, 72, PiggyOverlay(PiggyBankInteractionPanel::ADD_GEM, 2.5))},
        {"piggy-breaking", LiveOpsLobby(0, 0, 72, PiggyOverlay(PiggyBankInteractionPanel::BREAK, 6.3))},
        // The moments between: a gem in mid-fall, a full piggy cracking, and its pieces flying.
        {"piggy-gem-falling", LiveOpsLobby(40, 0, 72, PiggyOverlay(PiggyBankInteractionPanel::ADD_GEM, 1.8))},
        {"piggy-cracking", LiveOpsLobby(120, 1.5, 72, PiggyOverlay(PiggyBankInteractionPanel::BREAK, 2.6))},
        {"piggy-bursting", LiveOpsLobby(120, 1.5, 72, PiggyOverlay(PiggyBankInteractionPanel::BREAK, 3.25))},
        {"piggy-completing", LiveOpsLobby(120, 1.5, 72, PiggyOverlay(PiggyBankInteractionPanel::COMPLETE, 2.0))},
        {"piggy-tutorial", LiveOpsLobby(0, 0, 72,
                                        [](Driver& driver) {
                                            Instantiate(PiggyBankController::Instance()->piggyBankTutorial);
                                            driver.Wait(1);
                                        })},
        {"play-panel-boosts", PlayPanel(24, {0}, {"InfoBoosts"})},
        {"world-1", HotelWorld(1)},
        {"world-2", HotelWorld(2)},
        {"world-3", HotelWorld(3)},
        {"world-4", HotelWorld(4)},
        {"world-5", HotelWorld(5)},
        {"world-6", HotelWorld(6)},
        {"world-gulls-pair", Gulls(11)},
        {"world-gulls-single", Gulls(19)},
        {"map-one-ready", HotelMap(12, -1)},
        {"map-two-ready", HotelMap(30, 600)},
        {"map-tutorial", MapTutorial},
        {"new-hotel", HotelNotice("NewHotelState")},
        {"coming-soon", HotelNotice("ComingSoonState")},
        {"fog-half-way", FogHalfWay},
        {"hotel-1-goal", Level(1, 0, false)},
        {"hotel-1-start", Level(6, 12)},
        {"hotel-1-cheat-panel", AsTester(CheatToolsInLevel)},
        {"hotel-1-busy", Level(17, 40)},
        {"hotel-1-upgraded", UpgradedAndTouched},
        {"hotel-1-won", LevelWon},
        {"hotel-1-pause", TappedInLevel({"Pause"})},
        {"hotel-1-quit", TappedInLevel({"Pause", "Quit"})},
        {"hotel-1-quit-info", TappedInLevel({"Pause", "Quit", "Well/Info"})},
        {"hotel-1-boosts", Playing(12, 11, 20)},
        {"hotel-1-energy-rush", Playing(12, 11, 10, EnergyRush)},
        {"hotel-2-goal", HotelLevel(2, 1, 0, false)},
        {"hotel-2-start", HotelLevel(2, 1, 25)},
        {"hotel-2-avocado", HotelLevel(2, 10, 45)},
        {"hotel-2-taxi", TaxiComing},
        {"hotel-2-busy", HotelLevel(2, 30, 35)},
        {"hotel-2-tutorial-taco", HotelTutorial(2, 1)},
        {"hotel-2-tutorial-avocado", HotelTutorial(2, 10, {110, 121, 132, 133})},
        {"hotel-2-tutorial-taxi", HotelTutorial(2, 14, {110, 120, 121, 122, 132, 133, 134})},
        {"hotel-3-goal", HotelLevel(3, 1, 0, false)},
        {"hotel-3-start", HotelLevel(3, 1, 25)},
        {"hotel-3-cocoa", HotelLevel(3, 10, 45)},
        {"hotel-3-garden", HotelLevel(3, 11, 30)},
        {"hotel-3-busy", HotelLevel(3, 30, 35)},
        {"hotel-3-tutorial-poffertjes", HotelTutorial(3, 1)},
        {"hotel-3-tutorial-cocoa", HotelTutorial(3, 3, {110, 136})},
        {"hotel-3-tutorial-cocoa-counter", CocoaCounterTutorial},
        {"hotel-3-tutorial-garden", HotelTutorial(3, 11, {110, 120, 121, 122, 136, 137})},
        {"hotel-4-goal", HotelLevel(4, 1, 0, false)},
        {"hotel-4-start", HotelLevel(4, 1, 25)},
        {"hotel-4-floats", HotelLevel(4, 10, 45)},
        {"hotel-4-busy", HotelLevel(4, 30, 35)},
        {"hotel-4-tutorial-pie", HotelTutorial(4, 1)},
        {"hotel-4-tutorial-floats", HotelTutorial(4, 8, {110, 120, 140, 141})},
        {"hotel-4-tutorial-sauce", HotelTutorial(4, 12, {110, 120, 121, 122, 140, 141, 142})},
        // Tokyo.
        {"hotel-6-goal", HotelLevel(6, 1, 0, false)},
        {"hotel-6-start", HotelLevel(6, 1, 25)},
        {"hotel-6-gate", HotelLevel(6, 10, 40)},
        {"hotel-6-busy", HotelLevel(6, 30, 35)},
        {"hotel-6-tutorial-sushi", HotelTutorial(6, 1)},
        {"hotel-6-tutorial-matcha", HotelTutorial(6, 3, {160})},
        {"hotel-6-tutorial-gate", HotelTutorial(6, 4, {160, 161})},
        {"hotel-6-tutorial-yuzu", HotelTutorial(6, 14, {110, 120, 121, 122, 160, 161, 162})},
        {"hotel-6-tutorial-taxi", HotelTutorial(6, 18, {110, 120, 121, 122, 160, 161, 162, 163})},
        {"hotel-5-goal", HotelLevel(5, 1, 0, false)},
        {"hotel-5-start", HotelLevel(5, 1, 25)},
        {"hotel-5-stall", HotelLevel(5, 10, 45)},
        {"hotel-5-stall-stocked", StallStocked},
        {"hotel-5-busy", HotelLevel(5, 30, 35)},
        {"hotel-5-tutorial-falafel", HotelTutorial(5, 1)},
        {"hotel-5-tutorial-souvenir", HotelTutorial(5, 6, {110, 150, 151})},
        {"buy-boost", Playing(12, 11, 5,
                              [](Driver& driver) {
                                  DataController::Instance()->gameData.GetBoost(int(BoostType::Magic))->quantity = 0;
                                  Announce(YarroMessageType::OnDataChange);
                                  driver.Tap("Boost4000000");
                                  driver.Wait(1);
                              })},
        {"boost-toggles", Toggles},
        {"second-chance-free", SecondChance(true, false)},
        {"second-chance-limit", SecondChance(true, true)},
        {"second-chance-condition", SecondChance(false, true)},
        {"second-chance-video", SecondChance(false, true, true)},
        {"tutorial-welcome", GuidedStep(0)},
        {"tutorial-check-in", GuidedStep(1)},
        {"tutorial-room", GuidedStep(2)},
        {"tutorial-oven", GuidedStep(3)},
        {"tutorial-served", GuidedServed},
        {"tutorial-trolley", GuidedStep(5)},
        {"tutorial-check-out", GuidedStep(7)},
        {"tutorial-your-turn", GuidedStep(8)},
        {"tutorial-full-hands", FullHands},
        {"tutorial-rule-lose-no-guest", LevelTutorial(8)},
        {"tutorial-rule-throw-nothing", LevelTutorial(11, {120})},
        {"tutorial-rule-serve-all", LevelTutorial(12, {120, 121})},
        {"tutorial-coffee", LevelTutorial(3)},
        {"tutorial-strawberry-cream", LevelTutorial(13, {130})},
        {"advert-inhouse-picture", Advert(InHouse, false, 1.5)},
        {"advert-inhouse-video", Advert(InHouse, true, 3)},
        {"advert-inhouse-video-end", Advert(InHouse, true, 11)},
        {"advert-promotion-picture", Advert(CrossPromotion, false, 1.5)},
        {"advert-promotion-video", Advert(CrossPromotion, true, 3)},
        {"advert-test-picture", Advert(Mediation, false, 1.5, true)},
        {"advert-test-video", Advert(Mediation, true, 2)},
        {"advert-icons", AdvertIcons},
        {"consent", Consent},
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
             if (!driver.RunUntil(
                     [&] { return driver.IsShown("SecondChanceState") || driver.IsShown("AdsSecondChanceState"); })) {
                 throw DriverError("no second chance was offered");
             }
             driver.Wait(0.5);
             driver.Tap("Close");
             driver.Until("LoseState");
             driver.Wait(2);
         }},
        {"reward-box", InLobby(RedeemWelcome, 1.6)},
        {"reward-gift", InLobby(RedeemWelcome, 4.2)},
        {"reward-rows", RewardRows},
    };
}

}  // namespace corvessa
