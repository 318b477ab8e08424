#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/config/level_data.h"
#include "core/messages/message_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "flow/tutorial/lobby_targets.h"
#include "liveops/gifts/subscription_offer.h"
#include "screens/map/hotel_map_lobby.h"
#include "widgets/lobby_link.h"

namespace corvessa {

class DailyPackController;
class FlashPackController;
class ItemSpin;
class ProgressPackController;
class StarterPackController;
class WeekendPackController;
class LobbyEffect;
class UnlockFeaturePanel;
class UpgradeCompletePanel;
class UpgradePanelState;

/// The time left on the lobby's event button: "1d01h", "24h00m", "59:59".
Phrase LobbyCountDownText(double remaining);

/// The lobby: the world of one hotel, the next level's number on the Play button, and the buttons of the lobby's
/// features around it. It holds the two panel machines through which every lobby panel opens. Each time it is
/// entered it runs its entry sequence, a row of checks one thirtieth of a second apart, each of which may offer what
/// has become due: the reward of the level just won, a new hotel, tutorials, finished upgrades, the rate prompt.
///
/// Its rules are in three files: the entry and its sequence here, the buttons and their gates in lobby_buttons.cpp,
/// and the change of world behind the fog in lobby_worlds.cpp.
class LobbyState : public State,
                   public ILobby,
                   public ITutorialLobby,
                   public ISubscriptionOffer,
                   public IHotelMapLobby,
                   public IMessageHandle {
public:
    /// Hotels whose every level is passed show this on the Play button.
    static constexpr std::string_view END_OF_GAME_LOG = "This is the end. Wait for more";
    /// Levels to pass before Play asks for a heart and opens the play panel.
    static constexpr int PLAY_PANEL_PASSED = 4;
    static constexpr int SIDE_BUTTONS_PASSED = 6;
    static constexpr int MAP_PASSED = 12;
    /// Passed levels that open the market.
    static constexpr int MARKET_PASSED = 26;
    /// The lucky wheel's button shows, and its tutorial comes, from this many passed levels.
    static constexpr int LUCKY_WHEEL_PASSED = 16;
    /// The idle hint points at Play for players with this many passed levels.
    static constexpr int IDLE_HINT_FIRST = 2, IDLE_HINT_LAST = 5;
    /// Real seconds between two checks of the entry sequence.
    static constexpr double CHECK_INTERVAL = 1.0 / 30;
    /// Real milliseconds of each half of a fogged change.
    static constexpr double FOG_MS = 667;

    /// The hotel whose world is shown, counted from 1. Only the lobby writes it.
    static int& worldIndex() { return LobbyLink::Instance().worldIndex; }

    Ref<StateMachine> subStateMachine;
    /// The overlay above every panel, with the shop.
    Ref<StateMachine> sub2StateMachine;
    /// The world shown, with its `WorldMapController`.
    Ref<Object> activeZone;
    Ref<Object> switchWorldBtn;
    /// Takes every touch while it is shown.
    Ref<Object> blockRayCast;
    Ref<Object> facebookBtn, subscribeBtn;
    /// Shown once more than 5 levels are passed.
    Ref<Object> freeGemBtn;
    /// The red dot on the map button.
    Ref<Object> reputationNotiWorld;
    Ref<Object> upgradeBtn;
    /// The VIP membership's button, with the sale's tag and countdown.
    Ref<Object> vipIcon, tagVipIcon;
    Ref<Label> textCountDownVip;
    /// The daily missions' button, in its slot of the right side bar.
    Ref<Object> missionIcon;
    /// The market's button, in its slot of the right side bar, with its day countdown and its lock caption.
    Ref<Object> marketIcon;
    Ref<Label> textTimeMarket, textLevelUnlockMarket;
    Ref<Object> leftSideArrowUp, leftSideArrowDown, leftSideBg;
    Ref<Object> rightSideArrowUp, rightSideArrowDown, rightSideBg;
    Ref<Label> textLevelUnlockMap;
    Ref<Object> worldCanvas;
    Ref<Label> levelText;
    Ref<Object> fog;
    Ref<Image> playBtn;
    /// By a level's difficulty.
    std::vector<const Sprite*> playIcons;
    Ref<ScrollView> leftSideBtns, rightSideBtns;
    Ref<Object> topSideBtns, botSideBtns;
    /// One world a hotel, by hotel id − 1.
    std::vector<Template> worlds;
    const AudioClip* musicClip = nullptr;
    Template rateTemplate, loginTemplate, logoutTemplate, autoChangeWorld, suggestPlayTut, mapTut, missionTut;
    Template luckyWheelTut, marketTut;
    /// The daily reward popup, of which the entry sequence makes a copy.
    Template dailyRewardTemplate;
    /// The lucky wheel's button.
    Ref<ItemSpin> itemSpin;
    Ref<UpgradeCompletePanel> upgradeCompletePanel;
    Ref<UnlockFeaturePanel> unlockFeaturePanel;
    /// The upgrade screen, a state of `subStateMachine`.
    Ref<UpgradePanelState> upgradePanel;
    /// Real seconds since the last touch.
    float inactiveTimeStamp = 0;
    Ref<LobbyEffect> lobbyEffect;
    RoutineHandle popupRoutine;
    /// The level just won, taken over by the entry sequence; null when the lobby was entered without a win.
    const LevelData* LatestPassLevel = nullptr;
    /// The timed offers: the flash offer opens by itself, the others are icons of the side bars.
    Ref<FlashPackController> flashPackController;
    Ref<DailyPackController> dailyPackController;
    Ref<WeekendPackController> weekendPackController;
    Ref<StarterPackController> starterPackController;
    /// One icon a running progress offer, in the right side bar, made at each entry from this template.
    std::vector<Ref<ProgressPackController>> progressPackControllers;
    std::function<ProgressPackController&(Object& sideBar)> progressPackControllerTemplate;

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    /// Any pack granted may have made the player a VIP member.
    void Handle(const Message& message) override;

    /// The entry sequence. Its checks, in order:
    Routine SpawnPopupOnMenu();
    void SpawnFullGiftBox();
    void SpawnDelayReward();
    void SpawnNewHotelPanel();
    void SpawnSubscribe();
    void SpawnChangeWorld();
    void SpawnTutorialMenu();
    void SpawnFeatureTutorial();
    void SpawnBoostTutorial();
    void SpawnItemUnlockTutorial();
    void SpawnDailyRewardPanel();
    void SpawnCompletedUpgrade();
    void SpawnDailyMissionPanel();
    void SpawnOutsidePanel();
    /// The flash offer when it is unlocked, else the weekend offer when it is, else the progress offers that are due.
    void SpawnSale();
    void SpawnSaleVip();
    /// Starts what live events are due, and shows them 50 ms of real time later, even if the lobby is left by then.
    void SpawnEvent();
    /// Whether the level's hotel has a gift box for it, not yet claimed.
    static bool CheckClaimGiftBox(const LevelData& level);

    // Buttons, gates and badges

    void OnClickPlay() override;
    void OnClickUpgrade();
    void OnClickShop();
    void OnClickSetting();
    void OnClickSubscribe();
    void OnClickFreeGem();
    /// `freeGemBtn` shown exactly when more than 5 levels are passed.
    void CheckForFreeGem();
    void OnClickChangeWorld() override;
    void OnClickLogBtn();
    void OnCloseAllSubState() override;
    void OnClickDailyMission() override;
    void OnClickMarket() override;
    void OnClickVIP();
    /// The VIP button is offered from hotel 2's level 15 on, to players who are not members yet.
    void CheckShowIconVip();
    static bool IsVipOffered();
    Object* FeatureIcon(FeatureType feature) override;
    bool IsFogShown() const override { return fog && fog->activeSelf(); }
    void OpenEndGamePanel();
    void SetUIActive(bool isActive) override;
    void AnimShow();
    void AnimHide();
    void CheckForSubscription() override;
    void SetNotiMap() override;
    bool HasReputationEvent() const override;

    // Reputation events

    /// The event's button, with the streak, its milestone's chest and the time left; and the button that counts the
    /// levels still to pass before the event.
    Ref<Object> reputationBtn, reputationNotiBtn;
    /// The milestones' chests, by the milestones reached, 0 to 2.
    std::array<const Sprite*, 3> rewardSprite{};
    void OnClickReputationEvent();
    void OnClickReputationNoti();
    /// `isBeforePropReaching`: the values from before the level just won, while its like is still flying.
    void UpdateReputationNotiButton(bool isBeforePropReaching);
    void UpdateReputationButton(bool isBeforePropReaching);
    /// The like that flies from Play to the left bar after a win that counts for the event.
    Async SpawnEffectReputation();

    // Worlds

    static bool IsHotelReady(int hotelId);
    void ChangeWorld(int index);
    void ChangeWorldWithDelay(int index) override { FogWorldChange(index); }
    void ChangeStateWithFogEffect(std::string subState) override { FogStateChange(std::move(subState)); }
    void UpdatePlayButtonImage(bool isActive);

private:
    Async FogWorldChange(int index);
    Async FogStateChange(std::string subState);
    Routine DelayReward();
    Routine CheckForFreeze();
    Routine SetArrowActive();
    Routine CheckForMapActive();
    Routine CheckForMissionActive();
    Routine CheckForMarketActive();
    Routine SpawnMarketTutorial();
    /// A progress offer for the hotel whose level 11 was just won, then an icon for each running one.
    Routine CheckForProgressSaleActive();
    Routine CheckForInactive(int initStamp);
    Routine CountDownSaleVipMember();
    Routine CountDown(Ref<Label> countDownText, int eventId);
    void QueuePopup(std::function<void(Ref<Object> holder)> open);
    void ShowFog(bool shown);
    void OpenUpgrades(bool closeToPlayPanel);
    void OpenLockPanel(FeatureType feature);
    /// Switches the panel machine to a queued panel and hands it the holder that keeps its place in the queue.
    void OpenQueued(std::string_view state, Ref<Object> holder);
    void OpenGiftBox(Ref<Object> holder, int chapter, int boxIndex);
    void RestartEntrySequence();
    void SetUserProperties(const LevelData& shown);
    void CountDayPlayed();
    void CatchUpHearts();
    void ScheduleHeartsFull();
    Vec2 PlayPosition() const;

    std::vector<RoutineHandle> routines;
    RoutineHandle vipCountDown;
    RoutineHandle reputationCountDown;
    bool hasCaughtUp = false;
    /// The hotel whose world `activeZone` is.
    int shownWorld = 0;
    /// The gift boxes waiting in the popup queue, as chapter × 100000 + `levelBonus`.
    std::vector<int> queuedGiftBoxes;
};

}  // namespace corvessa
