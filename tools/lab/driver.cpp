/*
 * Runs the game in-process on virtual time and turns commands into input presses. Launch builds a
 * Runtime around a clock, device, audio and event record that the Driver keeps, so they carry over
 * from one run to the next. Waiting, tapping, dragging and typing all come down to Step, which
 * moves the clock and then runs one frame. Names are looked up among the nodes on screen, and a
 * failed lookup or wait throws DriverError.
 */
#include "lab/driver.h"

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/setup.h"
#include "engine/graphics/draw_order.h"
#include "engine/input/input.h"
#include "engine/runtime/scenes.h"
#include "engine/services/http.h"
#include "engine/ui/label.h"
#include "lab/screen_nodes.h"
#include "platform/account_services.h"
#include "platform/consent_stand_in.h"
#include "platform/journal.h"
#include "platform/window.h"

namespace corvessa {
namespace {

constexpr int DRAG_FRAMES = 12;

long FramesIn(double seconds) {
    // Rounds up, so 0.01 s is one frame; the 1e-3 keeps floating-point error from adding one, so
    // 0.15 s stays 9 frames, not 10.
    return std::lround(std::ceil(seconds / Driver::FRAME_SECONDS - 1e-3));
}

bool HasArrived(std::string_view name) {
    const Scenes& scenes = Scenes::Instance();
    const Object* loading = scenes.Find("Loading");
    if (const Object* scene = scenes.Find(name)) {
        // The loading scene counts as soon as it exists; another scene must be active, with
        // loading gone and no change pending.
        return scene == loading || (scene == &scenes.Active() && !loading && !scenes.Busy());
    }
    if (!FindObject(name)) return false;
    // While a loading scene exists, only nodes inside it count, since it covers the others.
    return std::ranges::any_of(ScreenNodes().Named(name),
                               [loading](const ScreenNode& node) { return !loading || loading->Holds(*node.object); });
}

}  // namespace

Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      clock_(std::make_shared<VirtualClock>(options_.now)),
      secrets_(std::make_shared<MemorySecureStore>()) {
    // Set before Launch, so that links opened during the first run are recorded too.
    device_->onLink = [this](const std::string& link) { events_.AddLink(link); };
    Launch();
}

// Defined here, where Window is complete. runtime_ is declared last and so is destroyed first,
// while the events and services it uses still exist.
Driver::~Driver() = default;

void Driver::Quit() {
    runtime_.reset();
}

void Driver::Launch() {
    RuntimeSetup setup = PrepareRun(options_, *options_.files);
    setup.services.Provide<Clock>(clock_);
    setup.services.Provide<Device>(device_);
    setup.services.Provide<AudioDevice>(audio_);
    ProvideAccountServices(setup.services, options_.keyring ? options_.keyring : secrets_);
    setup.services.Find<Journal>()->onEntry = [this](const std::string& entry) { events_.Add(entry); };
    // Each launch gets its own repeatable seed: from seed 1, the first run uses 1 and the run
    // after a Restart uses 2.
    setup.seed = options_.seed + launches_++;
    if (!options_.consentForm) {
        const auto& asking = dynamic_cast<const ConsentStandIn&>(*setup.services.Find<ConsentService>());
        setup.services.Provide<ConsentService>(
            std::make_shared<ConsentStandIn>(asking.record(), ConsentStandIn::Asking::Never));
    }
    // Comes after the driver's own services, so it can replace them.
    if (options_.adjustSetup) options_.adjustSetup(setup);
    runtime_ = std::make_unique<Runtime>(std::move(setup));
    if (options_.start) options_.start();
}

void Driver::Restart() {
    // Without this, Launch would build the new Runtime while the old one still lives.
    Quit();
    Launch();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (Service<HttpClient>().IsWaitingOnNetwork()) {
            // Network replies take real time, so virtual time is slowed to match while one is
            // awaited.
            std::this_thread::sleep_for(std::chrono::duration<double>(FRAME_SECONDS));
        }
        clock_->Advance(FRAME_SECONDS);
        runtime_->Frame();
    }
}

void Driver::Wait(double realSeconds) {
    for (long frames = FramesIn(realSeconds); frames > 0; --frames) Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double realSeconds) {
    // The condition is tested before the first step and again after the last, so 0 seconds still
    // tests it once.
    for (long frames = FramesIn(realSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Until(std::string_view name, double realSeconds) {
    if (!RunUntil([name] { return HasArrived(name); }, realSeconds)) {
        throw DriverError(fmt::format("{} was not shown within {} s", name, realSeconds));
    }
}

void Driver::ShiftClock(double seconds) {
    clock_->SetLocal(clock_->Local().AddSeconds(seconds));
}

bool Driver::IsShown(std::string_view pathEnd) const {
    return !ScreenNodes().Named(pathEnd).empty();
}

std::string Driver::TextOf(std::string_view pathEnd) const {
    for (const ScreenNode& node : ScreenNodes().Named(pathEnd)) {
        if (Label* label = node.object->GetInChildren<Label>()) return label->text();
    }
    throw DriverError(fmt::format("no label named {} is shown", pathEnd));
}

void Driver::Tap(std::string_view pathEnd) {
    const ScreenNodes screen;
    const std::vector<ScreenNode> named = screen.Named(pathEnd);
    if (named.empty()) throw DriverError(fmt::format("nothing named {} is shown", pathEnd));
    for (const ScreenNode& node : named) {
        if (const auto spot = screen.FreeSpot(node)) return Tap(*spot);
    }
    const Object* cover = Input::ObjectAt(named.front().rect.Center());
    throw DriverError(cover ? fmt::format("{} is covered by {}", pathEnd, cover->Path())
                            : fmt::format("{} takes no taps", pathEnd));
}

void Driver::Tap(Vec2 pixel) {
    RequireForeground();
    Input::Instance().Press(pixel);
    // Press and release fall in separate frames, so the game sees each.
    Step();
    Input::Instance().Release(pixel);
    Step();
}

void Driver::Drag(Vec2 fromPixel, Vec2 toPixel) {
    RequireForeground();
    Input::Instance().Press(fromPixel);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Step();
        // Moves a twelfth of the way each frame: 120 pixels go in steps of 10.
        Input::Instance().Move(Lerp(fromPixel, toPixel, float(frame) / DRAG_FRAMES));
    }
    Step();
    Input::Instance().Release(toPixel);
    Step();
}

void Driver::Type(std::string text) {
    RequireForeground();
    if (!Input::Instance().keyboardFocus()) throw DriverError("no text input has been tapped");
    Input::Instance().Type(std::move(text));
    Step();
}

void Driver::RequireForeground() const {
    if (runtime_->paused()) throw DriverError("the app is in the background");
}

Json Driver::TakeEvents() {
    return events_.Take();
}

Bitmap Driver::Shot() {
    // An offscreen window has a fixed size here, so a changed screen size calls for a new one.
    if (window_ && window_->PixelSize() != runtime_->screenSize()) window_.reset();
    if (!window_) window_ = std::make_unique<Window>(WindowOptions{.size = runtime_->screenSize(), .offscreen = true});
    DrawList list;
    DrawFrame(list);
    window_->Draw(list);
    return window_->Capture();
}

}  // namespace corvessa
