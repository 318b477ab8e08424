#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/graphics/camera.h"
#include "flow/game_controller.h"
#include "flow/level/second_chance_state.h"
#include "flow/tutorial/tutorial_steps.h"
#include "flow/tutorial/tutorial_target.h"
#include "lab/bot.h"
#include "scenes/game.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/customers/customer_factory.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// The guided first level, from the title screen, as a newcomer plays it.
class FirstLevelTutorial : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        driver.Tap("Play");
        driver.Until("TargetState");
        driver.Tap("Start");
    }

    static TutorialRoot* Tutorial() { return FindOfType<TutorialRoot>(); }

    /// The tap area of the next step that waits for the player's tap, once there is one.
    TutorialTapArea* NextTap() {
        TutorialTapArea* found = nullptr;
        const bool shown = driver.RunUntil([this, &found] {
            TutorialRoot* tutorial = Tutorial();
            Object* step = tutorial ? tutorial->CurrentStep() : nullptr;
            found = step ? step->GetInChildren<TutorialTapArea>() : nullptr;
            return found && found != last.get() && found->running() && (found->target.IsAnywhere() || found->Spot());
        });
        last = found;
        return shown ? found : nullptr;
    }

    static std::string Said(const TutorialTapArea& area) {
        Object* text = area.object().parent()->Find("Bubble/Text");
        return text ? text->Need<Label>().text() : "";
    }

    /// Where the step wants the finger, on the screen.
    static Vec2 Pixel(const TutorialTapArea& area) {
        const Vec2 world = area.target.IsAnywhere() ? area.object().WorldPosition() : area.Spot()->point;
        return View::Current().WorldToScreen()(world);
    }

    static Vec2 PixelOf(std::string_view name) {
        return View::Current().WorldToScreen()(FindObject(name)->WorldPosition() + Vec2{0, 0.6f});
    }

    Ref<TutorialTapArea> last;

    static bool ClerkHasOrders() {
        const auto clerk = CustomerFactory::Instance()->clerkCharacter;
        return std::ranges::any_of(clerk->commands, [](const auto& step) { return step != nullptr; });
    }
};

TEST_F(FirstLevelTutorial, LeadsANewcomerFromTheGoalPanelToTheWinByTapsAlone) {
    // What each step says, in the order in which they come, and where the finger has to go.
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"tutorial_welcome", "anywhere"}, {"tutorial_check_in", "checkIn"},   {"tutorial_give_room", "room"},
        {"tutorial_bake", "maker"},       {"tutorial_serve", "serve"},        {"tutorial_fetch_kit", "supply"},
        {"tutorial_clean", "dirtyRoom"},  {"tutorial_check_out", "checkOut"}, {"tutorial_your_turn", "anywhere"},
    };
    for (const auto& [key, at] : steps) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(driver.IsShown("PlayState/Pause")) << "a newcomer cannot pause the guided level";
        TutorialTapArea* area = NextTap();
        ASSERT_TRUE(area);
        EXPECT_EQ(area->target.at, at);
        EXPECT_EQ(Said(*area), Tr(key).str());
        driver.Wait(0.3);
        EXPECT_EQ(Time::Scale(), 0) << "the game stands still while the tutorial points";
        driver.Tap(Pixel(*area));
    }
    ASSERT_TRUE(driver.RunUntil([] { return !Tutorial(); }, 5));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(DataController::Instance()->gameData.tutorialsData, testing::Contains(101));
    EXPECT_TRUE(driver.IsShown("PlayState/Pause"));

    EXPECT_EQ(PlayLevel(driver).outcome, "won");
    EXPECT_TRUE(DataController::Instance()->GetLevelById(1, 1)->Passed());
}

TEST_F(FirstLevelTutorial, AStepKeepsTheFingerFromAllButWhatItPointsAt) {
    TutorialTapArea* area = NextTap();
    ASSERT_TRUE(area);
    driver.Tap(Pixel(*area));
    area = NextTap();
    ASSERT_TRUE(area);
    ASSERT_EQ(area->target.at, "checkIn");
    // The oven and the trolley are out of bounds, while the guest waits to be checked in.
    for (const char* station : {"Station1100", "Station1050"}) {
        driver.Tap(PixelOf(station));
        driver.Step(3);
        EXPECT_FALSE(ClerkHasOrders()) << station;
    }
    EXPECT_EQ(Tutorial()->CurrentStep()->name, "Step1_tap");
    driver.Tap(Pixel(*area));
    driver.Wait(0.2);
    EXPECT_EQ(Tutorial()->CurrentStep()->name, "Step2_tap");
    EXPECT_TRUE(CustomerFactory::Instance()->isRoomEffectActive) << "the tap reached the guest too";

    // While a step waits for its moment, the finger stays off the hotel as well.
    driver.Tap(Pixel(*NextTap()));
    driver.Wait(0.2);
    ASSERT_EQ(Tutorial()->CurrentStep()->name, "Step3_tap");
    ASSERT_FALSE(Tutorial()->CurrentStep()->Need<TapTutorialState>().IsShown());
    driver.Tap(PixelOf("Station1050"));
    driver.Step(3);
    EXPECT_FALSE(ClerkHasOrders());
}

TEST_F(FirstLevelTutorial, APlayerWhoFetchesTheKitAheadOfTheStepIsToldToCleanNext) {
    for (const char* at : {"anywhere", "checkIn", "room", "maker", "serve"}) {
        TutorialTapArea* area = NextTap();
        ASSERT_TRUE(area);
        ASSERT_EQ(area->target.at, at);
        driver.Wait(0.3);
        driver.Tap(Pixel(*area));
    }
    // While the clerk walks the croissant over, nothing holds the finger back: the trolley is tapped before it is due.
    driver.Wait(0.2);
    driver.Tap(PixelOf("Station1050"));
    TutorialTapArea* area = NextTap();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->target.at, "dirtyRoom") << "the step that asks for the kit would wait for ever";
    driver.Tap(Pixel(*area));
    area = NextTap();
    ASSERT_TRUE(area);
    EXPECT_EQ(area->target.at, "checkOut");
}

TEST_F(FirstLevelTutorial, AStepThatWaitsLetsTheLevelsOwnPanelsTakeTapsOnceTheLevelStops) {
    TutorialTapArea* area = NextTap();
    ASSERT_TRUE(area);
    driver.Tap(Pixel(*area));
    ASSERT_TRUE(driver.RunUntil([] { return Tutorial()->CurrentStep()->name == "Step1_tap"; }, 3));
    ASSERT_FALSE(Tutorial()->CurrentStep()->Need<TapTutorialState>().IsShown()) << "the check-in waits for its guest";
    // The time runs out while the step waits: the offer to play on must not lie under the step's cover.
    const auto game = GameController::Find();
    game->startTimeStamp = Time::Now() - game->TotalTime() - 1;
    ASSERT_TRUE(driver.RunUntil(
        [] {
            const auto* offer = FindOfType<SecondChanceState>();
            return offer && offer->AwaitsChoice();
        },
        5));
    driver.Wait(0.5);
    EXPECT_NO_THROW(driver.Tap("SecondChanceState/Window/Close"));
}

TEST_F(FirstLevelTutorial, ComesOnceForAPlayer) {
    ASSERT_TRUE(NextTap());
    EXPECT_THAT(DataController::Instance()->gameData.tutorialsData, testing::Contains(101));
    const auto levels = LevelDataController::Instance();
    levels->currentLevel = levels->GetLevelData(1, 1);
    SceneController::Instance()->LoadScene(SceneName::FIRST_LEVEL, false);
    driver.Until("TargetState");
    driver.Tap("Start");
    driver.Wait(3);
    EXPECT_FALSE(Tutorial());
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace corvessa
