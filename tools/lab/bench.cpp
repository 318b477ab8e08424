/*
 * Measures how long frames, saves and encodings take, and how fast the bot plays, in one driver
 * session on a temporary data folder. RunBench goes through its stages in a fixed order: the
 * lobby, a busy level with the bot tapping, repeated saves and encodings, then a level left to
 * PlayLevel. Measure fills a Frames with samples, and P99 turns each list of samples into one
 * figure of the report. The stages share the driver and the controllers' singletons, so each
 * begins in the state that the one before it left.
 */
#include "lab/bench.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/save/save_file.h"
#include "core/scenes/scene_controller.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/draw_order.h"
#include "flow/game_controller.h"
#include "lab/bot.h"
#include "lab/driver.h"
#include "lab/showcase.h"
#include "lab/temporary_folder.h"
#include "scenes/game.h"
#include "simulation/customers/customer_factory.h"

namespace corvessa {
namespace {

constexpr int FRAMES = 3000;

using Stopwatch = std::chrono::steady_clock;

double Ms(Stopwatch::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Takes the samples by value, so that sorting leaves the caller's list as it was. The index is
// worked out in whole numbers: 3000 samples give index 2970 and 200 give 198, which leaves 29
// samples and 1 above the result.
double P99(std::vector<double> samples) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
}

/// The times of the frames measured, and the most draw calls of any.
struct Frames {
    std::vector<double> logic, frame;
    int drawCalls = 0;
};

/// Runs frames, timing the logic and the draw list of each.
void Measure(Driver& driver, Frames& into, int frames, const std::function<void()>& between = {}) {
    DrawList list;
    for (int i = 0; i < frames; ++i) {
        const auto begin = Stopwatch::now();
        driver.Step();
        const auto logic = Stopwatch::now();
        DrawFrame(list);
        const auto drawn = Stopwatch::now();
        into.logic.push_back(Ms(logic - begin));
        // Both times count from `begin`, so the frame's figure includes its logic.
        into.frame.push_back(Ms(drawn - begin));
        into.drawCalls = std::max(into.drawCalls, int(list.batches().size()));
        // Runs after both samples are stored, so the time it takes is in neither of them.
        if (between) between();
    }
}

}  // namespace

BenchReport RunBench() {
    // Declared before the driver and so destroyed after it: the data folder and the showcase
    // assets outlast the driver that was set up with them.
    TemporaryFolder folder;
    const ShowcaseAssets showcase;
    DriverOptions options;
    options.dataFolder = folder.path();
    options.start = StartGame;
    showcase.UseIn(options);
    Driver driver(options);
    BenchReport report;
    driver.Until("Splash");
    ShowcaseAssets::DefineScenes();

    // The lobby first, with nothing going on.
    SceneController::Instance()->LoadScene(std::string(SceneName::MENU), false);
    driver.Until(SceneName::MENU);
    Frames lobby;
    Measure(driver, lobby, FRAMES);
    report.lobbyLogicP99Ms = P99(lobby.logic);
    report.lobbyFrameP99Ms = P99(lobby.frame);

    // The busiest level, a dozen guests at every kind of station, with the bot at work: frames measured one at a
    // time, the bot deciding in between.
    LevelDataController::Instance()->currentLevel = LevelDataController::Instance()->GetLevelData(9, 1);
    // The level is chosen above, before its scene is loaded.
    SceneController::Instance()->LoadScene("Showcase", false);
    driver.Until("TargetState");
    driver.Tap("Start");
    // Lets the level run for a while, so that its opening moments are not among the samples.
    driver.Wait(20);
    Frames level;
    Bot bot;
    // What Act returns is dropped, so the full number of frames is measured even if the level ends
    // sooner.
    Measure(driver, level, FRAMES, [&] { bot.Act(driver); });
    report.levelTaps = bot.taps();
    if (const auto factory = CustomerFactory::Find()) report.levelGuests = factory->totalSpawnedCustomer;
    report.logicP99Ms = P99(level.logic);
    report.frameP99Ms = P99(level.frame);
    report.drawCalls = std::max(level.drawCalls, lobby.drawCalls);

    std::vector<double> saves;
    for (int i = 0; i < 200; ++i) {
        const auto begin = Stopwatch::now();
        DataController::Instance()->SaveData();
        saves.push_back(Ms(Stopwatch::now() - begin));
    }
    report.saveP99Ms = P99(saves);
    std::vector<double> encodings;
    for (int i = 0; i < 200; ++i) {
        const auto begin = Stopwatch::now();
        // Only the time matters here, so the encoded bytes are thrown away.
        static_cast<void>(save_file::Encode(DataController::Instance()->gameData));
        encodings.push_back(Ms(Stopwatch::now() - begin));
    }
    report.encodeP99Ms = P99(encodings);

    // How fast the bot plays a whole level without drawing.
    LevelDataController::Instance()->currentLevel = LevelDataController::Instance()->GetLevelData(1, 10);
    SceneController::Instance()->LoadScene("Hotel_1", false);
    driver.Until("TargetState");
    driver.Tap("Start");
    const auto start = Stopwatch::now();
    const BotResult played = PlayLevel(driver);
    // Virtual seconds over real ones: 180 virtual seconds played in 2 real ones give 90. The lower
    // bound keeps the divisor above zero.
    report.botSpeed =
        played.virtualSeconds / std::max(1e-9, std::chrono::duration<double>(Stopwatch::now() - start).count());
    return report;
}

}  // namespace corvessa
