/*
 * Plays the game with seeded random input and looks after each action for signs that something
 * broke. RunMonkey makes one Run after another, and they all add to the same report. A Run owns a
 * data folder and a Driver; its Play loop alternates Act, which does one random thing, with Check,
 * which reads the driver's events, the saved record and the spots that can be tapped. The virtual
 * seconds collected in played_ decide when a run ends and how long the screen has been a dead end.
 */
#include "lab/monkey.h"

#include <array>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/save/data_controller.h"
#include "engine/base/random.h"
#include "engine/runtime/roster.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/time.h"
#include "engine/services/image_codec.h"
#include "engine/storage/files.h"
#include "flow/game_controller.h"
#include "flow/tutorial/tutorial_steps.h"
#include "lab/bot.h"
#include "lab/driver.h"
#include "lab/screen_nodes.h"
#include "lab/temporary_folder.h"
#include "scenes/game.h"

namespace corvessa {
namespace {

/// Controls that a player uses to throw their progress away on purpose, or that only testers see.
constexpr std::array AVOIDED{"DeleteAccount", "CheatButton", "CheatDialog"};
/// Long enough for any loading, animation or timed panel to end by itself.
constexpr double DEAD_END_SECONDS = 120;

// A listed name counts anywhere in the path, so what lies below a listed dialog is avoided too,
// and so is an object whose name merely contains a listed one.
bool Avoided(const Object& object) {
    const std::string path = object.Path();
    return std::ranges::any_of(AVOIDED, [&path](const char* name) { return path.find(name) != std::string::npos; });
}

/// The steps of the tutorials that run, for a fault's report.
std::string Tutorials() {
    std::string steps;
    for (TutorialRoot* tutorial : Roster<TutorialRoot>::Members()) {
        const Object* step = tutorial->CurrentStep();
        // Each part brings its own separator, so the result can be put straight behind other text
        // and is empty when no tutorial runs.
        steps += fmt::format("; tutorial {} at {}", tutorial->object().name, step ? step->name : "no step");
    }
    return steps;
}

/// The spots a player could tap now, one for each control shown.
std::vector<Vec2> TappableSpots() {
    const ScreenNodes screen;
    std::vector<Vec2> spots;
    for (const ScreenNode& node : screen.all()) {
        if (Avoided(*node.object) || !screen.IsTappable(node)) continue;
        if (const auto spot = screen.FreeSpot(node)) spots.push_back(*spot);
    }
    return spots;
}

/// One run of the monkey: its own data folder and game, its random taps, and the levels it has passed.
class Run {
public:
    Run(std::uint64_t seed, const MonkeyOptions& monkey, MonkeyReport& report)
        : seed_(seed), end_(monkey.minutes * 60), pictures_(monkey.pictures), random_(seed), report_(report) {
        DriverOptions options;
        options.dataFolder = folder_.path();
        options.seed = seed;
        options.start = StartGame;
        driver_ = std::make_unique<Driver>(std::move(options));
        // Takes away the events of the start, so that the first Check sees only what came after
        // it.
        driver_->TakeEvents();
    }

    void Play() {
        // The try stands outside the loop, so an exception is reported once and ends this run,
        // while RunMonkey still goes on to the next seed.
        try {
            while (played_ < end_ && report_.faults.size() < FAULTS_A_RUN) {
                Act();
                ++report_.actions;
                Check();
            }
        } catch (const std::exception& failure) {
            Fault("crash", failure.what());
        }
    }

private:
    static constexpr std::size_t FAULTS_A_RUN = 20;

    // Time that passes on the driver has to be added to played_ as well, or the run's end and the
    // dead-end test would lag behind the game.
    void Wait(double seconds) {
        driver_->Wait(seconds);
        played_ += seconds;
    }

    // The limits are cumulative over a roll from 0 to 999: 4 in 1000 restart the app, 8 close it
    // for hours, 8 leave it in the background and 130 wait. Rolls from 150 to 449 go to the bot
    // while a level runs; elsewhere they fall through to a single tap, which then takes 850 in
    // 1000.
    void Act() {
        const int roll = random_.Int(0, 1000);
        if (roll < 4) {
            driver_->Restart();
            return;
        }
        if (roll < 12) {
            // A day, or some hours, pass while the app is closed.
            driver_->Quit();
            driver_->ShiftClock(random_.Int(1, 30) * 3600.0);
            driver_->Launch();
            return;
        }
        if (roll < 20) {
            driver_->runtime().SetPaused(true);
            driver_->ShiftClock(random_.Int(10, 3600));
            driver_->runtime().SetPaused(false);
            // One frame after the return lets the game react to the jump of the clock before Check
            // looks at it.
            driver_->Step();
            return;
        }
        if (roll < 150) {
            Wait(random_.Int(1, 8));
            return;
        }
        const auto game = GameController::Find();
        // The bot's seed is drawn from random_, so its taps follow from the run's seed too.
        if (game && !game->HasEnded() && roll < 450) {
            // In a level: some seconds of taps on the hotel itself.
            const BotResult result = PlayLevel(
                *driver_, {.secondsBetweenTaps = 0.3, .reactionSeconds = 0, .random = true, .seed = random_.Next()},
                random_.Int(2, 10));
            played_ += result.virtualSeconds;
            return;
        }
        const std::vector<Vec2> spots = TappableSpots();
        // The wait moves played_ on; without it a screen with nothing to tap would not come nearer
        // to DEAD_END_SECONDS.
        if (spots.empty()) {
            Wait(1);
            return;
        }
        driver_->Tap(spots[std::size_t(random_.Int(0, int(spots.size())))]);
        played_ += 2 * Driver::FRAME_SECONDS;
        Wait(random_.Int(0, 3) * 0.25);
    }

    void Check() {
        for (const auto& event : driver_->TakeEvents()) {
            if (event.value("kind", "") == "error") Fault("error", event.value("line", ""));
        }
        const auto data = DataController::Find();
        if (!data) return;
        const GameData& record = data->gameData;
        for (const auto& [name, value] :
             {std::pair{"coins", record.coin}, {"gems", record.gem}, {"hearts", record.heart}}) {
            if (value < 0) Fault("negative balance", fmt::format("{} {}", name, value));
        }
        for (const LevelState& level : record.levels) {
            // Levels of different hotels can share an id, so the chapter belongs to the key.
            const std::pair key{level.chapterId, level.id};
            if (level.Passed()) {
                passed_.insert(key);
            } else if (passed_.erase(key)) {
                // Erasing succeeds only for a level that was seen passed before, so one that was
                // never passed is no fault, and a lost one is reported once until it is passed
                // again.
                Fault("level lost", fmt::format("level {} of hotel {}", level.id, level.chapterId));
            }
        }
        // A change of scenes counts as progress although nothing can be tapped meanwhile.
        if (!TappableSpots().empty() || Scenes::Instance().Busy()) {
            stuckSince_ = played_;
        } else if (played_ - stuckSince_ > DEAD_END_SECONDS) {
            Fault("dead end",
                  fmt::format("nothing to tap for two minutes; time scale {}{}", Time::Scale(), Tutorials()));
            // Starts the count again, so a dead end that lasts is reported every two minutes or so
            // and not after each action.
            stuckSince_ = played_;
        }
    }

    void Fault(std::string kind, std::string detail) {
        report_.faults.push_back({.seed = int(seed_),
                                  .at = played_,
                                  .kind = std::move(kind),
                                  .detail = std::move(detail),
                                  .scene = Scenes::Instance().Active().name});
        if (!pictures_.empty()) {
            // The number is the size of the report's list after the new fault is in it, so it
            // starts at 1 and goes on from one seed to the next: if seed 1 had two faults, the
            // first of seed 2 gives fault-2-3.png.
            ReplaceFile(fmt::format("{}/fault-{}-{}.png", pictures_, seed_, report_.faults.size()),
                        Service<ImageCodec>().EncodePng(driver_->Shot()));
        }
    }

    std::uint64_t seed_;
    double end_, played_ = 0, stuckSince_ = 0;
    std::string pictures_;
    RandomSource random_;
    MonkeyReport& report_;
    // Declared before driver_, so the folder exists when the driver starts and is removed only
    // after the driver is gone.
    TemporaryFolder folder_;
    std::unique_ptr<Driver> driver_;
    std::set<std::pair<int, int>> passed_;
};

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) {
    MonkeyReport report;
    for (int run = 0; run < options.seeds; ++run) {
        // The Run is a temporary, so its game and folder are gone before the next one starts. With
        // a first seed of 5 and three runs, the seeds are 5, 6 and 7.
        Run(options.seed + std::uint64_t(run), options, report).Play();
        ++report.seeds;
    }
    return report;
}

}  // namespace corvessa
