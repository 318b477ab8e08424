#pragma once

#include <optional>
#include <string>

#include "engine/runtime/singleton.h"

namespace corvessa {

/// The scenes that the code names. A level's scene is named by its hotel and its own suffix.
namespace SceneName {
inline const std::string BOOT = "Boot", LOADING = "Loading", SPLASH = "Splash", MENU = "Menu",
                         FIRST_LEVEL = "Hotel_1_1", RESET = "Reset";
}

/// Every change of scene goes through here: the loading screen is laid over the old scene, which gives way to the new
/// one behind it. It all runs in real time, and leaves the time scale alone.
class SceneController : public Singleton<SceneController> {
public:
    /// While a load is under way, another scene waits for its end, and the same scene is not loaded again. A scene
    /// that does not exist is logged, and the current one stays. The last two flags have no effect.
    void LoadScene(const std::string& sceneName, bool saveData, bool isCurrentAddressable = false,
                   bool isNextAddressable = false);

    void OnRegistered() override { Time::SetScale(1); }

private:
    Routine LoadInTurn();
    Routine LoadSceneRoutine(std::string sceneName);

    RoutineHandle loads;
    std::string loading;
    std::optional<std::string> waiting;
};

}  // namespace corvessa
