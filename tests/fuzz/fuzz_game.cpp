/*
 * Runs the game without its screens for the fuzzers, cuts their input into a choice and a text,
 * and stands in for the network and remote configuration. `Restart` brings the game up in a fixed
 * order: boot scene, remote configuration, data controllers, an empty scene, the loaded save
 * record and then the scene controllers. A stage that takes more than its five seconds ends the
 * process through `Expect`.
 */
#include "fuzz_game.h"

#include <cstdio>
#include <cstdlib>

#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/scenes.h"
#include "online/hosted/firebase_service_controller.h"
#include "scenes/boot_scene.h"
#include "scenes/controllers.h"
#include "scenes/menu/menu_scene.h"

namespace corvessa::fuzz {

// `count` must not be zero. With 16 choices a first byte of 200 picks 200 % 16 = 8, and an input
// of one byte gives an empty text.
std::optional<Choice> Split(const std::uint8_t* data, std::size_t size, std::size_t count) {
    if (size == 0) return std::nullopt;
    return Choice{data[0] % count, std::string(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

void Expect(bool condition, std::string_view promise) {
    if (condition) return;
    // The length is passed along because a `string_view` need not end in a null character.
    std::fprintf(stderr, "broken promise: %.*s\n", int(promise.size()), promise.data());
    std::abort();
}

std::string FuzzRemoteConfig::Text(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

Future<HttpResponse> FuzzHttp::Send(HttpRequest request) {
    // Noted before the request is moved away, and for both routes, so `TakeSent` also lists what
    // went to the local backend.
    sent_.push_back(request.url);
    if (!answer) return local_->Send(std::move(request));
    return waiting_.emplace_back();
}

void FuzzHttp::Poll() {
    local_->Poll();
    // The list is emptied before anything is resolved, so a request sent from a callback waits for
    // the next poll and does not change the vector being walked. If `answer` was reset in the
    // meantime, the waiting requests get an empty response.
    for (Future<HttpResponse>& waiting : std::exchange(waiting_, {})) waiting.Resolve(answer.value_or(HttpResponse{}));
}

FuzzGame::FuzzGame(Options options) {
    DriverOptions driverOptions{{.dataFolder = folder_.path()}};
    driverOptions.adjustSetup = std::move(options.adjustSetup);
    // Keeps `this`, so the game must stay at one address for as long as the driver lives.
    driverOptions.start = [this] { StartScenes(); };
    driver_ = std::make_unique<Driver>(std::move(driverOptions));
    Restart();
}

void FuzzGame::StartScenes() {
    Scenes& scenes = Scenes::Instance();
    scenes.Define("Fuzz", [](Object& /*scene*/) {});
    scenes.Define(SceneName::BOOT, BuildBootScene);
    scenes.Define("Controllers", BuildDataControllers);
    scenes.Define(SceneName::MENU, BuildMenuScene);
    scenes.LoadNow(SceneName::BOOT);
    // The boot scene would go on to the splash screen; here the controllers follow once remote configuration is in.
    FirebaseServiceController::Instance()->hasLoadSplash = true;
}

void FuzzGame::Restart() {
    driver_->Restart();
    Expect(driver_->RunUntil([] { return FirebaseServiceController::Instance()->hasCompleteInitFirebase; }, 5),
           "remote configuration is fetched at the start");
    Scenes::Instance().LoadNow("Controllers");
    Scenes::Instance().LoadNow("Fuzz");
    Expect(driver_->RunUntil([] { return DataController::Instance()->IsLoaded(); }, 5),
           "the save record loads at the start");
    // Comes after the save record has loaded, so the scene controllers are built with its data
    // already there.
    InstantiateUnder(Scenes::Instance().Active(), [](Object& parent) -> Object& {
        BuildSceneControllers(parent);
        return parent;
    });
    driver_->Step();
}

void FuzzGame::ShowLobby() {
    Scenes::Instance().LoadNow(SceneName::MENU);
    driver_->Wait(1);
}

}  // namespace corvessa::fuzz
