/*
 * Runs the game in a desktop window. `main` parses the command line, and `Play` completes the
 * services of `PrepareRun` with those that need a desktop, then hands the whole setup to the
 * runtime and the main loop. The window is declared before the runtime and so outlives it, which
 * matters because the share sheet's callback draws through a reference to that window.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/setup.h"
#include "engine/graphics/draw_order.h"
#include "platform/desktop_device.h"
#include "platform/desktop_notifier.h"
#include "platform/desktop_share_sheet.h"
#include "platform/main_loop.h"
#include "platform/sdl_audio.h"
#include "platform/system_clock.h"
#include "platform/window.h"
#include "scenes/game.h"

namespace corvessa {
namespace {

int Play(RunOptions options, bool fullscreen) {
    // `PrepareRun` opens `dataFolder` as it stands, so an empty one is filled in first.
    if (options.dataFolder.empty()) options.dataFolder = DesktopDevice::DefaultDataFolder();
    RuntimeSetup setup = PrepareRun(options);
    Window window({.size = options.size, .fullscreen = fullscreen});

    setup.services.Provide<Clock>(std::make_shared<SystemClock>());
    setup.services.Provide<Device>(std::make_shared<DesktopDevice>());
    setup.services.Provide<AudioDevice>(OpenAudioDevice());
    setup.services.Provide<NotificationDisplay>(std::make_shared<DesktopNotifier>(setup.assetFolder / "icons"));
    // The window's buffer is undefined once shown, so the picture is drawn afresh and read before the next frame.
    setup.services.Provide<ShareSheet>(std::make_shared<DesktopShareSheet>([&window] {
        DrawList list;
        DrawFrame(list);
        window.Draw(list);
        return std::optional<Bitmap>(window.Capture());
    }));
    setup.seed = std::random_device()();
    // Replaces the requested size that `PrepareRun` put here: in full screen or on a high-density
    // display the window can have another number of pixels.
    setup.screenSize = window.PixelSize();

    // `setup` is moved away here, so services have to be provided above this line.
    Runtime runtime(std::move(setup));
    StartGame();
    MainLoop(runtime, window).Run();
    return 0;
}

}  // namespace
}  // namespace corvessa

int main(int argc, char** argv) {
    CLI::App program("Hotel Corvessa: check the guests in, keep them happy, and keep the clerk running.", "corvessa");
    corvessa::RunOptions options;
    bool fullscreen = false;
    corvessa::AddRunOptions(program, options);
    program.add_flag("--fullscreen", fullscreen, "Fill the screen");
    return corvessa::RunProgram(program, argc, argv, [&] { return corvessa::Play(options, fullscreen); });
}
