/*
 * Checks the hotel map: its locks, progress, coin bonus, scrolling, notices, tutorials and fog,
 * and how a tap on a hotel moves the lobby. The first fixture builds three small hotels and a
 * panel machine by hand, with a lobby that only logs what it is asked, so its tests read results
 * from that log, the save record and what is on screen. The second fixture starts the real game
 * and goes on to the menu with the second hotel just opened, to check the fog's timing and the
 * change of world. Both work on shared controllers, so a test has to prepare the record before it
 * opens the map.
 */
#include <fmt/format.h>

#include "core/config/gift_box_data.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/small_game_test.h"
#include "core/utils.h"
#include "engine/motion/rig.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "flow/tutorial/lobby_targets.h"
#include "flow/tutorial/tutorial_steps.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "scenes/game.h"
#include "screens/lobby/lobby_state.h"
#include "screens/map/auto_change_world.h"
#include "screens/map/hotel_map_lobby.h"
#include "screens/map/map_tutorial.h"
#include "screens/map/new_hotel_state.h"
#include "screens/map/new_hotel_view.h"
#include "screens/map/select_hotel_state.h"
#include "screens/map/select_hotel_view.h"
#include "screens/worlds/world_map_controller.h"
#include "screens/worlds/world_view.h"
#include "support/daily_reward_taken.h"
#include "widgets/currency/currency_state.h"
#include "widgets/kit.h"
#include "widgets/lobby_link.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A lobby that notes what the map asks of it. Its fogged panel change switches at once.
struct NotingLobby : Component, IHotelMapLobby, ITutorialLobby {
    // Requests in the order they came, such as "world 2" or "fog EmptyState". Tests compare the
    // whole list, so a request too many fails them just as a missing one does. Nothing empties it
    // during a test: later checks repeat the earlier entries.
    std::vector<std::string> calls;
    bool reputation = false;
    // Has to be set before any state change is asked for; SetUp does so right after it adds the
    // lobby.
    Ref<StateMachine> panels;

    void ChangeWorldWithDelay(int hotelId) override { calls.push_back(fmt::format("world {}", hotelId)); }
    void ChangeStateWithFogEffect(std::string subState) override {
        calls.push_back("fog " + subState);
        panels->ChangeState(subState);
    }
    void SetNotiMap() override { calls.push_back("dot"); }
    bool HasReputationEvent() const override { return reputation; }

    // Leaves no entry in the log and bypasses the fog, so it closes the map without the map's
    // Close button having any part in it.
    void OnCloseAllSubState() override { panels->ChangeState(0); }
    void OnClickDailyMission() override {}
    void OnClickMarket() override {}
    // Goes through the fogged change like the map's own close, so opening the map from here is
    // logged as "fog SelectHotelState".
    void OnClickChangeWorld() override { ChangeStateWithFogEffect("SelectHotelState"); }
    Object* FeatureIcon(FeatureType /*feature*/) override { return nullptr; }
    bool IsFogShown() const override { return false; }
};

/// The lobby's panel machine with the map and its two notices, the currency bar, and a noting lobby. Hotel 1 has 40
/// levels and opens hotel 2 at 30; hotel 2 has 6 and opens hotel 3 at 5; hotel 3 has no levels yet.
class HotelMap : public SmallGameTest {
protected:
    // Both arrays are indexed by hotel id minus 1. Each hotel has one level more than it needs or
    // many more, except hotel 3, whose requirement of 5 stands against no levels at all.
    static constexpr int TOTALS[] = {40, 6, 0};
    static constexpr int REQUIREMENTS[] = {30, 5, 5};

    HotelMap() {
        // The constructor runs before SetUp, so the small hotels are in place before the base
        // class sets up the game. Clearing comes first, so that no other built-in hotel or level
        // is mixed with these. For hotel 3 the inner loop does not run, which leaves it configured
        // but empty.
        ClearBuiltIn("HotelsData");
        ClearBuiltIn("LevelsData");
        for (int hotel = 1; hotel <= 3; ++hotel) {
            HotelData data = Hotel(hotel);
            data.requirement = REQUIREMENTS[hotel - 1];
            SetBuiltIn(fmt::format("HotelsData/hotel_{}", hotel), ToJson(data));
            for (int id = 1; id <= TOTALS[hotel - 1]; ++id) {
                SetBuiltIn(fmt::format("LevelsData/level_{}_{}", hotel, id), ToJson(Level(hotel, id)));
            }
        }
    }

    void SetUp() override {
        SmallGameTest::SetUp();
        bar = Instantiate(BuildCurrencyBar);
        bar->ChangeState("CoinGemEnergyState", false);
        Object& panels = InstantiateUnder(scene(), [](Object& parent) -> Object& {
            Object& machine = kit::Screen(parent, "SubCanvas", theme::PANEL);
            kit::Group(machine, "EmptyState");
            BuildSelectHotelState(machine);
            BuildNewHotelState(machine);
            BuildComingSoonState(machine);
            machine.Add<StateMachine>();
            return machine;
        });
        machine = panels.Need<StateMachine>();
        lobby = scene().AddChild("Lobby").Add<NotingLobby>();
        lobby->panels = machine;
        map = panels.Need("SelectHotelState").Need<SelectHotelState>();
        driver.Wait(0.5);
    }

    /// A fresh record with that many levels of hotels 1 and 2 passed.
    void Reach(int first, int second = 0) {
        // Starting from a reset lets one test go from 29 passed levels to 30, or back to fewer.
        // Coins, events and the like have to be put in after this call, or the reset takes them
        // away.
        data().ResetData();
        PassLevels(1, first);
        PassLevels(2, second);
        data().SaveData();
    }

    /// Opened with the lobby on the first world.
    SelectHotelState& Open() {
        LobbyLink::Instance().worldIndex = 1;
        machine->ChangeState("SelectHotelState");
        driver.Wait(0.1);
        return *map;
    }

    bool Shown(int hotel, std::string_view part) const {
        return driver.IsShown(fmt::format("Hotel_{}/{}", hotel, part));
    }
    std::string Progress(int hotel) const { return driver.TextOf(fmt::format("Hotel_{}/LevelText", hotel)); }
    Material BannerLook(int hotel) const {
        return map->hotels[std::size_t(hotel - 1)]->Need("Banner").Need<Image>().material;
    }
    // Reads the button's own switch, so a test can tell a disabled bonus from one that merely
    // ignored a tap.
    bool BonusEnabled(int hotel) const {
        return map->hotels[std::size_t(hotel - 1)]->Need("CoinBonus").Need<Button>().interactable;
    }
    static HotelDataController& config() { return *HotelDataController::Instance(); }

    Ref<CurrencyState> bar;
    Ref<StateMachine> machine;
    Ref<NotingLobby> lobby;
    Ref<SelectHotelState> map;
};

TEST_F(HotelMap, AHotelIsLockedUntilThePreviousOneReachesItsRequirementAndATapTogglesItsBubble) {
    // One level short of hotel 1's requirement; the second half of the test uses exactly 30.
    // Together they pin the limit: reaching the requirement is enough, and passing it is not
    // needed.
    Reach(29);
    Open();
    EXPECT_TRUE(Shown(2, "Lock"));
    EXPECT_TRUE(Shown(2, "Mask"));
    EXPECT_FALSE(Shown(2, "LevelText"));
    EXPECT_FALSE(Shown(2, "LevelBg"));
    EXPECT_FALSE(Shown(2, "CoinBonus"));
    EXPECT_EQ(BannerLook(2), Material::Grey);
    EXPECT_FALSE(Shown(2, "Info"));

    driver.Tap("Hotel_2");
    EXPECT_TRUE(Shown(2, "Info"));
    EXPECT_EQ(driver.TextOf("Hotel_2/Info/Text"), "Pass 30 levels in Hotel 1 to open this hotel.");
    driver.Wait(1.1);
    driver.Tap("Hotel_2");
    EXPECT_FALSE(Shown(2, "Info"));
    EXPECT_THAT(lobby->calls, IsEmpty()) << "a locked hotel takes the lobby nowhere";

    // A bubble that is open closes when another hotel is tapped.
    driver.Tap("Hotel_2");
    driver.Tap("Hotel_3");
    EXPECT_FALSE(Shown(2, "Info"));
    EXPECT_TRUE(Shown(3, "Info"));

    // The map is closed before the record changes, so that Open enters it anew and shows the new
    // progress.
    machine->ChangeState(0);
    Reach(30);
    Open();
    EXPECT_FALSE(Shown(2, "Lock"));
    EXPECT_FALSE(Shown(2, "Mask"));
    EXPECT_EQ(BannerLook(2), Material::Normal);
    // The target is hotel 2's own requirement of 5, not its 6 levels.
    EXPECT_EQ(Progress(2), "0/5");
    EXPECT_FALSE(Shown(2, "Info"));
}

TEST_F(HotelMap, AHotelWhoseLevelsAreNotThereYetStaysLockedAfterItsPredecessorIsDone) {
    // Hotel 2 is passed to its last level, beyond the 5 it needs, so only the lack of levels in
    // hotel 3 can keep that one locked.
    Reach(40, 6);
    EXPECT_TRUE(SelectHotelState::IsHotelReady(2));
    EXPECT_FALSE(SelectHotelState::IsHotelReady(3));
    Open();
    EXPECT_TRUE(Shown(3, "Lock"));
    driver.Tap("Hotel_3");
    EXPECT_EQ(driver.TextOf("Hotel_3/Info/Text"), "This hotel is still being built. It opens soon!");
    EXPECT_THAT(lobby->calls, IsEmpty());
}

TEST_F(HotelMap, ShowsProgressTowardsTheRequirementThenTowardsAllLevels) {
    const struct {
        int passed;
        std::string progress;
        bool completed;
    } cases[] = {
        {0, "0/30", false}, {12, "12/30", false}, {30, "30/40", false}, {39, "39/40", false}, {40, "40/40", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passed);
        Reach(c.passed);
        Open();
        EXPECT_EQ(Progress(1), c.progress);
        EXPECT_EQ(Shown(1, "Completed"), c.completed);
        EXPECT_TRUE(Shown(1, "Selection")) << "the lobby shows hotel 1";
        EXPECT_FALSE(Shown(2, "Selection"));
        machine->ChangeState(0);
    }
}

TEST_F(HotelMap, TheCoinBonusIsReadyWithoutAStampAndPaysOncePerCooldown) {
    Reach(3);
    data().SetCoin(100);
    // The fraction is cut, not rounded: 250.7 is shown and paid as 250, where rounding would give
    // 251.
    config().coinBonus = 250.7f;
    config().timeCountDownGetCoin = 3600;
    const int bonus = 250;
    Open();
    EXPECT_TRUE(BonusEnabled(1));
    EXPECT_TRUE(Shown(1, "CoinBonus/CompletedEffect"));
    EXPECT_EQ(driver.TextOf("Hotel_1/CoinBonus/Row/Amount"), std::to_string(bonus));
    EXPECT_FALSE(Shown(1, "CoinBonus/Row/CountDown"));

    driver.Tap("Hotel_1/CoinBonus");
    EXPECT_EQ(data().Coin(), 100 + bonus);
    // The payment stamps the hotel with the present time, and the countdown runs from that stamp.
    // The second of tolerance allows for time passing between the tap and this check.
    EXPECT_NEAR(config().getTimeStartCountDownBonus(1), Utils::Now(), 1);
    // The button and its texts are read a frame after the tap, when they have caught up with the
    // new stamp.
    driver.Step();
    EXPECT_FALSE(BonusEnabled(1));
    EXPECT_FALSE(Shown(1, "CoinBonus/CompletedEffect"));
    EXPECT_FALSE(Shown(1, "CoinBonus/Row/Amount"));
    EXPECT_EQ(driver.TextOf("Hotel_1/CoinBonus/Row/CountDown"), "00:59:59") << "a frame after the full hour began";

    // The tutorial calls the bonus straight, past the switched-off button: it pays nothing during the cooldown.
    driver.Wait(1.2);
    driver.Tap("Hotel_1/CoinBonus");
    map->btnBonusCoin_Onclick(1);
    EXPECT_EQ(data().Coin(), 100 + bonus);
    EXPECT_THAT(lobby->calls, IsEmpty()) << "a tap on the bonus is not one on its hotel";

    // It still counts down after the map is closed and opened again, until its time is up.
    machine->ChangeState(0);
    // This shift leaves 90 s of the hour. The 1.2 s wait above, the 0.1 s in Open and a few frames
    // bring it to a little under 89, which the label cuts to 00:01:28.
    driver.ShiftClock(3600 - 90);
    Open();
    EXPECT_EQ(driver.TextOf("Hotel_1/CoinBonus/Row/CountDown"), "00:01:28");
    // More than the 88 s that are left, so the cooldown ends while the map stays open, and the
    // bonus has to come back without a new opening.
    driver.ShiftClock(100);
    driver.Step(2);
    EXPECT_TRUE(BonusEnabled(1));
    EXPECT_TRUE(Shown(1, "CoinBonus/Row/Amount"));
    EXPECT_FALSE(Shown(1, "CoinBonus/Row/CountDown"));
    driver.Tap("Hotel_1/CoinBonus");
    // The second payment: 100 coins became 350 with the first and are 600 now.
    EXPECT_EQ(data().Coin(), 100 + 2 * bonus);
}

TEST_F(HotelMap, TheBarShowsOnlyCoinsWhileTheMapIsOpenHoweverItCloses) {
    // The map is closed in two ways, by its button and by a bare switch of the machine. If the bar
    // were restored only where the button is handled, the first half would pass and the second
    // would fail.
    Reach(3);
    Open();
    driver.Wait(0.1);
    EXPECT_EQ(bar->ActiveStates(), "Coin");
    driver.Tap("Close");
    driver.Wait(0.8);
    EXPECT_THAT(lobby->calls, ElementsAre("fog EmptyState", "dot"));
    EXPECT_EQ(bar->ActiveStates(), "GemCoinEnergy");

    Open();
    driver.Wait(0.1);
    // A tutorial's way out switches the machine without the map's own close.
    lobby->OnCloseAllSubState();
    driver.Wait(0.8);
    EXPECT_EQ(bar->ActiveStates(), "GemCoinEnergy");
}

TEST_F(HotelMap, AReadyHotelMovesTheLobbyThereButNotAgainWithinASecondOfGameTime) {
    // With 31 and 2 levels passed, the next ones are 1_32 and 2_3. A tap on a hotel has to make
    // its first unpassed level the current one, as well as ask the lobby to move. The noting lobby
    // leaves the map open after such a request, so the test can tap again.
    Reach(31, 2);
    Open();
    driver.Wait(1.1);
    driver.Tap("Hotel_2");
    EXPECT_THAT(lobby->calls, ElementsAre("world 2"));
    EXPECT_EQ(LevelDataController::Instance()->currentLevel->Name(), "2_3");

    driver.Wait(0.5);
    driver.Tap("Hotel_1");
    EXPECT_THAT(lobby->calls, ElementsAre("world 2")) << "within a second of the change";

    // The guard counts game time, which stands still at time scale 0.
    Time::SetScale(0);
    // Half a second of game time has passed since the change, and these two seconds add nothing to
    // it. Only the 1.1 s after the scale is back at 1 take it to about 1.6 s, past the guard. A
    // guard on real time would have let the tap below through.
    driver.Wait(2);
    driver.Tap("Hotel_1");
    EXPECT_THAT(lobby->calls, ElementsAre("world 2"));
    Time::SetScale(1);
    driver.Wait(1.1);
    driver.Tap("Hotel_1");
    EXPECT_THAT(lobby->calls, ElementsAre("world 2", "world 1"));
    EXPECT_EQ(LevelDataController::Instance()->currentLevel->Name(), "1_32");
}

TEST_F(HotelMap, TheReputationBadgeShowsWhileTheHotelsEventRunsInALobbyThatHasEvents) {
    const struct {
        bool lobbyHasEvents, hasRecord, done, shown;
    } cases[] = {
        {true, true, false, true}, {true, true, true, false}, {true, false, false, false}, {false, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lobbyHasEvents << c.hasRecord << c.done);
        // Hotel 2 is open at 30 levels, so a lock plays no part in whether its badge shows. The
        // reset also drops the event of the case before, which is why the event is added after it.
        Reach(30);
        if (c.hasRecord) {
            EventProgress event(300002, 3, 24, Utils::Now());
            event.isDone = c.done;
            record().eventProgresses.push_back(event);
        }
        lobby->reputation = c.lobbyHasEvents;
        Open();
        EXPECT_EQ(Shown(2, "Reputation"), c.shown);
        EXPECT_FALSE(Shown(1, "Reputation"));
        machine->ChangeState(0);
    }
}

TEST_F(HotelMap, SwipingScrollsTheWholeListAcrossInRealTime) {
    Open();
    // With game time stopped, the list can move only if the swipe runs on real time. The readings
    // fit a start after 0.25 s and a travel of 2 s: nothing has moved at 0.2 s, half the way is
    // done at 1.25 s, and at 2.35 s the list has been at its end since 2.25 s.
    Time::SetScale(0);
    map->SwipeMap(true);
    driver.Wait(0.2);
    EXPECT_NEAR(map->hotelScrollView->NormalizedPosition().x, 0, 0.01);
    driver.Wait(1.05);
    EXPECT_NEAR(map->hotelScrollView->NormalizedPosition().x, 0.5, 0.05);
    driver.Wait(1.1);
    EXPECT_NEAR(map->hotelScrollView->NormalizedPosition().x, 1, 0.01);
    map->SwipeMap(false);
    driver.Wait(2.4);
    EXPECT_NEAR(map->hotelScrollView->NormalizedPosition().x, 0, 0.01);
}

TEST_F(HotelMap, TheAutomaticChangeTakesTheLobbyToTheCurrentLevelsHotelAndGoesAfterTwoSeconds) {
    Reach(30);
    // The current level is set by hand, because the change takes its target hotel from here and
    // not from the world the lobby shows.
    LevelDataController::Instance()->currentLevel = LevelDataController::Instance()->GetLevelData(2, 1);
    // The reference turns false once its object is destroyed, which is how the test sees it go.
    // The request is made by the first frame, while the object itself lasts for two seconds of
    // real time: it is there at 1.9 s and gone at 2.1 s.
    const Ref<Object> change = Instantiate(BuildAutoChangeWorld);
    driver.Step();
    EXPECT_THAT(lobby->calls, ElementsAre("world 2"));
    Time::SetScale(0);
    driver.Wait(1.9);
    EXPECT_TRUE(change);
    driver.Wait(0.2);
    EXPECT_FALSE(change);
    EXPECT_THAT(lobby->calls, ElementsAre("world 2"));
}

TEST_F(HotelMap, TheNewHotelPanelNamesTheHotelJustReachedBeforeAndAfterTheWorldHasChanged) {
    Reach(30);
    NewHotelState& panel = machine->object().Need("NewHotelState").Need<NewHotelState>();
    LevelDataController::Instance()->currentLevel = LevelDataController::Instance()->GetLevelData(2, 1);
    // The current level is 2_1 in both rounds and only the world shown differs. A panel that added
    // one to the shown world would be right in the first round and name hotel 3 in the second.
    for (const int shownWorld : {1, 2}) {
        SCOPED_TRACE(shownWorld);
        LobbyLink::Instance().worldIndex = shownWorld;
        // Each round needs a holder of its own, since the panel destroys the one it was given when
        // it closes. That is what lets the queue go on.
        const Ref<Object> holder = scene().AddChild("Holder").Add<PopupHolder>().object();
        panel.popupHolder = holder->Get<PopupHolder>();
        machine->ChangeState("NewHotelState");
        driver.Wait(0.5);
        EXPECT_EQ(driver.TextOf("HotelName"), "Hotel 2");
        EXPECT_THAT(driver.TextOf("NewHotelState/Window/Body/Description"), HasSubstr("The Hotel 2 hotel is waiting"));
        EXPECT_EQ(panel.hotelImage->sprite, FindSprite("worlds/postcard_2"));
        EXPECT_EQ(bar->ActiveStates(), "Empty");

        driver.Tap("Next");
        driver.Wait(0.1);
        EXPECT_TRUE(holder) << "the panel waits 150 ms before it lets the queue go on";
        driver.Wait(0.1);
        EXPECT_FALSE(holder);
        EXPECT_EQ(machine->currentState()->name, "EmptyState");
        driver.Wait(0.2);
        EXPECT_EQ(bar->ActiveStates(), "GemCoinEnergy");
    }
}

TEST_F(HotelMap, TheComingSoonPanelLetsTheQueueGoOnAQuarterOfASecondAfterOk) {
    const Ref<Object> holder = scene().AddChild("Holder").Add<PopupHolder>().object();
    ComingSoonState& panel = machine->object().Need("ComingSoonState").Need<ComingSoonState>();
    panel.popupHolder = holder->Get<PopupHolder>();
    machine->ChangeState("ComingSoonState");
    driver.Wait(0.5);
    driver.Tap("Ok");
    // A second tap while the panel is already closing must do no harm: the holder still goes
    // between 0.2 and 0.3 s, and the machine still ends in its empty state.
    driver.Tap("Ok");
    driver.Wait(0.2);
    EXPECT_TRUE(holder);
    driver.Wait(0.1);
    EXPECT_FALSE(holder);
    EXPECT_EQ(machine->currentState()->name, "EmptyState");
}

TEST_F(HotelMap, ALaterWorldShowsItsTutorialOnceAndTheFirstWorldNone) {
    const auto tutorials = [] { return FindAllOfType<TutorialRoot>().size(); };
    WorldMapController& first = InstantiateUnder(scene(), BuildWorld, 1).Need<WorldMapController>();
    WorldMapController& second = InstantiateUnder(scene(), BuildWorld, 2).Need<WorldMapController>();
    EXPECT_EQ(first.worldId(), 1);
    EXPECT_EQ(second.worldId(), 2);
    // The first world has no tutorial template, so nothing is spawned, and its id must not be
    // recorded as seen either.
    first.SpawnTutorial();
    driver.Step();
    EXPECT_EQ(tutorials(), 0u);
    EXPECT_THAT(record().tutorialsData, Not(Contains(1)));

    second.SpawnTutorial();
    driver.Step();
    EXPECT_EQ(tutorials(), 1u);
    // A world's tutorial is recorded under the world's id, and already when it is spawned, not
    // when the player finishes it. That record is what keeps the second call from adding another.
    EXPECT_THAT(record().tutorialsData, Contains(2));
    second.SpawnTutorial();
    driver.Step();
    EXPECT_EQ(tutorials(), 1u);

    // The record is read again from storage after this, so finding the id there shows that
    // spawning saved it and did not only change the copy in memory.
    Restart();
    EXPECT_THAT(record().tutorialsData, Contains(2)) << "it was saved";
}

TEST_F(HotelMap, TheMapTutorialOpensTheMapPointsAtTheFirstBonusAndSwipes) {
    Reach(12);
    // From zero, the balance after the tap is the bonus itself.
    data().SetCoin(0);
    Instantiate(BuildMapTutorial);
    driver.Wait(0.6);
    driver.Tap("Step0_greeting/TutorialTap");
    ASSERT_TRUE(driver.RunUntil([&] { return map->object().active(); }, 3));
    EXPECT_THAT(lobby->calls, ElementsAre("fog SelectHotelState"));
    ASSERT_TRUE(driver.RunUntil([&] { return driver.IsShown("Step1_tap/Pointer/Look"); }, 3));
    driver.Tap("Hotel_1/CoinBonus");
    EXPECT_EQ(data().Coin(), int(config().coinBonus));
    // The swipe waits 0.8 s for the map, then a quarter of a second more.
    driver.Wait(0.9);
    EXPECT_NEAR(map->hotelScrollView->NormalizedPosition().x, 0, 0.01);
    driver.Wait(2.3);
    EXPECT_NEAR(map->hotelScrollView->NormalizedPosition().x, 1, 0.01);
    ASSERT_TRUE(driver.RunUntil([] { return FindAllOfType<TutorialRoot>().empty(); }, 3));
}

TEST_F(HotelMap, EveryWorldIsItsHotelsAndOnlyLaterWorldsHaveAFirstVisitTutorial) {
    for (int hotel = 1; hotel <= WORLDS; ++hotel) {
        SCOPED_TRACE(hotel);
        Object& world = InstantiateUnder(scene(), BuildWorld, hotel);
        const auto& controller = world.Need<WorldMapController>();
        EXPECT_EQ(controller.worldId(), hotel);
        EXPECT_EQ(bool(controller.worldTutorialTemplate), hotel > 1);
        // The rig's skin is named by the hotel's number, so a skin has to exist under that name
        // for each world.
        EXPECT_EQ(world.GetInChildren<Rig>()->skin(), std::to_string(hotel));
        // Only Gouda's windmill has sails.
        EXPECT_EQ(world.Need("Sails").Need<SpriteRenderer>().sprite() != nullptr, hotel == 3);
        Destroy(world);
    }
}

TEST_F(HotelMap, TheFogCoversTheScreenWhileItIsShownAndRollsInAgainEachTime) {
    // The map is opened so that there is something under the fog to tap: without it, the tap below
    // would fail for want of a target and prove nothing about the fog.
    Open();
    Object& fog = Instantiate(BuildFog);
    EXPECT_FALSE(fog.activeSelf()) << "it starts hidden";
    const auto veil = [&fog] { return fog.Need("Veil").pose.opacity; };
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        fog.SetActive(true);
        driver.Step();
        // In the second round this is the check that matters: a veil left at full opacity from the
        // round before would fail here, so each showing has to start again from nearly clear.
        EXPECT_LT(veil(), 0.2f);
        driver.Wait(0.5);
        EXPECT_FLOAT_EQ(veil(), 1);
        EXPECT_THROW(driver.Tap("Hotel_1"), DriverError) << "the fog keeps the finger off what it covers";
        driver.Wait(2);
        EXPECT_FLOAT_EQ(veil(), 1) << "it holds for as long as it is shown";
        fog.SetActive(false);
        driver.Step();
    }
}

/// The game in the lobby, for a player who has passed every level of the first hotel that opens the second.
class HotelMapInTheLobby : public RuntimeTest {
protected:
    // Works between the splash and the menu: the controllers exist by then, but the lobby has not
    // been loaded, so it starts from the record changed here. Notices and rewards are marked as
    // seen or claimed to keep them from getting in the way of the map.
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        const int requirement = HotelDataController::Instance()->GetHotelDataById(1)->requirement;
        DataController& data = *DataController::Instance();
        for (int id = 1; id <= requirement; ++id) data.GetLevelById(1, id)->level = 1;
        // The gift boxes are listed by position, where 0 is the first hotel, but claimed by hotel
        // id, which is 1 for the same hotel.
        for (const GiftBoxModel& box : GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0).arrGiftBoxModel) {
            GiftBoxData::Instance()->SetHaveClaim(1, box.levelBonus);
        }
        // Los Angeles's welcome and the piggy bank's introduction have been seen.
        data.gameData.tutorialsData.push_back(2);
        data.gameData.tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
        // And today's missions.
        Prefs().SetInt("LastLogIn", Time::Local().DayOfYear());
        data.SaveData();
        // As the start-up picks it: the next level is Los Angeles's first.
        LevelDataController::Instance()->InitCurrentLevel();
        TakeTodaysDailyReward();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(3.5);
    }
    static LobbyState& Lobby() { return FindObject("LobbyState")->Need<LobbyState>(); }
};

TEST_F(HotelMapInTheLobby, TheMapTutorialPointsAtTheCoinBonusOnlyOnceTheFogHasLifted) {
    // As the lobby makes it once 12 levels are passed.
    Instantiate(BuildMapTutorial);
    driver.Wait(0.6);
    const int coins = DataController::Instance()->Coin();
    driver.Tap("Step0_greeting/TutorialTap");
    // The condition below is also an observer: as the game runs, it notes whether the fog was ever
    // seen and whether the pointer ever showed along with it. The first flag gives the second its
    // worth, since without any fog the pointer could not have shown under it.
    bool fogged = false, pointedUnderFog = false;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            const bool fog = Lobby().IsFogShown(), pointed = driver.IsShown("Step1_tap/Pointer/Look");
            fogged = fogged || fog;
            pointedUnderFog = pointedUnderFog || (fog && pointed);
            return pointed;
        },
        4));
    EXPECT_TRUE(fogged) << "the map opened behind the fog";
    EXPECT_FALSE(pointedUnderFog);
    EXPECT_TRUE(driver.IsShown("Step1_tap/Speech"));
    driver.Tap("Hotel_1/CoinBonus");
    // Compared with the balance before the tutorial, as the real game's record need not start at
    // zero.
    EXPECT_EQ(DataController::Instance()->Coin(), coins + int(HotelDataController::Instance()->coinBonus));
}

TEST_F(HotelMapInTheLobby, TheMapButtonOpensTheMapBehindTheFogWhereAHotelTapMovesTheLobbyToItsWorld) {
    StateMachine& panels = FindObject("SubCanvas")->Need<StateMachine>();
    EXPECT_EQ(LobbyState::worldIndex(), 2) << "the lobby shows the hotel of the next level";
    driver.Tap("MapButton");
    // The machine switches between 0.7 and 0.9 s after the tap, and the two readings stand on
    // either side of that moment.
    driver.Wait(0.7);
    EXPECT_EQ(panels.currentState()->name, "EmptyState") << "the map opens once the fog has covered the screen";
    driver.Wait(0.2);
    EXPECT_EQ(panels.currentState()->name, "SelectHotelState");
    EXPECT_EQ(driver.TextOf("Hotel_1/Banner/Name"), "Paris");
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "Coin");
    driver.Wait(1);

    // Back to Paris, whose first unpassed level becomes the next to play.
    driver.Tap("Hotel_1");
    driver.Wait(1.5);
    EXPECT_EQ(panels.currentState()->name, "EmptyState");
    EXPECT_EQ(LobbyState::worldIndex(), 1);
    EXPECT_EQ(LevelDataController::Instance()->currentLevel->chapter, 1);
    // The fixture passes the levels up to the first hotel's configured requirement, so 27 is right
    // only while that requirement is 26. A change to the configuration has to be followed here.
    EXPECT_EQ(LevelDataController::Instance()->currentLevel->id, 27);
    // The index is only the lobby's number for the world, while the active zone is the world that
    // stands in it. A change has to move both.
    EXPECT_EQ(Lobby().activeZone->Need<WorldMapController>().worldId(), 1);
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "GemCoinEnergy");

    // And on to Los Angeles, whose first level is the next to play there.
    driver.Wait(1);
    driver.Tap("MapButton");
    driver.Wait(2);
    driver.Tap("Hotel_2");
    driver.Wait(1.5);
    EXPECT_EQ(LobbyState::worldIndex(), 2);
    EXPECT_EQ(LevelDataController::Instance()->currentLevel->chapter, 2);
    EXPECT_EQ(LevelDataController::Instance()->currentLevel->id, 1);
    // The label counts within the hotel, so it starts again at 1 and does not go on from the first
    // hotel's levels.
    EXPECT_EQ(Lobby().levelText->text(), "1");
}

}  // namespace
}  // namespace corvessa
