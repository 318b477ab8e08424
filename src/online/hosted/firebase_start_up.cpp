/*
 * Brings up the backend and leads on to the splash scene. The dependency check, followed by the
 * configuration fetch, runs beside a timer, and whichever ends first calls LoadSplash, which acts
 * only once. A fetch that ends after the timer still activates its values, so configuration can
 * change from built-in to remote while the game is already running.
 */
#include "core/lookup.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {
namespace {

constexpr double LONGEST_WAIT_SECONDS = 4;
constexpr double TEST_DEVICE_DELAY_MS = 500;

}  // namespace

bool FirebaseServiceController::IsTester() {
    return ClassWide<TestDeviceFlags>().isTester;
}

bool FirebaseServiceController::IsGameDesigner() {
    return ClassWide<TestDeviceFlags>().isGD;
}

void FirebaseServiceController::OnFirstFrame() {
    isTestMode = hasCompleteInitFirebase = false;
    CheckDependencies();
    Start(AutoLoadSplash());
}

Async FirebaseServiceController::CheckDependencies() {
    const DependencyStatus status = co_await Service<HostedBackend>().CheckDependencies();
    if (status == DependencyStatus::Available) {
        // Not awaited, so firebaseAuth is set without waiting for the fetch to answer.
        InitFirebase();
        firebaseAuth = Runtime::Current().services().Find<BackendAuth>();
    } else {
        Log::Error("Could not resolve all Firebase dependencies: {}", ToString(status));
        LoadSplash();
    }
}

Routine FirebaseServiceController::AutoLoadSplash() {
    co_await RealSeconds{LONGEST_WAIT_SECONDS};
    LoadSplash();
}

Async FirebaseServiceController::InitFirebase() {
    const std::string build = FindDocument("build_version").value_or("");
    // The fallback "null" differs even from an empty build text, so a device without the
    // preference gets the reset as well.
    if (Prefs().GetString(FIREBASE_CACHE, "null") != build) {
        Service<RemoteConfig>().ResetDefaults({});
        Prefs().SetString(FIREBASE_CACHE, build);
    }
    OnFetchCompleted(co_await Service<RemoteConfig>().Fetch());
}

void FirebaseServiceController::OnFetchCompleted(const FetchResult& fetchTask) {
    if (fetchTask.fault) {
        Log::Error("cant fetch remote config: {}", *fetchTask.fault);
    } else {
        // Activation comes before the flag, because UsableRemoteText reads remote values as soon
        // as the flag is set.
        Service<RemoteConfig>().Activate();
        hasCompleteInitFirebase = true;
        // Runs on its own, so its delay does not hold up the splash scene; isGD may therefore
        // change after that scene was asked for.
        CheckTestDevice();
    }
    LoadSplash();
}

Async FirebaseServiceController::CheckTestDevice() {
    co_await Milliseconds{TEST_DEVICE_DELAY_MS};
    ClassWide<TestDeviceFlags>().isGD = Holds(GetGameDesignerIds(), Service<Device>().UniqueId());
}

void FirebaseServiceController::LoadSplash() {
    if (!std::exchange(hasLoadSplash, true)) SceneController::Instance()->LoadScene(SceneName::SPLASH, false);
}

}  // namespace corvessa
