/*
 * Chooses between remote configuration and what is built into the game. Member getters that go
 * through UsableRemoteText see a remote value only after this run's fetch has completed and
 * outside test mode, and fall back otherwise. The static getters ask the remote service directly,
 * so neither condition holds them back.
 */
#include "core/config/document.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/assets.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {

// An empty text stands for "no usable remote value", so a key that is set to an empty text
// remotely counts as unset.
std::string FirebaseServiceController::UsableRemoteText(std::string_view key) const {
    return hasCompleteInitFirebase && !isTestMode ? Service<RemoteConfig>().Text(key) : "";
}

DocumentSource::Text FirebaseServiceController::GetLevelData(std::string_view key) const {
    return Get(key, "LevelsData/" + std::string(key));
}

std::string FirebaseServiceController::GetAdsInhouseUnlockData() const {
    const std::string remote = UsableRemoteText("inhouse_unlock");
    return remote.empty() ? "1_10" : remote;
}

DocumentSource::Text FirebaseServiceController::GetVersion() const {
    if (std::string remote = UsableRemoteText("build_version"); !remote.empty()) return remote;
    const Text builtIn = FindDocument("build_version");
    // A built-in "1.2b34" gives "1.2". Without a 'b' the search gives npos and the whole text is
    // kept. A remote version is returned uncut.
    return builtIn ? Text(builtIn->substr(0, builtIn->find('b'))) : std::nullopt;
}

std::vector<std::string> FirebaseServiceController::GetGameDesignerIds() {
    constexpr std::string_view KEY = "gd_ids", LONGEST_NOTHING = "null";
    std::vector<std::string> ids;
    // Texts of up to four characters, such as an empty one or "null", are skipped without being
    // parsed.
    if (const std::string remote = Service<RemoteConfig>().Text(KEY); remote.size() > LONGEST_NOTHING.size()) {
        documents::TryRemote(KEY, remote,
                             [&ids](std::string_view text) { ids = FromJson<TestIdCollection>(text).ids; });
    }
    return ids;
}

bool FirebaseServiceController::ShouldShowGoodRate() {
    return Service<RemoteConfig>().Boolean("rate_us");
}

std::string FirebaseServiceController::GetTestEnergyBuffRatio() {
    const std::string remote = Service<RemoteConfig>().Text("test_energy_ratio");
    // Only the slash is checked: "3/7" is passed on, "0.4" or an empty text gives "2/5".
    return Contains(remote, "/") ? remote : "2/5";
}

NameMap<std::string> FirebaseServiceController::RemoteValues() const {
    return Service<RemoteConfig>().AllValues();
}

}  // namespace corvessa
