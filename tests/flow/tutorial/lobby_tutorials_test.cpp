/*
 * Runs the lobby's tutorials in a real game scene against a fake lobby that only counts the taps
 * passed on to it. The fixture adds the fake and a mission icon before each test, and no test
 * hands the fake to a tutorial, so the tutorials have to find it themselves. Each test then calls
 * a tutorial's click methods directly and moves game time on with the driver, which makes the
 * waits below exact parts of what is tested.
 */
#include "flow/tutorial/lobby_tutorials.h"

#include "core/config/level_data_controller.h"
#include "engine/runtime/roster.h"
#include "engine/runtime/time.h"
#include "flow/tutorial/tutorial_steps.h"
#include "support/game_test.h"

namespace corvessa {
namespace {

/// Stands in for the play panel and the lobby, and counts what reaches it.
class FakeLobby : public Component, public ITutorialPlayPanel, public ITutorialLobby {
public:
    int plays = 0, missions = 0;
    Ref<Object> missionIcon;

    void OnClickPlay() override { ++plays; }
    void OnCloseAllSubState() override {}
    void OnClickDailyMission() override { ++missions; }
    void OnClickMarket() override {}
    void OnClickChangeWorld() override {}
    // Only the mission feature has an icon here. A button set to any other feature gets null, so a
    // test that wants a prop to fly must choose `Mission`.
    Object* FeatureIcon(FeatureType feature) override {
        return feature == FeatureType::Mission ? missionIcon.get() : nullptr;
    }
    bool IsFogShown() const override { return false; }
};

class LobbyTutorials : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        lobby = scene().AddChild("Lobby").Add<FakeLobby>();
        lobby->missionIcon = scene().AddChild("MissionIcon", {4, 3});
    }

    /// The toggle of a boost that the player has unlocked and has some of, below `parent`.
    static BoostScript& UnlockedToggle(Object& parent) {
        // Both halves are needed for a toggle that can be switched on: the passed levels unlock
        // the boost, and the two added are its stock.
        PassLevels(1, 20);
        data().AddBoost(int(BoostType::MoveSpeed), 2);
        return InstantiateUnder(
            parent, [](Object& under) -> BoostScript& { return BuildBoostToggle(under, BoostType::MoveSpeed); });
    }

    Ref<FakeLobby> lobby;
};

TEST_F(LobbyTutorials, ABoostTutorialTapsItsToggleAndLetsOnePlayThroughInASecondOfGameTime) {
    auto& tutorial = scene().AddChild("BoostTutorial").Add<BoosterTutorial>();
    tutorial.booster = UnlockedToggle(scene());
    tutorial.OnClickBooster();
    EXPECT_THAT(LevelDataController::Instance()->boosts, testing::ElementsAre(BoostType::MoveSpeed));

    tutorial.OnClickPlay();
    // The plays come at 0, 0.5 and about 1.1 seconds. The second falls inside the one second block
    // and is dropped, and the third is just past it, so the count goes 1, 1, 2.
    driver.Wait(0.5);
    tutorial.OnClickPlay();
    EXPECT_EQ(lobby->plays, 1);
    driver.Wait(0.6);
    tutorial.OnClickPlay();
    EXPECT_EQ(lobby->plays, 2);
}

TEST_F(LobbyTutorials, ABoostTutorialTakesItselfAwayOnceItsToggleIsNoLongerShown) {
    Object& panel = scene().AddChild("Panel");
    BoostScript& toggle = UnlockedToggle(panel);
    Object& copy = Instantiate(BuildBoosterTutorial, BoostType::MoveSpeed, toggle.object().Path(), std::string("Play"));
    copy.Need<BoosterTutorial>().booster = toggle;
    driver.Wait(0.5);
    // Asserted first because the check for an empty roster below would also pass for a tutorial
    // that had never started.
    ASSERT_EQ(Roster<TutorialRoot>::Members().size(), 1u) << "it waits for a tap on the toggle";

    // Hides the toggle through its parent, so the toggle's own active flag is not what changes.
    panel.SetActive(false);
    driver.Step(3);
    EXPECT_TRUE(Roster<TutorialRoot>::Members().empty()) << "no shade is left over the lobby";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LobbyTutorials, AFreeBoostIsGivenWhenItsTutorialComes) {
    // Read before the gift is added, so the test holds whatever stock a fresh record starts with.
    const int before = data().GetBoostQuantity(int(BoostType::Candy));
    scene().AddChild("Gift").Add<FreeBoosterTutorial>();
    driver.Step(2);
    EXPECT_EQ(data().GetBoostQuantity(int(BoostType::Candy)), before + 1);
}

TEST_F(LobbyTutorials, AButtonsPropFliesToItsFeatureOnceAndTheButtonOpensIt) {
    auto& button = scene().AddChild("Button", {-4, -3}).Add<TutorialClickButton>();
    int props = 0;
    // Counts the calls of the builder, so a second `SpawnPropAndMove` that made another prop would
    // show as 2.
    button._prop = [&props](Object& parent) -> Object& {
        ++props;
        return parent.AddChild("Prop");
    };
    button.featureType = FeatureType::Mission;
    button.SpawnPropAndMove();
    button.SpawnPropAndMove();
    EXPECT_EQ(props, 1);
    driver.Step();
    Object* prop = scene().Find("Prop");
    ASSERT_TRUE(prop);
    driver.Wait(0.5);
    // The button is at x = -4 and the icon at x = 4, so a larger x halfway through shows that the
    // prop has left towards the icon.
    EXPECT_GT(prop->WorldPosition().x, -4);
    driver.Wait(0.6);
    // Looked up by name again, since `prop` must not be followed once the object is gone.
    EXPECT_EQ(scene().Find("Prop"), nullptr) << "it is gone on arrival";

    button.OnClickMission();
    EXPECT_EQ(lobby->missions, 1);
}

TEST_F(LobbyTutorials, ClaimingWithoutARewardPanelIsLoggedAsAnError) {
    scene().AddChild("Button").Add<TutorialClickButton>().OnClaimReward();
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace corvessa
