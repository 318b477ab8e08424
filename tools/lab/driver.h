#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/run_options.h"
#include "engine/services/account.h"
#include "engine/services/clock.h"
#include "engine/services/image_codec.h"
#include "lab/event_record.h"
#include "lab/virtual_device.h"

namespace corvessa {

class Window;

/// How the driver starts the game: its seed, its clock and its files.
struct DriverOptions : RunOptions {
    std::uint64_t seed = 1;
    DateTime now{2027, 1, 4, 10};
    /// What the data folder is written with.
    FileOperations* files = &FileOperations::System();
    /// Whether the consent stand-in asks the player, as in the game. Off, consent is not required and no form shows.
    bool consentForm = false;
    /// The device's keyring, when it is not the driver's own: a test that plays two devices gives each its own.
    std::shared_ptr<SecureStore> keyring;
    /// Has the last word on the settings and services of each run.
    std::function<void(RuntimeSetup&)> adjustSetup;
    /// Loads the first scene of each run; `StartGame` for the game itself.
    std::function<void()> start;
};

/// The game did not do what the driver asked or waited for.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the game without a window, at 60 frames a second of virtual time, and works it through the real input path.
/// The same seed gives the same run. The lab and the tests both stand on this.
class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr double PATIENCE_SECONDS = 30;

    /// Launches the app.
    explicit Driver(DriverOptions options);
    ~Driver();

    /// The app's quit. The clock, the device and the data folder remain.
    void Quit();
    void Launch();
    void Restart();

    Runtime& runtime() const { return *runtime_; }
    VirtualClock& clock() const { return *clock_; }
    VirtualDevice& device() const { return *device_; }
    VirtualAudio& audio() const { return *audio_; }
    /// Changes count from the next launch.
    DriverOptions& options() { return options_; }

    void Step(int frames = 1);
    void Wait(double realSeconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double realSeconds = PATIENCE_SECONDS);
    /// Until an object whose path ends so is shown, or that scene is active, and no loading screen is in the way.
    void Until(std::string_view name, double realSeconds = PATIENCE_SECONDS);
    /// Moves the wall clock alone, forwards or back.
    void ShiftClock(double seconds);

    bool IsShown(std::string_view pathEnd) const;
    /// Of the foremost label shown whose path ends so.
    std::string TextOf(std::string_view pathEnd) const;

    /// Taps the foremost object whose path ends so. Throws when it is hidden or covered.
    void Tap(std::string_view pathEnd);
    void Tap(Vec2 pixel);
    void Drag(Vec2 fromPixel, Vec2 toPixel);
    /// Into the text input that has been tapped.
    void Type(std::string text);

    /// The analytics, attribution, notifications, links and error lines since the last call, also of earlier launches.
    Json TakeEvents();

    /// A picture from the real renderer.
    Bitmap Shot();

private:
    void RequireForeground() const;

    DriverOptions options_;
    EventRecord events_;
    std::shared_ptr<VirtualClock> clock_;
    std::shared_ptr<VirtualDevice> device_ = std::make_shared<VirtualDevice>();
    std::shared_ptr<VirtualAudio> audio_ = std::make_shared<VirtualAudio>();
    /// The device's keyring, which outlives the app's runs but never reaches the machine's own.
    std::shared_ptr<SecureStore> secrets_;
    std::uint64_t launches_ = 0;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace corvessa
