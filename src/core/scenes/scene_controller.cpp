#include "core/scenes/scene_controller.h"

#include "core/save/data_controller.h"
#include "core/scenes/load_scene_controller.h"

namespace corvessa {
namespace {

constexpr RealSeconds POLL{0.1}, CURTAIN_OPENS{1.33};
/// The unload is the first half of the bar, which fills by at most this much at each poll.
constexpr float UNLOAD_STEP = 0.06f;

}  // namespace

void SceneController::LoadScene(const std::string& sceneName, bool saveData, bool /*isCurrentAddressable*/,
                                bool /*isNextAddressable*/) {
    if (saveData) DataController::Instance()->SaveData();
    if (!Scenes::Instance().IsDefined(sceneName)) return Log::Error("There is no scene named {}", sceneName);
    // The last request holds, and one for the scene that is on its way asks for nothing more.
    if (loads && sceneName == loading) return waiting.reset();
    waiting = sceneName;
    if (!loads) loads = Start(LoadInTurn());
}

Routine SceneController::LoadInTurn() {
    while (waiting) {
        loading = *std::exchange(waiting, std::nullopt);
        co_await LoadSceneRoutine(loading);
        co_await Until{[] { return !Scenes::Instance().IsLoaded(SceneName::LOADING); }};
    }
}

Routine SceneController::LoadSceneRoutine(std::string sceneName) {
    Scenes& scenes = Scenes::Instance();
    const std::string oldScene = scenes.Active().name;
    for (const auto overlay = scenes.LoadAdditive(SceneName::LOADING); !overlay->done;) co_await POLL;
    const Ref<LoadSceneController> screen = FindOfType<LoadSceneController>();
    co_await RealSeconds{LoadSceneController::SECONDS_UNTIL_BAR};

    const auto unload = scenes.Unload(oldScene);
    co_await POLL;
    for (float shown = 0; !unload->done && shown < 0.5f;) {
        co_await POLL;
        shown = std::min(shown + UNLOAD_STEP, unload->progress * 0.5f);
        screen->UpdateLoadingBar(shown);
    }

    const auto load = scenes.LoadAdditive(sceneName);
    screen->UpdateLoadingBar(0.5f);
    co_await POLL;
    do {
        co_await POLL;
        screen->UpdateLoadingBar(0.5f + load->progress * 0.5f);
    } while (!load->done);

    scenes.SetActive(sceneName);
    screen->FadeOut();
    screen->PlayEndAnimation();
    co_await CURTAIN_OPENS;
    scenes.Unload(SceneName::LOADING);
}

}  // namespace corvessa
