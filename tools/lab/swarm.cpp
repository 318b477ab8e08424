/*
 * Opens a real window, fills one scene with moving sprites and times the steps of the main loop.
 * RunSwarm sets up the runtime with an empty data folder and a virtual device, then runs the first
 * frame, a few uncounted ones and at last the measured ones. BuildSwarm gives each sprite a
 * Drifter, whose update is the work being measured beside the drawing. The printed line has the
 * time to the first frame, the median frame time, the mean CPU time of this thread and the peak
 * memory.
 */
#include "lab/swarm.h"

#include <cstdlib>
#include <ctime>

#include <fmt/core.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "lab/temporary_folder.h"
#include "lab/virtual_device.h"
#include "platform/main_loop.h"
#include "platform/system_clock.h"
#include "platform/window.h"

namespace corvessa {
namespace {

constexpr int SPRITE_PIXELS = 32, WARM_UP_FRAMES = 5;

/// Drifts across the screen, wrapping round at its edges, and spins.
class Drifter : public Component {
public:
    Drifter(Vec2 velocity, bool reverses) : velocity_(velocity), reverses_(reverses) {}

    void OnEnable() override {
        if (reverses_) Start(Reverse());
    }

    void OnUpdate() override {
        const float seconds = Time::RealDelta();
        const Vec2 moved = object().position + velocity_ * seconds;
        // Taking away whole screens wraps both ways: on a screen W wide, an x of -3 has a floor of
        // -1 and lands at W - 3, where a plain remainder would stay negative.
        object().position = moved - REFERENCE_SCREEN * glm::floor(moved / REFERENCE_SCREEN);
        object().rotation = std::fmod(object().rotation + spin_ * seconds, 360.f);
    }

private:
    // Never ends by itself; turning the spin round each half second makes the sprite sway.
    Routine Reverse() {
        for (;;) {
            co_await RealSeconds{0.5};
            spin_ = -spin_;
        }
    }

    Vec2 velocity_;
    float spin_ = Degrees(2);
    bool reverses_;
};

Bitmap Blob() {
    Bitmap blob(SPRITE_PIXELS, SPRITE_PIXELS);
    for (int y = 0; y < SPRITE_PIXELS; ++y) {
        for (int x = 0; x < SPRITE_PIXELS; ++x) {
            // 15.5 is the middle of the pixel indices 0 to 31. The alpha fades to 0 at 16 pixels
            // from there; the corners are about 21.9 away and would go below zero without the
            // limit.
            const float alpha = std::max(0.f, 1 - glm::distance(Vec2{x, y}, Vec2{15.5f}) / 16);
            std::ranges::copy(std::array{x * 8, y * 8, 255, int(alpha * 255)}, blob.At(x, y));
        }
    }
    return blob;
}

/// One unit of this world is one pixel.
void BuildSwarm(Object& scene, const Sprite& sprite, int count) {
    auto& camera = scene.AddChild("Camera", REFERENCE_SCREEN / 2.f).Add<Camera>();
    camera.orthographicSize = REFERENCE_SCREEN.y / 2;
    camera.background = BLACK;
    // A long keeps the products below in range; as an int, i * 7919 would overflow beyond some
    // 271,000 sprites.
    for (long i = 0; i < count; ++i) {
        // Scatters the sprites without random numbers, so each run draws the same picture: sprite
        // 1 starts at 239, 606.
        Object& drifter = scene.AddChild("Drifter", {i * 7919 % 1280, i * 4201 % 719});
        drifter.rotation = Degrees(float(i));
        drifter.Add<SpriteRenderer>(&sprite, 1);
        drifter.Add<Drifter>(100.f * Direction(drifter.rotation), i % 10 == 0);
    }
}

double MillisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double PeakMegabytes() {
    const std::string status = ReadRequiredFile("/proc/self/status");
    constexpr std::string_view FIELD = "VmHWM:";
    // The field is Linux's peak resident size in kB. Reading the number skips the blanks before it
    // and stops at the unit, so 204800 kB gives 200.
    return std::stod(status.substr(status.find(FIELD) + FIELD.size())) / 1024;
}

}  // namespace

void RunSwarm(int count, int frames) {
    const char* launchedAt = std::getenv("SWARM_START_MS");
    // Whoever launches the program can pass the wall-clock time in milliseconds, so that the first
    // frame's figure includes the start of the process. Without a readable value the count starts
    // here.
    const double launched = ParseDouble(launchedAt ? launchedAt : "").value_or(MillisecondsOn(CLOCK_REALTIME));

    const TemporaryFolder folder;
    // With vsync the frame times would show the display's rate and not the engine's work.
    Window window({.vsync = false});
    RuntimeSetup setup{.assetFolder = Assets::DefaultFolder(),
                       .dataFolder = std::make_shared<DataFolder>(folder.path())};
    setup.services.Provide<Clock>(std::make_shared<SystemClock>());
    setup.services.Provide<Device>(std::make_shared<VirtualDevice>());
    setup.services.Provide<AudioDevice>(std::make_shared<AudioDevice>());
    // The texture and the sprite are declared before the runtime, so they outlive the scene whose
    // renderers point to the sprite.
    const Texture texture(Blob());
    const Sprite sprite = Sprite::Whole(texture, Vec2{SPRITE_PIXELS});
    Runtime runtime(std::move(setup));
    runtime.scenes().Define("Swarm", [&](Object& scene) { BuildSwarm(scene, sprite, count); });
    runtime.scenes().LoadNow("Swarm");

    MainLoop loop(runtime, window);
    const auto step = [&] {
        const double began = MillisecondsOn(CLOCK_MONOTONIC);
        // A closed window or a pause would put frames without real work among the times, so the
        // whole measurement is given up.
        if (!loop.Step() || runtime.paused()) throw std::runtime_error("the measurement was interrupted");
        return MillisecondsOn(CLOCK_MONOTONIC) - began;
    };
    step();
    const double firstFrame = MillisecondsOn(CLOCK_REALTIME) - launched;
    // Starts at 1 because the first frame above counts as one of the five.
    for (int frame = 1; frame < WARM_UP_FRAMES; ++frame) step();

    // The count of frames must be above zero, since the median and the mean below both need at
    // least one.
    std::vector<double> times(static_cast<std::size_t>(frames));
    const double cpuBefore = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    std::ranges::generate(times, step);
    const double cpu = (MillisecondsOn(CLOCK_THREAD_CPUTIME_ID) - cpuBefore) / frames;
    // Sorted for the median, which a few slow frames hardly move.
    std::ranges::sort(times);
    fmt::print("first_frame_ms={:.1f} frame_ms={:.3f} main_thread_cpu_ms={:.3f} peak_rss_mb={:.1f}\n", firstFrame,
               times[times.size() / 2], cpu, PeakMegabytes());
}

}  // namespace corvessa
