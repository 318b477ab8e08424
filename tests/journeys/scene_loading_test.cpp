/*
 * Drives the running game through scene changes and checks how long they take, what becomes of
 * requests made during one, and where Play leads from the title. The fixture relaunches the game,
 * waits for Splash and then defines two extra scenes whose builders append their names to one
 * list. That list shows which loads really built a scene, and in what order.
 */
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/load_scene_controller.h"
#include "core/scenes/scene_controller.h"
#include "scenes/game.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneLoading : public RuntimeTest {
protected:
    SceneLoading() {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        for (const char* name : {"A", "B"}) {
            Scenes::Instance().Define(name, [this](Object& built) { builds.push_back(built.name); });
        }
    }

    /// The seconds until it holds.
    double TimeUntil(const std::function<bool()>& condition) {
        // Measured in real time, because the first test sets the time scale to zero and still
        // expects durations.
        const double began = Time::RealNow();
        EXPECT_TRUE(driver.RunUntil(condition));
        return Time::RealNow() - began;
    }

    static bool IsLoaded(std::string_view name) { return Scenes::Instance().IsLoaded(name); }

    std::vector<std::string> builds;
};

TEST_F(SceneLoading, ALoadKeepsItsTimesEvenWhileTheGameStandsStill) {
    Time::SetScale(0);
    SceneController::Instance()->LoadScene("A", true);
    // Checked before the driver advances, so the save file has to exist by the time LoadScene
    // returns.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data.dat"));
    driver.Wait(0.55);
    const Ref<LoadSceneController> screen = FindOfType<LoadSceneController>();
    EXPECT_EQ(screen->loadingText->color.a, 1);
    EXPECT_FALSE(driver.IsShown("LoadingBar"));
    EXPECT_THROW(driver.Tap("Play"), DriverError);

    // The 0.55 seconds already waited are added back, so the wait itself should take about 1.21
    // seconds to make 1.76 from the request.
    EXPECT_NEAR(0.55 + TimeUntil([] { return !IsLoaded("Splash"); }), 0.1 + 1.66, 0.04);
    EXPECT_TRUE(driver.IsShown("LoadingBar"));
    std::vector<float> widths;
    // The width is recorded before the text is tested, so the list is never empty and its last
    // entry belongs to the check that first saw the text fade.
    TimeUntil([&] {
        widths.push_back(screen->mask->size.x);
        return screen->loadingText->color.a < 1;
    });
    EXPECT_TRUE(std::ranges::is_sorted(widths));
    EXPECT_EQ(widths.front(), 0);
    EXPECT_EQ(widths.back(), screen->mask->object().Child(0).box->size.x);
    EXPECT_EQ(scene().name, "A");

    EXPECT_NEAR(TimeUntil([] { return !IsLoaded("Loading"); }), 1.33, 0.04);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(SceneLoading, RequestsDuringALoadAreDroppedOrWaitAndAnUnknownSceneChangesNothing) {
    const auto controller = SceneController::Instance();
    controller->LoadScene("Nowhere", false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    for (const char* name : {"A", "A", "B"}) controller->LoadScene(name, false);
    driver.Until("B");
    for (const char* name : {"B", "A", "B"}) controller->LoadScene(name, false);
    driver.Wait(10);
    // Six requests end in three builds: the first batch gives A and B, the second adds a single B
    // and no further A.
    EXPECT_THAT(builds, ElementsAre("A", "B", "B"));
    EXPECT_EQ(WorldRoot().ChildCount(), 2);
}

TEST_F(SceneLoading, PlayLeadsANewcomerToTheFirstLevelAndOthersToTheLobby) {
    driver.Tap("Play");
    driver.Until("Hotel_1_1");
    EXPECT_EQ(LevelDataController::Instance()->currentLevel->id, 1);

    DataController::Instance()->GetLevelById(1, 1)->level = 1;
    DataController::Instance()->SaveData();
    driver.Restart();
    driver.Until("Splash");
    driver.Tap("Play");
    driver.Until("Menu");
}

}  // namespace
}  // namespace corvessa
