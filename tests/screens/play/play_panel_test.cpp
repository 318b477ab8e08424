/*
 * Drives the lobby's play panel with taps through the driver and compares what the screen, the
 * record and the scenes then show. The fixture enters the lobby, Open makes a level current and
 * switches the state machine to the panel, and Have sets the hearts before a play. The lookups
 * search anew at each call, since a test may go into the level scene and back. Hearts, picked
 * boosts and the current level live in singletons that the rounds of a loop share, so a round that
 * opens the panel closes it or returns to the lobby before the next one.
 */
#include <fmt/format.h>

#include "core/config/skin_data_controller.h"
#include "core/utils.h"
#include "engine/motion/rig.h"
#include "engine/runtime/roster.h"
#include "engine/runtime/time.h"
#include "flow/tutorial/lobby_tutorials.h"
#include "flow/tutorial/tutorial_steps.h"
#include "journeys/level_journey.h"
#include "lab/screen_nodes.h"
#include "screens/play/play_panel_state.h"
#include "screens/upgrades/upgrade_panel_state.h"
#include "support/daily_reward_taken.h"
#include "widgets/currency/currency_state.h"
#include "widgets/kit.h"
#include "widgets/panels/message_popup.h"

namespace corvessa {
namespace {

/// The play panel in the lobby, for a player who has seen every tutorial.
class PlayPanel : public LevelJourney {
protected:
    void SetUp() override {
        LevelJourney::SetUp();
        // A fatal assertion in the base set-up returns from that function alone, so without this
        // check the lobby would be loaded on top of a failed start.
        if (HasFatalFailure()) return;
        EnterLobby();
    }

    // Also serves as the way back from a level. The reward is taken first, so the menu loads with
    // today's already claimed, and the waits let the scene arrive and settle before a test looks
    // for its objects.
    void EnterLobby() {
        TakeTodaysDailyReward();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1.5);
    }

    /// Opens it as the lobby does, for level `id` of the first hotel, to a player who has passed the levels before.
    PlayPanelState& Open(int id) {
        PassLevels(id - 1);
        const auto levels = LevelDataController::Instance();
        // The level has to be current before the state changes, or the panel would open for the
        // level of the round before.
        levels->currentLevel = levels->GetLevelData(1, id);
        // Picks are held by the level controller and not by the panel, so one left by an earlier
        // round would still count as chosen.
        levels->boosts.clear();
        Machine().ChangeState("PlayPanelState");
        driver.Wait(0.6);
        return Panel();
    }

    static StateMachine& Machine() { return FindObject("SubCanvas")->Need<StateMachine>(); }
    static PlayPanelState& Panel() { return FindObject("SubCanvas")->Need("PlayPanelState").Need<PlayPanelState>(); }
    // Gives an empty text when the machine has no current state, so callers can compare without a
    // null check. A closed panel is a state as well, named "EmptyState".
    static std::string OpenPanel() {
        const Object* state = Machine().currentState();
        return state ? state->name : "";
    }
    static int Hearts() { return DataController::Instance()->Heart(); }
    static std::string ActiveScene() { return Scenes::Instance().Active().name; }

    // The stamp is put 600 s into the past, so a play that restarts the clock leaves a clearly
    // different one, while a clock left alone keeps the same number. It is written after the two
    // setters, so that it holds whatever they do to it.
    static void Have(int hearts, int unlimitedSeconds) {
        DataController& data = *DataController::Instance();
        data.SetHeart(hearts);
        data.SetUnlimitedHeartDuration(unlimitedSeconds);
        data.gameData.heartTimeStamp = Utils::Now() - 600;
    }
};

TEST_F(PlayPanel, PlaySpendsAHeartUnlessHeartsAreUnlimitedAndWithoutOneOpensTheRefillPanel) {
    const struct {
        int hearts, unlimited, heartsAfter;
        // `loads` tells whether the hotel follows, `clockStarts` whether the stamp is renewed.
        // Going from 5 hearts to 4 renews it; going from 3 to 2 keeps it, as a clock that is
        // already running must not be set back by another play.
        bool loads, clockStarts;
    } cases[] = {
        {5, 0, 4, true, true},     {3, 0, 2, true, false},  {0, 3600, 0, true, false},
        {2, 3600, 2, true, false}, {0, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hearts << " hearts, " << c.unlimited << " s unlimited");
        Open(12);
        Have(c.hearts, c.unlimited);
        // Has to be read after Have, which writes the stamp, and before the tap, which may renew
        // it.
        const double before = record().heartTimeStamp;
        driver.Tap("Play");
        EXPECT_EQ(Hearts(), c.heartsAfter);
        EXPECT_EQ(record().heart, c.heartsAfter) << "the record is saved with it";
        EXPECT_EQ(record().heartTimeStamp != before, c.clockStarts);
        if (c.loads) {
            driver.Until("Hotel_1");
            // Reaching TargetState shows that the level is really up. The next round's Open needs
            // the menu's panel again, hence the return to the lobby.
            driver.Until("TargetState");
            EnterLobby();
        } else {
            // Gives a load that was started by mistake the time to show, so that still being in
            // the menu means something.
            driver.Wait(2);
            EXPECT_EQ(ActiveScene(), SceneName::MENU);
            EXPECT_EQ(OpenPanel(), "RefillEnergyState");
            // State 0 closes what is open, so the next round enters the panel afresh.
            Machine().ChangeState(0);
            driver.Wait(0.5);
        }
    }
}

// Play is asked for three times: by the tap, by a direct call right after it, and by another five
// steps on, before the hotel is up. Hearts going from 5 to 4 show that one of them counted.
TEST_F(PlayPanel, ASecondPlayWhileTheLevelLoadsSpendsNoSecondHeart) {
    Open(12);
    Have(5, 0);
    driver.Tap("Play");
    // The boost tutorial presses Play on its own, past the button's guard.
    Panel().OnClickPlay();
    driver.Step(5);
    Panel().OnClickPlay();
    driver.Until("Hotel_1");
    EXPECT_EQ(Hearts(), 4);
}

// Skin 0 is the only one owned here, so one step forward lands on a skin that can be looked at but
// not played with. The block has to hold inside OnClickPlay and not just in the grey button,
// because that method is also called directly. Stepping back to skin 0 lifts it.
TEST_F(PlayPanel, AGreyedPlayStartsNothingWhileTheWardrobeShowsASkinThePlayerLacks) {
    record().skins = {0};
    Open(12);
    Have(5, 0);
    driver.Tap("NextSkin");
    EXPECT_FALSE(Panel().CanPlay());
    EXPECT_EQ(Panel().btnPlay->visual->material, Material::Grey);
    driver.Wait(1.2);
    driver.Tap("Play");
    // The boost tutorial's Play does not get round it either.
    Panel().OnClickPlay();
    driver.Wait(1);
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(OpenPanel(), "PlayPanelState");
    // Looking at a skin does not select it: the choice is still 0. It becomes 1 in the journey at
    // the end, where the player owns that skin and plays.
    EXPECT_EQ(SkinDataController::Instance()->SkinSelect(), 0);

    driver.Tap("BackSkin");
    EXPECT_TRUE(Panel().CanPlay());
    EXPECT_EQ(Panel().btnPlay->visual->material, Material::Normal);
    driver.Wait(1.2);
    driver.Tap("Play");
    EXPECT_EQ(Hearts(), 4);
    driver.Until("Hotel_1");
}

TEST_F(PlayPanel, GetItOnTheDailySkinTellsHowToEarnItUntilTheHintIsTapped) {
    record().skins = {0};
    Open(12);
    driver.Tap("NextSkin");
    EXPECT_FALSE(driver.IsShown("SkinTip"));
    driver.Tap("GetIt");
    ASSERT_TRUE(driver.IsShown("SkinTip/Bubble"));
    EXPECT_EQ(Panel().tipGetSkin->currentAnim, "start");
    driver.Wait(1);
    // The hint is still there after a second; it is the tap on its bubble that takes it away.
    driver.Tap("SkinTip/Bubble");
    EXPECT_FALSE(driver.IsShown("SkinTip"));
}

// With `level` next, level - 1 are passed, and the box being earned is the first whose levelBonus
// lies above that. The fill starts at the box before it and not at zero: at level 7, 6 are passed
// between the boxes at 5 and 12, so it is (6 - 5) / (12 - 5) = 1/7. At level 6 the box at 5 has
// just been earned, so the index moves to 1 and the fill is back at 0.
TEST_F(PlayPanel, TheGiftBarCountsTheHotelsLevelsTowardsTheBoxBeingEarned) {
    const std::vector<GiftBoxModel> boxes{{.levelBonus = 5}, {.levelBonus = 12}, {.levelBonus = 20}};
    const struct {
        int level, index, passed, target;
        float fill;
        bool box;
    } cases[] = {
        {7, 1, 6, 12, 1.f / 7, true},
        {1, 0, 0, 5, 0, true},
        {5, 0, 4, 5, 4.f / 5, true},
        {6, 1, 5, 12, 0, true},
        {20, 2, 19, 20, 7.f / 8, true},
        // Past the last box the stretch is empty.
        {21, 0, 20, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const GiftBarProgress bar = PlayPanelState::GiftBar(boxes, c.level);
        EXPECT_EQ(bar.index, c.index);
        EXPECT_EQ(bar.passed, c.passed);
        EXPECT_EQ(bar.target, c.target);
        EXPECT_FLOAT_EQ(bar.fill, c.fill);
        EXPECT_EQ(bar.count, 3);
        EXPECT_EQ(bar.box != nullptr, c.box);
        // The two functions have to agree on whether a box is left: at level 21 all three are
        // passed and both give null.
        EXPECT_EQ(PlayPanelState::UpcomingBox(boxes, c.level) != nullptr, c.box);
    }
    EXPECT_TRUE(PlayPanelState::GiftBoxesOf(99).empty()) << "a hotel that the configuration lacks has no boxes";
    // A hotel without boxes gives a count and a fill of 0 and a null box, so a caller has to check
    // `box` before using it.
    const GiftBarProgress none = PlayPanelState::GiftBar({}, 4);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.fill, 0);
    EXPECT_EQ(none.box, nullptr);
    // Two boxes at one level leave a stretch of no length, which counts as one.
    const GiftBarProgress same = PlayPanelState::GiftBar({{.levelBonus = 3}, {.levelBonus = 3}, {.levelBonus = 4}}, 4);
    // At level 4, 3 are passed, so both boxes at 3 are behind and the one at 4 is next, with a
    // fill of (3 - 3) / (4 - 3) = 0.
    EXPECT_EQ(same.index, 2);
    EXPECT_FLOAT_EQ(same.fill, 0);
}

// The label counts from the first level but the bar from the last box earned: at level 14 the text
// reads 13/18, while the fill is (13 - 12) / (18 - 12) = 1/6. The state text is the box's index
// plus one.
TEST_F(PlayPanel, TheBarShowsThePassedLevelsTheBoxsLevelAndItsPlaceInTheList) {
    // The first hotel's boxes come at levels 6, 12, 18, 24 and 30.
    const struct {
        int level;
        const char *value, *state;
        float fill;
    } cases[] = {
        {1, "0/6", "State 1 of 5", 0},
        {14, "13/18", "State 3 of 5", 1.f / 6},
        {30, "29/30", "State 5 of 5", 5.f / 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PlayPanelState& panel = Open(c.level);
        EXPECT_EQ(driver.TextOf("Gift/Line/Bar/Value"), c.value);
        EXPECT_EQ(driver.TextOf("Gift/State"), c.state);
        EXPECT_FLOAT_EQ(panel.imgValueGiftBar->fillAmount, c.fill);
        Machine().ChangeState(0);
        driver.Wait(0.5);
    }
}

// Unlimited hearts are counted in seconds and shown in whole minutes, rounded down: 959 / 60 gives
// 15 and not 16. A boost shows its plain number.
TEST_F(PlayPanel, TheGiftPopupListsTheNextBoxsRewardsAndClosesAtATapBesideIt) {
    EXPECT_EQ(PlayPanelState::RewardAmountText(PlayPanelState::UNLIMITED_HEARTS_ITEM, 7200), "x120m");
    EXPECT_EQ(PlayPanelState::RewardAmountText(PlayPanelState::UNLIMITED_HEARTS_ITEM, 959), "x15m");
    EXPECT_EQ(PlayPanelState::RewardAmountText(int(BoostType::MoveSpeed), 2), "x2");

    Open(14);
    EXPECT_FALSE(driver.IsShown("GiftPopup"));
    driver.Tap("GiftBox");
    ASSERT_TRUE(driver.IsShown("GiftPopup"));
    // The box of level 18: 400 coins, a candy and fifteen minutes of unlimited hearts.
    EXPECT_EQ(driver.TextOf("Rewards/Reward0/Amount"), "x400");
    EXPECT_EQ(driver.TextOf("Rewards/Reward1/Amount"), "x1");
    EXPECT_EQ(driver.TextOf("Rewards/Reward2/Amount"), "x15m");
    // A box with three rewards must not show a fourth entry.
    EXPECT_FALSE(driver.IsShown("Rewards/Reward3"));
    // GiftClose is the area beside the popup. It has to vanish together with it, or it would go on
    // taking taps meant for the panel.
    driver.Tap("GiftClose");
    EXPECT_FALSE(driver.IsShown("GiftPopup"));
    EXPECT_FALSE(driver.IsShown("GiftClose"));
}

TEST_F(PlayPanel, TheFirstLevelShowsItsGoalAndNoRulesAndAHardOneItsRules) {
    const struct {
        int level;
        const char *title, *difficulty, *goal;
        // One flag for each condition line, in the order of their ids. The lines do not follow
        // from the difficulty: level 20 is hard and shows one, level 24 is normal and shows two.
        std::vector<bool> rules;
    } cases[] = {
        {1, "Level 1", "Normal", "20", {false, false, false}},
        {20, "Level 20", "Hard", "400", {true, false, false}},
        {24, "Level 24", "Normal", "28", {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        PlayPanelState& panel = Open(c.level);
        EXPECT_EQ(driver.TextOf("Ribbon/Title"), c.title);
        EXPECT_EQ(driver.TextOf("DifficultyTag/Difficulty"), c.difficulty);
        EXPECT_EQ(driver.TextOf("Objective/Amount"), c.goal);
        for (int id = 0; id < 3; ++id) {
            EXPECT_EQ(driver.IsShown(fmt::format("Conditions/Condition{}", id)), c.rules[std::size_t(id)]) << id;
        }
        // The difficulty serves as an index into titleBanners, so that list needs a sprite for
        // each difficulty, in the order of the enum's values.
        EXPECT_EQ(panel.titleBanner->sprite, panel.titleBanners[std::size_t(panel.curLevel->difficulty)]);
        Machine().ChangeState(0);
        driver.Wait(0.5);
    }
}

TEST_F(PlayPanel, TheObjectiveSaysWhatItAsksAndTheInfoButtonsExplainTheGoalAndTheBoosts) {
    Open(12);
    driver.Tap("ObjectiveButton");
    driver.Wait(0.2);
    const auto toasts = FindAllOfType<MessagePopup>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.front()->text->text(), "Earn 150 coins before the day is over.");

    for (const char* info : {"InfoGoals", "InfoBoosts"}) {
        SCOPED_TRACE(info);
        // The names carry the link: InfoGoals opens InfoGoalsPopup, whose child Tap takes the
        // closing tap. Renaming one of them breaks the lookup here.
        const std::string popup = std::string(info) + "Popup";
        driver.Wait(1.2);
        driver.Tap(info);
        EXPECT_TRUE(driver.IsShown(popup));
        driver.Tap(popup + "/Tap");
        EXPECT_FALSE(driver.IsShown(popup));
    }
}

// The currency bar is shared with the lobby, so the panel has to restore it on closing, or the
// lobby would be left without gems, coins and energy.
TEST_F(PlayPanel, TheBarIsEmptiedWhileThePanelIsOpenAndCloseGivesItBack) {
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "GemCoinEnergy");
    Open(12);
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "Empty");
    driver.Tap("Close");
    driver.Wait(0.5);
    EXPECT_EQ(OpenPanel(), "EmptyState");
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "GemCoinEnergy");
}

TEST_F(PlayPanel, UpgradeOpensTheUpgradeScreenWhichComesBackHereWhenItCloses) {
    Open(12);
    ASSERT_TRUE(driver.IsShown("Upgrade"));
    driver.Tap("Upgrade");
    EXPECT_EQ(OpenPanel(), PlayPanelState::UPGRADE_STATE);
    auto& upgrades = Machine().object().Need(PlayPanelState::UPGRADE_STATE).Need<UpgradePanelState>();
    // The panel's Upgrade button leaves this mark on the upgrade screen; with it set, closing that
    // screen leads back to the play panel.
    EXPECT_EQ(upgrades.shouldCloseToPlayPanel, 1);
    driver.Wait(1.2);
    upgrades.OnClickClose();
    driver.Wait(0.5);
    EXPECT_EQ(OpenPanel(), "PlayPanelState");
}

TEST_F(PlayPanel, TheBoostTutorialsPlayStartsTheLevelThroughThePanel) {
    Open(12);
    Have(5, 0);
    // The tutorial hangs under the scene and not under the panel, so its play has to find the open
    // panel by itself. The heart spent and the hotel loading show that it did.
    Object& tutorial = scene().AddChild("BoostTutorial");
    tutorial.Add<BoosterTutorial>().OnClickPlay();
    EXPECT_EQ(Hearts(), 4);
    driver.Until("Hotel_1");
}

TEST_F(PlayPanel, ABoostsFirstToggleLeadsThePlayerToPickItAndThenToPlayOnce) {
    const int speed = int(BoostType::MoveSpeed);
    // An id in tutorialsData means that the tutorial has been seen, so taking it out lets the
    // player meet it again. Hearts and stock are set and read before Open, because opening starts
    // the tutorial and adds one boost.
    std::erase(record().tutorialsData, speed);
    DataController::Instance()->SaveData();
    Have(5, 0);
    const int stock = StockOf(BoostType::MoveSpeed);
    // The first boost opens at level 10.
    Open(10);
    EXPECT_THAT(record().tutorialsData, testing::Contains(speed));
    EXPECT_EQ(StockOf(BoostType::MoveSpeed), stock + 1) << "one to try, on the house";
    EXPECT_EQ(FindObject("BoostLine/Boost1000000")->Need<BoostScript>().txtAmount->text(), std::to_string(stock + 1))
        << "and the toggle counts it";
    // A tap by name throws when the named node would not receive it. The toggle is in the list as
    // well, because the tutorial's own button lies over it.
    for (const char* elsewhere : {"Buttons/Play", "Close", "BoostLine/Boost2000000", "BoostLine/Boost1000000"}) {
        EXPECT_THROW(driver.Tap(elsewhere), DriverError) << elsewhere << ": only the tutorial's own button answers";
    }
    // Two quick taps on the toggle's place: the second finds the tutorial's button gone, and the toggle under the
    // shade.
    const Vec2 toggle = ScreenNodes().Named("BoostLine/Boost1000000").front().rect.Center();
    driver.Tap(toggle);
    driver.Tap(toggle);
    // Exactly one entry shows that the second tap neither took the boost off again nor added it
    // twice.
    EXPECT_THAT(LevelDataController::Instance()->boosts, testing::ElementsAre(BoostType::MoveSpeed));
    driver.Wait(0.2);
    EXPECT_FALSE(driver.IsShown("TutorialBoost"));
    EXPECT_THROW(driver.Tap("BoostLine/Boost1000000"), DriverError) << "then the hand is on Play";
    EXPECT_THROW(driver.Tap("Buttons/Play"), DriverError) << "through the tutorial's own button";
    const Vec2 play = ScreenNodes().Named("Buttons/Play").front().rect.Center();
    driver.Tap(play);
    driver.Tap(play);
    // From 5 to 4: the second tap on Play's place spent nothing.
    EXPECT_EQ(Hearts(), 4);
    driver.Until("Hotel_1");

    EnterLobby();
    Open(10);
    // That this tap by name goes through already shows that nothing covers the button. The 4
    // hearts left by the first play become 3.
    driver.Tap("Buttons/Play");
    EXPECT_EQ(Hearts(), 3) << "shown again, the toggle leads nowhere";
}

TEST_F(PlayPanel, ABoostTutorialWhosePanelGivesWayLeavesTheLobbyFree) {
    std::erase(record().tutorialsData, int(BoostType::MoveSpeed));
    Open(10);
    ASSERT_TRUE(driver.IsShown("TutorialBoost"));
    // As when the lobby's entry sequence opens a panel of its own over it.
    Machine().ChangeState("SettingState");
    driver.Wait(0.5);
    // The panel that the tutorial belonged to is gone, so the tutorial must leave neither a member
    // in the roster nor a changed time scale behind.
    EXPECT_TRUE(Roster<TutorialRoot>::Members().empty());
    EXPECT_EQ(Time::Scale(), 1);
    Machine().ChangeState(0);
    driver.Wait(0.5);
    driver.Tap("Play");
    driver.Wait(0.6);
    EXPECT_NE(OpenPanel(), "EmptyState") << "the lobby's Play answers again";
    Machine().ChangeState(0);
    driver.Wait(0.5);
    Open(10);
    EXPECT_FALSE(driver.IsShown("TutorialBoost")) << "the tutorial came once";
}

TEST_F(PlayPanel, AJourneyFromThePanelToTheLevelWithTheChosenSkinAndBoost) {
    UsedBoostsBefore();
    record().skins = {0, 1};
    DataController::Instance()->AddBoost(int(BoostType::MoveSpeed), 2);
    // Read after the two boosts are added, so the later comparison starts from what the player
    // holds when opening the panel.
    const int stock = StockOf(BoostType::MoveSpeed);
    Open(12);
    Have(5, 0);

    driver.Tap("NextSkin");
    EXPECT_EQ(driver.TextOf("Skins/Name"), "Valentine Uniform");
    driver.Tap("Boost1000000");
    driver.Wait(1.2);
    driver.Tap("Play");
    driver.Until("Hotel_1");
    driver.Until("TargetState");
    EXPECT_EQ(SkinDataController::Instance()->SkinSelect(), 1);
    EXPECT_EQ(Hearts(), 4);
    // The animator is held through a more general type, so the cast is checked before the skin is
    // read. The rig names its skin by the id as text, hence "1".
    const auto* rig = dynamic_cast<const Rig*>(clerk().characterAnimator.get());
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->skin(), "1") << "the clerk wears the chosen skin";
    // The pick crosses the scene change in the level controller; the stock is compared once the
    // level has been started.
    EXPECT_THAT(LevelDataController::Instance()->boosts, testing::ElementsAre(BoostType::MoveSpeed));

    driver.Tap("Start");
    driver.Wait(0.5);
    EXPECT_EQ(StockOf(BoostType::MoveSpeed), stock - 1) << "the boost picked on the panel is used";
    EXPECT_EQ(AssistantCharacter::BoostMultiplier(), 2) << "and acts in the level";
}

}  // namespace
}  // namespace corvessa
